/*
 * These tests check where rectangles end up, comparing world rectangles and anchored positions
 * with values worked out by hand. The first group builds small parent and child trees and checks
 * that layout, resizing, local moves and reparenting agree with one another, with no frame run in
 * between. The second group gives canvases a screen size and a reference resolution and checks the
 * scale and the area covered, mostly after running frames. World rectangles are given by their
 * lower-left corner plus width and height, with y pointing up.
 */
#include <cmath>

#include "UIFixture.h"
#include "engine/Input.h"

using eng::Rect;
using eng::RectTransform;
using eng::Vector2;
namespace UIFactory = eng::UIFactory;

namespace {
// Uses EXPECT checks, so one call can report all four mismatched fields and the test goes on. A
// failure is reported at a line in this helper, which is why table-driven callers set SCOPED_TRACE
// to name the case. Canvas tests pass a looser eps because their values go through a scale.
void ExpectRect(Rect got, Rect want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.width, want.width, eps);
    EXPECT_NEAR(got.height, want.height, eps);
}
}  // namespace

using RectTransformTest = UITest;

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect want;
    };
    // The parent is 400 x 200 centred on the origin: x -200..200, y -100..100.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {-25, -10, 50, 20}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {50, 20}, {-190, -95, 50, 20}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {50, 20}, {140, 75, 50, 20}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {-200, 60, 400, 30}},
        {"pivot at the top-left", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50}, {-200, 50, 100, 50}},
    };
    RectTransform* parent = UIFactory::CreateRect("Parent", nullptr, {400, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt = UIFactory::CreateRect(c.what, parent, {1, 1});
        rt->SetLayout(c.anchorMin, c.anchorMax, c.pivot);
        rt->SetSizeDelta(c.size);
        rt->SetAnchoredPosition(c.position);
        // For the top bar, the anchors span the full width at the top edge, so the width is 400 +
        // 0 and the height 0 + 30. The pivot sits at y 100 - 10 = 90 on the bar's top edge, which
        // puts the bottom at 60.
        ExpectRect(rt->WorldRect(), c.want);
    }
}

TEST_F(RectTransformTest, OffsetsAndParentResizeKeepStretchedChildrenInPlace) {
    RectTransform* parent = UIFactory::CreateRect("Parent", nullptr, {400, 200});
    RectTransform* child = UIFactory::CreateRect("Child", parent);
    child->Stretch();
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // Offsets are measured from the matching parent corners: left -200 + 10 = -190, right 200 - 30
    // = 170, bottom -100 + 20 = -80, top 100 - 40 = 60.
    ExpectRect(child->WorldRect(), {-190, -80, 360, 140});
    EXPECT_NEAR(child->OffsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(child->OffsetMax().y, -40, 1e-4f);

    RectTransform* grandchild = UIFactory::CreateRect("Grandchild", child, {20, 20});
    grandchild->SetLayout({1, 1}, {1, 1}, {1, 1});
    grandchild->SetAnchoredPosition({0, 0});

    // A bigger parent drags the stretched child and its corner-anchored child along.
    parent->SetSizeDelta({600, 300});
    ExpectRect(child->WorldRect(), {-290, -130, 560, 240});
    // The child's upper-right corner is now (270, 110), and the 20 x 20 grandchild hangs from it
    // by its own upper-right corner.
    ExpectRect(grandchild->WorldRect(), {250, 90, 20, 20});
}

TEST_F(RectTransformTest, LocalMovesAndReparentingReadBackAsAnchoredPosition) {
    RectTransform* parent = UIFactory::CreateRect("Parent", nullptr, {400, 200});
    RectTransform* child = UIFactory::CreateRect("Child", parent, {40, 40});
    child->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f});
    child->SetAnchoredPosition({50, 50});

    // A tween writes the local position directly.
    child->SetLocalPosition({-100, -20, 0});
    // The anchor is the parent's lower-left corner (-200, -100), so local (-100, -20) reads back
    // as (100, 80).
    EXPECT_EQ(child->AnchoredPosition(), (Vector2{100, 80}));
    parent->SetSizeDelta({200, 100});
    // The anchored position survives the resize, not the local one: the corner moves to (-100,
    // -50), the pivot to (0, 30), and half the size is taken off for the lower-left corner.
    ExpectRect(child->WorldRect(), {-100 + 100 - 20, -50 + 80 - 20, 40, 40});

    RectTransform* other = UIFactory::CreateRect("Other", nullptr, {100, 100});
    other->SetLocalPosition({300, 0, 0});
    Rect before = child->WorldRect();
    child->SetParent(other, true);
    ExpectRect(child->WorldRect(), before);
    // Anchored at the new parent's lower-left corner (250, -50).
    EXPECT_NEAR(child->AnchoredPosition().x, before.x + 20 - 250, 1e-3f);
}

TEST_F(RectTransformTest, CanvasScalesItsReferenceResolutionToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    const Case cases[] = {
        {540, 960, 0, 0.5f},
        {1080, 1920, 0.3f, 1.0f},
        {1440, 1920, 0, 1440.0f / 1080.0f},
        {1440, 1920, 1, 1.0f},
        // Half way between width and height, blended in log space.
        {1440, 1920, 0.5f, std::sqrt(1440.0f / 1080.0f)},
    };
    eng::Canvas* canvas = UIFactory::CreateCanvas("Canvas", 0, {1080, 1920});
    RectTransform* corner = UIFactory::CreateRect("Corner", canvas->GetTransform(), {100, 100});
    corner->SetLayout({1, 1}, {1, 1}, {1, 1});
    corner->SetAnchoredPosition({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                     std::to_string(c.match));
        // Match 0 follows the width ratio and 1 the height ratio. For 1440 x 1920 these are 1.333
        // and 1, so 0.5 gives the root of their product, about 1.155.
        canvas->matchWidthOrHeight = c.match;
        eng::ScreenInfo s = Portrait();
        s.width = c.width;
        s.height = c.height;
        platform.SetScreen(s);
        Frames();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        auto* rt = static_cast<RectTransform*>(canvas->GetTransform());
        ExpectRect(rt->WorldRect(), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}, 1e-2f);
        float side = 100 * c.scale;
        // The corner image is 100 canvas units wide, so its pixel size follows the scale: at 1.333
        // it is 133.3 wide and starts at x 1306.7.
        ExpectRect(corner->WorldRect(), {c.width - side, c.height - side, side, side}, 1e-2f);
    }
}

// Kept inside, the whole reference rectangle is on every screen and the canvas grows along the
// longer side.
TEST_F(RectTransformTest, CanvasKeepingItsReferenceInsideGrowsAlongTheLongerSide) {
    struct Case {
        int width, height;
        float scale;
        Vector2 size;
    };
    const Case cases[] = {
        {540, 960, 1, {540, 960}},
        {1280, 720, 0.75f, {1706.667f, 960}},
        {360, 800, 360.0f / 540.0f, {540, 1200}},
    };
    eng::Canvas* canvas = UIFactory::CreateWholeCanvas("Canvas", 0, {540, 960});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        eng::ScreenInfo s = Portrait();
        s.width = c.width;
        s.height = c.height;
        platform.SetScreen(s);
        Frames();
        // The smaller of the two ratios wins. For 1280 x 720 they are 2.37 and 0.75, so the scale
        // is 0.75 and the canvas measures 1280 / 0.75 = 1706.667 by 960 units.
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        auto* rt = static_cast<RectTransform*>(canvas->GetTransform());
        EXPECT_NEAR(rt->Size().x, c.size.x, 1e-2f);
        EXPECT_NEAR(rt->Size().y, c.size.y, 1e-2f);
    }
}

TEST_F(RectTransformTest, CanvasWithoutReferenceResolutionKeepsPixels) {
    eng::Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    // Read without running a frame first, so the canvas must have its scale and size as soon as it
    // is created.
    EXPECT_EQ(canvas->ScaleFactor(), 1.0f);
    ExpectRect(static_cast<RectTransform*>(canvas->GetTransform())->WorldRect(), {0, 0, 540, 960});
}

TEST_F(RectTransformTest, RootCanvasUnderAPlainParentStillCoversTheScreen) {
    eng::GameObject* page = engine.GetScene().CreateObject("Page");
    // An offset and a scale that would shift and double the page if the root canvas inherited
    // them; the expected rectangle shows neither.
    page->GetTransform()->SetLocalPosition({10, 20, 0});
    page->GetTransform()->SetLocalScale({2, 2, 1});
    RectTransform* rt = UIFactory::CreateRect("MainPage", page->GetTransform());
    rt->GetGameObject()->AddComponent<eng::Canvas>()->referenceResolution = {1080, 1920};
    Frames();
    ExpectRect(rt->WorldRect(), {0, 0, 540, 960}, 1e-2f);
}

TEST_F(RectTransformTest, ReparentingWithoutKeepingWorldPlacementReadsTheNewParent) {
    RectTransform* a = UIFactory::CreateRect("A", nullptr, {400, 200});
    RectTransform* b = UIFactory::CreateRect("B", nullptr, {100, 100});
    RectTransform* child = UIFactory::CreateRect("Child", a, {10, 10});
    child->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f});
    child->SetAnchoredPosition({5, 5});
    child->SetParent(b, false);
    // The local position (-195, -95) stays; measured from B's lower-left corner (-50, -50).
    EXPECT_EQ(child->AnchoredPosition(), (Vector2{-145, -45}));
    // Resizing shows that the new anchored position is what B's layout keeps: the corner moves to
    // (-100, -100), so the pivot lands at (-245, -145).
    b->SetSizeDelta({200, 200});
    EXPECT_EQ(child->AnchoredPosition(), (Vector2{-145, -45}));
    ExpectRect(child->WorldRect(), {-100 - 145 - 5, -100 - 45 - 5, 10, 10});
}

TEST_F(RectTransformTest, CanvasOnAPlainObjectGainsARectangle) {
    eng::GameObject* o = engine.GetScene().CreateObject("Overlay");
    o->AddComponent<eng::Canvas>();
    // Fetched after the canvas is added, since the object starts with a plain transform. The cast
    // yields null if no rectangle was gained, and the ASSERT then stops the test before rt is
    // used.
    auto* rt = dynamic_cast<RectTransform*>(o->GetTransform());
    ASSERT_NE(rt, nullptr);
    Frames();
    ExpectRect(rt->WorldRect(), {0, 0, 540, 960});
}
