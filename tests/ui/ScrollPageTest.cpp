/*
 * Feeds pointer and wheel input to a pager of three pages and checks where it comes to rest. The
 * fixture builds the widgets by hand and collects in `moves` each index that ScrollPage reports
 * through onMoveTo. Input is set on the platform and takes effect in the frames run after it, so
 * each step pairs an input call with RunFrames. Reports are compared right after the release, the
 * resting page after the two seconds that Settled waits.
 */
#include "ui/ScrollPage.h"

#include "UiFixture.h"
#include "engine/ui/UIFactory.h"

using zellora::ScrollPage;

namespace {
// A 540 x 600 pager in the middle of the screen with three pages; the second page holds a vertical
// list of 1200 units.
class PagerTest : public uitest::UiTest {
protected:
    PagerTest() {
        using namespace eng::UIFactory;
        engine.RunFrames(1);
        eventSystem = CreateEventSystem();
        eng::Transform* canvas = CreateCanvas("Canvas")->GetTransform();
        eng::RectTransform* pager = CreateRect("Pager", canvas, {540, 600});
        eng::Image* viewport = CreateImage("Viewport", pager, {0, 0}, eng::Color::Clear());
        viewport->GetRectTransform()->Stretch();
        viewport->GetRectTransform()->SetPivot({0, 1});
        eng::RectTransform* content = CreateRect("Content", viewport->GetTransform());
        for (int i = 0; i < 3; ++i) CreateImage("Page" + std::to_string(i), content, {540, 600});
        // The ScrollRect is configured before ScrollPage joins it on the same object. Its inertia
        // is off, so that motion after a release is left to the pager's own glide.
        scroll = pager->GetGameObject()->AddComponent<eng::ScrollRect>();
        scroll->content = content;
        scroll->viewport = viewport->GetRectTransform();
        scroll->vertical = false;
        scroll->inertia = false;
        scroll->movementType = eng::ScrollRect::MovementType::Unrestricted;
        page = pager->GetGameObject()->AddComponent<ScrollPage>();
        page->onMoveTo = [this](int i) { moves.push_back(i); };

        // Sits inside the second page, so a drag or wheel turn there meets the list first and the
        // pager as its ancestor.
        eng::Image* listView = CreateImage("ListView", content->GetChild(1), {540, 600}, eng::Color::Clear());
        listView->GetRectTransform()->Stretch();
        // The content is twice the 600 units of the list's view, which leaves room to scroll.
        listContent = CreateRect("ListContent", listView->GetTransform(), {540, 1200});
        list = listView->GetGameObject()->AddComponent<zellora::ScrollRectEx>();
        list->content = listContent;
        list->horizontal = false;
        list->inertia = false;
        list->movementType = eng::ScrollRect::MovementType::Unrestricted;
        engine.RunFrames(2);
    }
    // A straight drag at a steady speed, one move per frame, then the release.
    void Drag(eng::Vector2 from, eng::Vector2 to, int frames) {
        platform.Press(0, from.x, from.y);
        engine.RunFrames(1);
        for (int i = 1; i <= frames; ++i) {
            float f = static_cast<float>(i) / static_cast<float>(frames);
            platform.Move(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
            engine.RunFrames(1);
        }
        platform.Release(0, to.x, to.y);
        engine.RunFrames(1);
    }
    // Two seconds are 120 frames, long enough for a glide to end before the index is read.
    int Settled() {
        Wait(2);
        return page->CurrentIndex();
    }

    eng::EventSystem* eventSystem = nullptr;
    eng::ScrollRect* scroll = nullptr;
    ScrollPage* page = nullptr;
    zellora::ScrollRectEx* list = nullptr;
    eng::RectTransform* listContent = nullptr;
    std::vector<int> moves;
};
}  // namespace

TEST_F(PagerTest, TheReleaseDecidesBetweenSnapFlickAndStaying) {
    struct Case {
        const char* what;
        int start;
        float dx;
        int frames;
        std::vector<int> moves;
        int settled;
    };
    // Half-way is 270 of the 540 units of a page. A drag of 320 in 60 frames passes it at about 5
    // a frame, while 100 in 6 frames falls short but is fast enough to turn the page. The 12 units
    // of the tiny drag report nothing. A flick past the last page and a slow short drag report the
    // page they return to, and 420 units in 10 frames still turn one page, not two.
    std::vector<Case> cases = {
        {"slow drag past the half-way point", 0, -320, 60, {1}, 1},
        {"quick flick short of half-way", 0, -100, 6, {1}, 1},
        {"quick flick to the right", 1, 100, 6, {0}, 0},
        {"quick flick on the last page", 2, -100, 6, {2}, 2},
        {"quick but tiny drag", 0, -12, 6, {}, 0},
        {"slow short drag", 1, -100, 60, {1}, 1},
        {"quick flick that already passed half-way", 0, -420, 10, {1}, 1},
    };
    for (const Case& c : cases) {
        page->SetCurrentIndex(c.start);
        // Cleared after the start page is set, so the list holds just what the drag reports.
        moves.clear();
        Drag({270, 300}, {270 + c.dx, 300}, c.frames);
        EXPECT_EQ(moves, c.moves) << c.what;
        EXPECT_EQ(Settled(), c.settled) << c.what;
        // The content must rest on the destination itself, not merely nearer to that page than to
        // the next.
        EXPECT_FLOAT_EQ(page->content->LocalPosition().x, page->destination.x) << c.what;
    }
}

TEST_F(PagerTest, PagesSitSideBySideAndTheGlideCoversAFractionPerFrame) {
    EXPECT_EQ(page->pages.size(), 3u);
    EXPECT_FLOAT_EQ(page->pages[1]->AnchoredPosition().x - page->pages[0]->AnchoredPosition().x, 540);
    EXPECT_EQ(page->CurrentIndex(), 0);
    float start = page->content->LocalPosition().x;
    page->MoveTo(2);
    engine.RunFrames(1);
    // Page 2 lies 2 * 540 = 1080 units away. The first frame covers 10 / 60 of that, which is 180
    // units.
    float covered = (start - page->content->LocalPosition().x) / 1080;
    EXPECT_NEAR(covered, 10.0f / 60.0f, 1e-3f);
    EXPECT_EQ(Settled(), 2);
    // Outside the pages: ignored, with a message for MoveTo.
    page->SetCurrentIndex(3);
    page->SetCurrentIndex(-1);
    page->MoveTo(7);
    EXPECT_EQ(Settled(), 2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no page 7"));
    moves.clear();
    page->SetCurrentIndex(1);
    EXPECT_EQ(page->CurrentIndex(), 1);
    page->MovePrev();
    EXPECT_EQ(page->CurrentIndex(), 0);
    // Already on the first page, so the index stays 0 and does not wrap round to the last page.
    page->MovePrev();
    EXPECT_EQ(page->CurrentIndex(), 0);
    EXPECT_TRUE(moves.empty());
}

TEST_F(PagerTest, EnablingWithADefaultPageShowsItAfterOneStep) {
    page->defaultPage = 1;
    page->SetCurrentIndex(2);
    page->GetGameObject()->SetActive(false);
    page->GetGameObject()->SetActive(true);
    // Enabling does not switch at once: the old index is still there until frames have run.
    EXPECT_EQ(page->CurrentIndex(), 2);
    engine.RunFrames(2);
    EXPECT_EQ(page->CurrentIndex(), 1);
}

TEST_F(PagerTest, ANestedListKeepsTheAxisItsDragStartedOn) {
    page->SetCurrentIndex(1);
    engine.RunFrames(1);
    float listY = listContent->AnchoredPosition().y;
    // Starts sideways, then turns up: the pager takes all of it.
    platform.Press(0, 270, 300);
    engine.RunFrames(1);
    // Ten moves of 4 units to the left reach x = 230, then twenty of 8 units upwards reach y =
    // 460, the point of the release below. The upward part is four times as long, so a list that
    // judged the whole drag rather than its start would scroll.
    for (int i = 1; i <= 30; ++i) {
        platform.Move(270 - 4.0f * std::min(i, 10), 300 + (i > 10 ? 8.0f * (i - 10) : 0));
        engine.RunFrames(1);
    }
    // The pager has followed the sideways part, so its content lies left of its resting place.
    EXPECT_LT(page->content->LocalPosition().x, page->destination.x - 20);
    EXPECT_FLOAT_EQ(listContent->AnchoredPosition().y, listY);
    platform.Release(0, 230, 460);
    engine.RunFrames(1);
    // The 40 units sideways are far short of half a page, so the pager returns to the page it was
    // on.
    EXPECT_EQ(Settled(), 1);

    // Starts upwards: the list scrolls and the pager stays.
    float pagerX = page->content->LocalPosition().x;
    Drag({270, 300}, {270, 450}, 20);
    EXPECT_GT(listContent->AnchoredPosition().y, listY + 100);
    EXPECT_FLOAT_EQ(page->content->LocalPosition().x, pagerX);
    // The vertical drag must not leave the list handing its input on to the pager.
    EXPECT_FALSE(list->routeToParent);
}

// Over a page without a list the wheel turns pages, one per turn however fast it spins; over the
// list it scrolls the list.
TEST_F(PagerTest, TheWheelTurnsPagesOverThePagerAndScrollsTheListOverIt) {
    page->SetCurrentIndex(0);
    engine.RunFrames(1);
    platform.Move(270, 480);
    platform.Scroll(-1);
    engine.RunFrames(1);
    // Arrives one frame after the first turn, while the pager is still gliding to page 1, and so
    // must not add a second move.
    platform.Scroll(-3);
    engine.RunFrames(1);
    EXPECT_EQ(Settled(), 1);
    EXPECT_EQ(moves, (std::vector<int>{1}));

    // The pointer has not moved, but page 1 with its list now lies under it, so the same wheel
    // input goes to the list.
    float listY = listContent->AnchoredPosition().y;
    platform.Scroll(-2);
    engine.RunFrames(1);
    EXPECT_GT(listContent->AnchoredPosition().y, listY + 100);
    EXPECT_EQ(Settled(), 1);
    EXPECT_EQ(moves, (std::vector<int>{1}));
}
