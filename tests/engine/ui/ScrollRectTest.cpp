#include <cmath>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Layout.h"

using eng::ScrollRect;
using eng::Vector2;
namespace UIFactory = eng::UIFactory;

namespace {
// A 400 x 400 vertical view centred on the screen (y 280..680) over content 1000 high.
class ScrollRectTest : public UITest {
protected:
    // Content of 1000 in a view of 400 leaves 600 units of travel, the figure the end positions
    // and normalized values below rest on. The low drag threshold lets the first step of the test
    // drags start scrolling.
    ScrollRectTest() {
        events->pixelDragThreshold = 5;
        eng::Canvas* canvas = UIFactory::CreateCanvas("Canvas");
        scroll = UIFactory::CreateScrollView("Scroll", canvas->GetTransform(), {400, 400});
        scroll->content->SetSizeDelta({0, 1000});
        Frames();
    }
    // Grows as the content moves up: 0 shows the top (normalized 1) and 600 the bottom (normalized
    // 0). It needs live content, so the test that destroys the content reads the view itself
    // instead.
    float ContentY() const { return scroll->content->AnchoredPosition().y; }

    ScrollRect* scroll = nullptr;
};
}  // namespace

// The drag starts where the pointer is when it passes the threshold (the first of the frames'
// steps), so the content follows the remaining steps.
TEST_F(ScrollRectTest, DragMovesTheContentOnTheScrollingAxisOnly) {
    // Without inertia the result is exact: five steps of 20, the first of which only starts the
    // drag, leave 4 * 20 = 80. The equal sideways movement must leave no trace, and 30 more frames
    // must not shift anything.
    scroll->inertia = false;
    Drag({270, 400}, {370, 500}, 5);
    EXPECT_NEAR(ContentY(), 80, 1e-3f);
    EXPECT_NEAR(scroll->content->AnchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 80.0f / 600, 1e-4f);
    Frames(30);
    EXPECT_NEAR(ContentY(), 80, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtBothEnds) {
    struct Case {
        const char* what;
        float dragBy;
        float want;
    };
    // Drags are split into four steps, the first only starting the drag. Of 200 that leaves 150;
    // of 1200 it leaves 900, cut to 600; of -200 it leaves -150, cut to 0.
    const Case cases[] = {
        {"pulled down past the top", -200, 0},
        {"pushed up past the bottom", 1200, 600},
        {"inside the range", 200, 150},
    };
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the content back at its top so that no case starts from where the one before it
        // ended.
        scroll->SetVerticalNormalizedPosition(1);
        Frames();
        // Both starting points lie inside the view (280..680), with upward drags starting low and
        // downward ones high. A press outside the view would not reach it.
        float from = c.dragBy > 0 ? 300 : 650;
        Drag({270, from}, {270, from + c.dragBy}, 4);
        EXPECT_NEAR(ContentY(), c.want, 1e-3f);
    }
}

// Each wheel step moves the content by the sensitivity, away from the player showing what is
// above, and never past either end (whatever the movement type).
TEST_F(ScrollRectTest, TheWheelScrollsInStepsAndStopsAtTheEnds) {
    struct Case {
        const char* what;
        float steps;
        float want;
    };
    // The cases run on from one another at 60 units a step: 0 + 120, then 120 - 60, then 60 - 300
    // held at 0, then 0 + 1800 held at 600. Reordering them changes the expected values.
    const Case cases[] = {
        {"towards the player", -2, 120},
        {"one back", 1, 60},
        {"past the top", 5, 0},
        {"past the bottom", -30, 600},
    };
    for (auto type : {ScrollRect::MovementType::Elastic, ScrollRect::MovementType::Clamped}) {
        scroll->movementType = type;
        // The previous movement type leaves the content at the bottom, while the chain of cases
        // counts from the top.
        scroll->SetVerticalNormalizedPosition(1);
        Frames();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            platform.Move(270, 480);
            platform.Scroll(c.steps);
            Frames(3);
            EXPECT_NEAR(ContentY(), c.want, 1e-3f);
        }
    }
    // Outside the view the wheel does nothing to it.
    platform.Move(20, 20);
    // The content is at 600 here, so three steps up would bring it to 420 if the view took them.
    platform.Scroll(3);
    Frames();
    EXPECT_NEAR(ContentY(), 600, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesLessThanTheDragAndSpringsBack) {
    scroll->inertia = false;
    platform.Press(0, 270, 500);
    Frames();
    // Moves 10 pixels, past the threshold of 5, so the drag starts here and the 200 of the next
    // move all count as pull beyond the top.
    platform.Move(270, 490);
    Frames();
    platform.Move(270, 290);
    Frames();
    // Below 0 means the content did follow past its end; above -200 means it gave less than the
    // pointer moved. The exact stretch is left open.
    EXPECT_LT(ContentY(), 0);
    EXPECT_GT(ContentY(), -200);
    platform.Release(0, 270, 290);
    Frames(60);
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAfterReleaseAndSlowsDown) {
    // 40 units per frame for 5 frames: about 2400 units per second.
    Drag({270, 300}, {270, 500}, 5);
    // Only bounds are checked from here on, since the glide depends on frame timing. The velocity
    // has to be well above zero at release, then fall while the content still moves on.
    float atRelease = ContentY();
    float v0 = scroll->velocity.y;
    EXPECT_GT(v0, 1000);
    Frames(10);
    EXPECT_GT(ContentY(), atRelease + 20);
    EXPECT_LT(scroll->velocity.y, v0);
    // It ends inside the range, at rest.
    Frames(300);
    // Exactly zero, not merely small: the glide has to be brought to a stop rather than fade for
    // ever.
    EXPECT_EQ(scroll->velocity.y, 0);
    EXPECT_GE(ContentY(), 0);
    EXPECT_LE(ContentY(), 600 + 1e-3f);
}

TEST_F(ScrollRectTest, ButtonsInTheContentClickButDragsScroll) {
    scroll->inertia = false;
    int clicks = 0;
    eng::Button* b = UIFactory::CreateButton("Entry", scroll->content, {200, 100});
    b->onClick.AddListener([&] { ++clicks; });
    auto* rt = static_cast<eng::RectTransform*>(b->GetTransform());
    rt->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    rt->SetAnchoredPosition({0, 0});
    Frames();
    // The entry spans y 580..680 at the top of the view.
    Tap(270, 630);
    EXPECT_EQ(clicks, 1);
    // Steps of 20 start the drag at 650 and then move the content by 40. The last step ends at
    // 690, above the view's edge at 680, and still counts. The press began on the button, yet a
    // drag must not end as a click.
    Drag({270, 630}, {270, 690}, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(ContentY(), 40, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionAndValueChanges) {
    std::vector<float> seen;
    scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v.y); });
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0);
    // Read before any frame runs, so setting the normalized position has to move the content at
    // once. The listener is checked only after a frame.
    EXPECT_NEAR(ContentY(), 600, 1e-3f);
    Frames();
    // Stops the test if no change was reported, because back() on an empty vector is undefined.
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 0, 1e-5f);
    // Content shorter than the view rests at its top and reports 0.
    scroll->content->SetSizeDelta({0, 100});
    // The content was at 600 and has nowhere to scroll any more, so it gets 60 frames to return to
    // its top.
    Frames(60);
    EXPECT_NEAR(ContentY(), 0, 1e-2f);
}

using LayoutTest = UITest;

TEST_F(LayoutTest, LineLayoutStacksActiveChildrenAndFitsItsContent) {
    eng::Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    eng::RectTransform* list = UIFactory::CreateRect("List", canvas->GetTransform(), {300, 10});
    list->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    list->SetAnchoredPosition({0, 0});
    auto* layout = list->GetGameObject()->AddComponent<eng::LineLayout>();
    // The 5s inset the rows at the sides, which turns the list's width of 300 into 290, and the 10
    // is kept free above the first row.
    layout->padding = {5, 5, 10, 0};
    layout->spacing = 4;
    layout->fitContent = true;
    const float heights[] = {50, 60, 70, 80};
    std::vector<eng::RectTransform*> rows;
    for (float h : heights) rows.push_back(UIFactory::CreateRect("Row", list, {10, h}));
    rows[2]->GetGameObject()->SetActive(false);
    Frames();

    // Top of the list is the top of the screen (960); the inactive row takes no room.
    EXPECT_NEAR(list->Size().y, 10 + 50 + 60 + 80 + 2 * 4, 1e-3f);
    // Each top is the one above less that row's height and the spacing: 950 - 50 - 4 = 896, then
    // 896 - 60 - 4 = 832. The 0 stands for the inactive row, which the loop skips.
    const float wantTop[] = {950, 896, 0, 832};
    for (int i : {0, 1, 3}) {
        SCOPED_TRACE(i);
        eng::Rect r = rows[static_cast<size_t>(i)]->WorldRect();
        EXPECT_NEAR(r.y + r.height, wantTop[i], 1e-3f);
        EXPECT_NEAR(r.x, 120 + 5, 1e-3f);
        EXPECT_NEAR(r.width, 290, 1e-3f);
    }
}

TEST_F(LayoutTest, GridLayoutFillsRowsOfCells) {
    struct Case {
        int columns;
        float width;
        int wantColumns;
    };
    // With 0 columns asked, as many fit as the width holds: three need 3 * 100 + 2 * 10 = 320, so
    // 320 is just enough and 319 gives two. A width of 50 holds no whole cell and still gives one
    // column. An asked count is used as it is.
    const Case cases[] = {{0, 330, 3}, {0, 320, 3}, {0, 319, 2}, {2, 330, 2}, {0, 50, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns asked, width " + std::to_string(c.width));
        eng::RectTransform* grid = UIFactory::CreateRect("Grid", nullptr, {c.width, 10});
        auto* layout = grid->GetGameObject()->AddComponent<eng::GridLayout>();
        layout->cellSize = {100, 50};
        layout->spacing = {10, 10};
        layout->columns = c.columns;
        layout->fitContent = true;
        std::vector<eng::RectTransform*> cells;
        for (int i = 0; i < 5; ++i) cells.push_back(UIFactory::CreateRect("Cell", grid, {1, 1}));
        // Lays the cells out directly instead of waiting for a frame; everything below reads the
        // result of this call.
        layout->Apply();
        EXPECT_EQ(layout->ColumnsFor(c.width), c.wantColumns);
        // Rounds up, so a part-filled row counts: five cells in three columns take 2 rows and 2 *
        // 50 + 10 = 110 units of height.
        int rows = (5 + c.wantColumns - 1) / c.wantColumns;
        EXPECT_NEAR(grid->Size().y, rows * 50 + (rows - 1) * 10, 1e-3f);
        // The last cell's column and row, from the grid's upper-left corner.
        eng::Rect r = cells[4]->WorldRect();
        eng::Rect g = grid->WorldRect();
        // A cell plus its gap is 110 across and 60 down. In three columns cell 4 is in column 1 of
        // row 1, at (110, 60) from the upper-left corner.
        EXPECT_NEAR(r.x - g.x, (4 % c.wantColumns) * 110, 1e-3f);
        EXPECT_NEAR(g.y + g.height - (r.y + r.height), (4 / c.wantColumns) * 60, 1e-3f);
        EXPECT_EQ(r.width, 100);
        engine.GetScene().DestroyImmediate(grid->GetGameObject());
    }
}

// A list of thousands of rows in a view three rows high: only the rows in view and the margin have
// entries, each where a line layout of all the rows would put it, and the entries of rows that
// scroll away are handed back and reused for the rows that come in.
TEST_F(LayoutTest, ARecycledListMakesEntriesOnlyForTheRowsInSight) {
    eng::Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    eng::RectTransform* view = UIFactory::CreateRect("View", canvas->GetTransform(), {300, 3 * 50 + 2 * 10});
    view->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    view->SetAnchoredPosition({0, -100});
    eng::RectTransform* content = UIFactory::CreateRect("Content", view, {0, 0});
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    auto* list = content->GetGameObject()->AddComponent<eng::RecycledList>();
    list->rowHeight = 50;
    list->spacing = 10;
    list->padding = {5, 5, 12, 40};
    list->margin = 60;
    list->fitContent = true;
    list->viewport = view;
    std::vector<eng::RectTransform*> idle;
    int made = 0;
    std::vector<int> bindings;
    list->bind = [&](int row) {
        bindings.push_back(row);
        eng::RectTransform* entry = nullptr;
        if (!idle.empty()) {
            entry = idle.back();
            idle.pop_back();
            entry->GetGameObject()->SetActive(true);
        } else {
            entry = UIFactory::CreateRect("Entry", content, {10, 10});
            ++made;
        }
        return entry;
    };
    list->unbind = [&](int, eng::RectTransform* entry) {
        entry->GetGameObject()->SetActive(false);
        idle.push_back(entry);
    };
    const int rows = 10000;
    list->SetCount(rows);

    // The same rows under a line layout, for where each entry must stand.
    eng::RectTransform* lined = UIFactory::CreateRect("Lined", canvas->GetTransform(), {300, 10});
    lined->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    lined->SetAnchoredPosition({0, -100});
    auto* line = lined->GetGameObject()->AddComponent<eng::LineLayout>();
    line->spacing = 10;
    line->padding = {5, 5, 12, 40};
    line->fitContent = true;
    for (int i = 0; i < 40; ++i) UIFactory::CreateRect("Row", lined, {10, 50});

    struct Case {
        // How far the content is scrolled up, and the rows that then have entries.
        float scrolled;
        int first;
        int last;
    };
    // Rows are 60 apart from 12 down; the view is 170 high and the margin 60 each way.
    const Case cases[] = {{0, 0, 3}, {1, 0, 3}, {60, 0, 4}, {130, 1, 5}, {600, 8, 13}, {599000, 9982, 9986},
                          {599872, 9996, 9999}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scrolled " + std::to_string(c.scrolled));
        content->SetAnchoredPosition({0, c.scrolled});
        lined->SetAnchoredPosition({0, -100 + c.scrolled});
        Frames();
        EXPECT_NEAR(content->Size().y, lined->Size().y + (rows - 40) * 60.0f, 1e-2f);
        ASSERT_EQ(list->Bound().size(), static_cast<size_t>(c.last - c.first + 1));
        EXPECT_EQ(list->Bound().front().first, c.first);
        EXPECT_EQ(list->Bound().back().first, c.last);
        EXPECT_EQ(list->EntryAt(c.first - 1), nullptr);
        EXPECT_EQ(list->EntryAt(c.last + 1), nullptr);
        for (const auto& [row, entry] : list->Bound()) {
            eng::Rect r = entry->WorldRect();
            eng::Rect want = list->RowWorldRect(row);
            EXPECT_NEAR(r.x, want.x, 1e-3f);
            EXPECT_NEAR(r.y, want.y, 1e-2f);
            EXPECT_NEAR(r.width, 290, 1e-3f);
            EXPECT_NEAR(r.height, 50, 1e-3f);
            if (row < 40) {
                eng::Rect l = dynamic_cast<eng::RectTransform*>(lined->Children()[static_cast<size_t>(row)])->WorldRect();
                EXPECT_NEAR(r.x, l.x, 1e-3f) << "row " << row;
                EXPECT_NEAR(r.y, l.y, 1e-3f) << "row " << row;
                EXPECT_NEAR(r.width, l.width, 1e-3f) << "row " << row;
            }
        }
    }
    // Never more entries than one band's worth, however far it went.
    EXPECT_LE(made, 7);

    // A nearby scroll hands back only the rows that left and binds only those that came.
    content->SetAnchoredPosition({0, 600});
    Frames();
    bindings.clear();
    content->SetAnchoredPosition({0, 660});
    Frames();
    EXPECT_EQ(bindings, std::vector<int>{14});
    bindings.clear();
    Frames();
    EXPECT_TRUE(bindings.empty()) << "a still frame binds nothing";

    // A new count hands every entry back; an empty list keeps only its padding.
    list->SetCount(0);
    EXPECT_TRUE(list->Bound().empty());
    Frames();
    EXPECT_TRUE(list->Bound().empty());
    EXPECT_NEAR(content->Size().y, 52, 1e-3f);
}

namespace {
// A vertical list that hands sideways drags, whole, to the views around it.
class RoutingScroll : public ScrollRect {
public:
    // The direction is not known yet, so both the surrounding views and this one prepare for the
    // drag. Whichever gets it later has then seen its start.
    void OnInitializePotentialDrag(eng::PointerEventData& d) override {
        eng::ExecuteEvents::ExecuteOnAncestors(GetGameObject(), d,
                                               &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        ScrollRect::OnInitializePotentialDrag(d);
    }
    // Decides the owner once, from the movement that started the drag. It is handed on when it
    // runs mainly along an axis this view does not scroll: a delta of (-20, 2) on a vertical list
    // goes outward, while (2, 20) stays. A tie stays too.
    void OnBeginDrag(eng::PointerEventData& d) override {
        float dx = std::fabs(d.delta.x), dy = std::fabs(d.delta.y);
        route = (!horizontal && dx > dy) || (!vertical && dx < dy);
        if (route)
            eng::ExecuteEvents::ExecuteOnAncestors(GetGameObject(), d, &IBeginDragHandler::OnBeginDrag);
        else
            ScrollRect::OnBeginDrag(d);
    }
    // Follows the decision made at the start and does not look at the direction again, so a drag
    // that bends halfway keeps its owner.
    void OnDrag(eng::PointerEventData& d) override {
        if (route)
            eng::ExecuteEvents::ExecuteOnAncestors(GetGameObject(), d, &IDragHandler::OnDrag);
        else
            ScrollRect::OnDrag(d);
    }
    // The end goes to the same owner as the beginning, so no view is left in a drag it never saw
    // finish. The flag is cleared only after it has been used for that.
    void OnEndDrag(eng::PointerEventData& d) override {
        if (route)
            eng::ExecuteEvents::ExecuteOnAncestors(GetGameObject(), d, &IEndDragHandler::OnEndDrag);
        else
            ScrollRect::OnEndDrag(d);
        route = false;
    }
    // True while the current drag belongs to the surrounding views; set when a drag begins and
    // cleared when it ends.
    bool route = false;
};
}  // namespace

TEST_F(UITest, NestedScrollViewHandsSidewaysDragsToThePagerAroundIt) {
    events->pixelDragThreshold = 5;
    eng::Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    ScrollRect* pager = UIFactory::CreateScrollView("Pager", canvas->GetTransform(), {540, 960}, false);
    // Three pages of 540, which leaves the pager room to move left by the 80 units the sideways
    // case expects.
    pager->content->SetSizeDelta({1620, 0});
    pager->inertia = false;
    eng::RectTransform* page = UIFactory::CreateRect("Page", pager->content, {540, 960});
    page->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f});
    page->SetAnchoredPosition({0, 0});
    // Transparent but covering the whole page, so presses anywhere on it have a graphic to land
    // on.
    UIFactory::CreateImage("Back", page, {540, 960}, eng::Color::Clear());
    auto* list = page->GetGameObject()->AddComponent<RoutingScroll>();
    list->content = UIFactory::CreateRect("Content", page, {540, 2000});
    list->content->SetLayout({0, 1}, {1, 1}, {0.5f, 1});
    list->content->SetSizeDelta({0, 2000});
    list->content->SetAnchoredPosition({0, 0});
    list->horizontal = false;
    list->inertia = false;
    Frames();

    struct Case {
        const char* what;
        std::vector<Vector2> path;
        float pagerX, listY;
    };
    // Each step is one frame; the first step starts the drag and decides who owns it.
    const Case cases[] = {
        {"upwards", {{270, 300}, {272, 320}, {272, 420}}, 0, 100},
        {"sideways", {{400, 480}, {380, 482}, {300, 490}}, -80, 0},
        {"sideways, then up", {{400, 480}, {380, 482}, {380, 700}}, 0, 0},
    };
    // The second point of a path only starts the drag; the third gives the distance, such as 300 -
    // 380 = -80 for the pager. In the last case the pager owns the drag but ignores the 218
    // upward, and the list must not take it either.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pager->content->SetAnchoredPosition({0, 0});
        list->content->SetAnchoredPosition({0, 0});
        platform.Press(0, c.path[0].x, c.path[0].y);
        Frames();
        for (size_t i = 1; i < c.path.size(); ++i) {
            platform.Move(c.path[i].x, c.path[i].y);
            Frames();
        }
        platform.Release(0, c.path.back().x, c.path.back().y);
        Frames();
        EXPECT_NEAR(pager->content->AnchoredPosition().x, c.pagerX, 1e-3f);
        EXPECT_NEAR(list->content->AnchoredPosition().y, c.listY, 1e-3f);
    }
}

TEST_F(ScrollRectTest, DestroyedContentLeavesAQuietScrollView) {
    platform.Press(0, 270, 400);
    Frames();
    platform.Move(270, 450);
    Frames();
    // The drag is already under way when its content goes. The later moves, frames and release
    // still reach the view and have to cope with having nothing to scroll.
    eng::GameObject::Destroy(scroll->content->GetGameObject());
    platform.Move(270, 500);
    Frames(3);
    platform.Release(0, 270, 500);
    Frames(3);
    // The view must not keep a pointer to the destroyed content, and its normalized position falls
    // back to zero on both axes.
    EXPECT_EQ(scroll->content, nullptr);
    EXPECT_EQ(scroll->NormalizedPosition(), (Vector2{0, 0}));
}
