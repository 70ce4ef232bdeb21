#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/Physics.h"
#include "engine/Tween.h"
#include "engine/media/Atlas.h"
#include "engine/render/Particles.h"
#include "engine/ui/UIRenderPass.h"

using eng::GameObject;
using eng::SpriteRenderer;
using eng::Vector3;
namespace UIFactory = eng::UIFactory;

namespace {
media::Atlas SquareAtlas() {
    media::Atlas::Builder b;
    b.Add("square", media::Image(10, 10, media::Color::White()));
    return b.Build();
}

// The red channel of each quad's first vertex, in drawing order: every drawing in these tests is
// tinted with a distinct red value naming it.
std::vector<int> QuadReds(const media::DrawList& list) {
    std::vector<int> out;
    auto v = list.Vertices();
    for (size_t i = 0; i + 3 < v.size(); i += 4) out.push_back(v[i].color.r);
    return out;
}

class RendererTest : public UITest {
protected:
    RendererTest() {
        engine.SetRenderer(&renderer);
        GameObject* cam = engine.GetScene().CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform()->SetLocalPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographicSize = 4.8f;
    }
    SpriteRenderer* Sprite(int red, Vector3 pos, int order = 0) {
        GameObject* o = engine.GetScene().CreateObject("S" + std::to_string(red));
        o->GetTransform()->SetLocalPosition(pos);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = {&atlas, atlas.Find("square")};
        r->color = eng::Color::FromBytes(red, 0, 0);
        r->sortingOrder = order;
        return r;
    }
    const media::DrawList& Frame() {
        Frames();
        return renderer.LastFrame();
    }

    media::Atlas atlas = SquareAtlas();
    eng::ScreenRenderer renderer;
    eng::Camera* camera = nullptr;
};
}  // namespace

TEST_F(RendererTest, WorldSpritesGoBySortingOrderThenDepthThenCreation) {
    Sprite(10, {0, 0, 0}, 1);
    Sprite(20, {0, 0, 5});
    Sprite(30, {0, 0, 0});
    Sprite(40, {0, 0, 0});
    Sprite(50, {0, 0, 9}, -1);
    // Order -1 first; in order 0 the farther one (z 5) before the two at z 0 in creation order.
    EXPECT_EQ(QuadReds(Frame()), (std::vector<int>{50, 20, 30, 40, 10}));
}

TEST_F(RendererTest, WorldSpritesLandWhereTheCameraSeesThem) {
    // 960 pixels over 9.6 units: 100 pixels per unit; the screen centre is the camera's position.
    SpriteRenderer* s = Sprite(10, {1, -2, 0});
    s->GetTransform()->SetLocalScale({2, 2, 1});
    const media::DrawList& list = Frame();
    ASSERT_EQ(list.Vertices().size(), 4u);
    // Vertices are in the backend's top-left space: y = 960 - screen y.
    media::Vec2 lowerLeft = list.Vertices()[0].position;
    EXPECT_NEAR(lowerLeft.x, 270 + 100 - 10, 1e-3f);
    EXPECT_NEAR(lowerLeft.y, 960 - (480 - 200 - 10), 1e-3f);

    // Off-screen, inactive and disabled sprites draw nothing.
    s->GetTransform()->SetLocalPosition({50, 0, 0});
    Sprite(20, {0, 0, 0})->GetGameObject()->SetActive(false);
    Sprite(30, {0, 0, 0})->SetEnabled(false);
    EXPECT_TRUE(Frame().Vertices().empty());
}

TEST_F(RendererTest, CanvasesDrawOverTheWorldBySortingOrderAndFadeWithTheirGroups) {
    Sprite(10, {0, 0, 0});
    eng::Canvas* upper = UIFactory::CreateCanvas("Upper", 5);
    eng::Canvas* lower = UIFactory::CreateCanvas("Lower", 1);
    UIFactory::CreateImage("A", upper->GetTransform(), {10, 10}, eng::Color::FromBytes(60, 0, 0));
    UIFactory::CreateImage("B", lower->GetTransform(), {10, 10}, eng::Color::FromBytes(40, 0, 0));
    eng::RectTransform* panel = UIFactory::CreateRect("Panel", lower->GetTransform());
    UIFactory::CreateImage("C", panel, {10, 10}, eng::Color::FromBytes(50, 0, 0));
    UIFactory::CreateText("Label", panel, "Hello");
    panel->GetGameObject()->AddComponent<eng::CanvasGroup>()->alpha = 0.5f;
    // A nested canvas is its own layer, above everything of lower order.
    eng::Canvas* nested =
        UIFactory::CreateRect("Nested", lower->GetTransform())->GetGameObject()->AddComponent<eng::Canvas>();
    nested->sortingOrder = 9;
    UIFactory::CreateImage("D", nested->GetTransform(), {10, 10}, eng::Color::FromBytes(70, 0, 0));

    const media::DrawList& list = Frame();
    EXPECT_EQ(QuadReds(list), (std::vector<int>{10, 40, 50, 60, 70}));
    EXPECT_EQ(list.Vertices()[8].color.a, 128);
    ASSERT_EQ(list.Texts().size(), 1u);
    EXPECT_EQ(list.Texts()[0].text, "Hello");
    EXPECT_EQ(list.Texts()[0].style.color.a, 128);

    panel->GetGameObject()->GetComponent<eng::CanvasGroup>()->alpha = 0;
    EXPECT_EQ(QuadReds(Frame()), (std::vector<int>{10, 40, 60, 70}));
    EXPECT_TRUE(renderer.LastFrame().Texts().empty());
}

TEST_F(RendererTest, MasksClipAndSkipWhatLiesOutside) {
    eng::Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    eng::RectTransform* viewport = UIFactory::CreateRect("Viewport", canvas->GetTransform(), {100, 100});
    viewport->GetGameObject()->AddComponent<eng::RectMask>();
    UIFactory::CreateImage("Inside", viewport, {50, 50}, eng::Color::FromBytes(10, 0, 0));
    UIFactory::CreateImage("Outside", viewport, {50, 50}, eng::Color::FromBytes(20, 0, 0))
        ->GetRectTransform()
        ->SetAnchoredPosition({300, 0});
    UIFactory::CreateImage("After", canvas->GetTransform(), {10, 10}, eng::Color::FromBytes(30, 0, 0));

    const media::DrawList& list = Frame();
    EXPECT_EQ(QuadReds(list), (std::vector<int>{10, 30}));
    ASSERT_EQ(list.Clips().size(), 1u);
    EXPECT_EQ(list.Clips()[0].x, 220);
    EXPECT_EQ(list.Clips()[0].y, 430);
    EXPECT_EQ(list.Clips()[0].width, 100);
    // The clip is lifted before the image drawn after the viewport.
    std::vector<media::DrawKind> kinds;
    for (const auto& c : list.Commands()) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<media::DrawKind>{media::DrawKind::Clip, media::DrawKind::Triangles,
                                                   media::DrawKind::Clip, media::DrawKind::Triangles}));
}

TEST_F(RendererTest, SlicedImagesKeepTheirBorders) {
    media::Atlas::Builder b;
    b.Add("panel", media::Image(30, 30, media::Color::White()), {10, 10, 10, 10});
    media::Atlas panelAtlas = b.Build();
    eng::Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    eng::Image* img = UIFactory::CreateImage("Panel", canvas->GetTransform(), {200, 100});
    img->sprite = {&panelAtlas, panelAtlas.Find("panel")};
    img->type = eng::Image::Type::Sliced;
    const media::DrawList& list = Frame();
    // Nine slices, each a quad of its own in the order the software canvas copies directly:
    // lower-left, lower-right, upper-right, upper-left.
    ASSERT_EQ(list.Vertices().size(), 36u);
    ASSERT_EQ(list.Indices().size(), 54u);
    for (size_t q = 0; q < 9; ++q) {
        const int32_t* i = list.Indices().data() + q * 6;
        int32_t b = static_cast<int32_t>(q * 4);
        EXPECT_EQ((std::vector<int32_t>(i, i + 6)), (std::vector<int32_t>{b, b + 1, b + 2, b, b + 2, b + 3}));
    }
    // The first slice is one border (10 px) wide; the third ends at the far edge.
    EXPECT_NEAR(list.Vertices()[1].position.x - list.Vertices()[0].position.x, 10, 1e-3f);
    EXPECT_NEAR(list.Vertices()[9].position.x - list.Vertices()[0].position.x, 200, 1e-3f);

    img->SetNativeSize();
    EXPECT_EQ(img->GetRectTransform()->Size(), (eng::Vector2{30, 30}));
}

// A burst: thrown from where its object stands, drawn over the world sprites while it lives, fading,
// spreading outward, gone after its life; a disabled object takes its sparks with it.
TEST_F(RendererTest, ParticleBurstsAreDrawnOverTheWorldWhileTheyLive) {
    Sprite(10, {0, 0, 0}, 5);
    GameObject* o = engine.GetScene().CreateObject("burst");
    o->GetTransform()->SetLocalPosition({1, 1, 0});
    auto* burst = o->AddComponent<eng::ParticleBurst>();
    burst->sprite = {&atlas, atlas.Find("square")};
    burst->color = eng::Color::FromBytes(200, 0, 0);
    burst->count = 6;
    burst->lifetime = 0.5f;
    EXPECT_EQ(QuadReds(Frame()), (std::vector<int>{10}));

    burst->Emit();
    ASSERT_EQ(burst->Sparks().size(), 6u);
    for (const auto& s : burst->Sparks()) EXPECT_EQ(s.position, (Vector3{1, 1, 0}));
    const media::DrawList& first = Frame();
    // The sprite of sorting order 5 still comes first: bursts are over every world sprite.
    EXPECT_EQ(QuadReds(first), (std::vector<int>{10, 200, 200, 200, 200, 200, 200}));
    int firstAlpha = first.Vertices()[4].color.a;

    Frames(15);
    // A quarter second out: every spark has left the middle, on both sides of it.
    int left = 0, right = 0;
    for (const auto& s : burst->Sparks()) {
        EXPECT_GT(Vector3::Distance(s.position, {1, 1, 0}), 0.05f);
        (s.position.x < 1 ? left : right)++;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    const media::DrawList& later = Frame();
    ASSERT_EQ(QuadReds(later).size(), 7u);
    EXPECT_LT(later.Vertices()[4].color.a, firstAlpha);

    Frames(20);
    EXPECT_FALSE(burst->Alive());
    EXPECT_TRUE(eng::ParticleBurst::Live(burst->GetGameObject()->GetScene()).empty());
    EXPECT_EQ(QuadReds(Frame()), (std::vector<int>{10}));

    burst->Emit();
    Frames(2);
    o->SetActive(false);
    EXPECT_TRUE(burst->Sparks().empty());
    EXPECT_TRUE(eng::ParticleBurst::Live(burst->GetGameObject()->GetScene()).empty());
}

TEST_F(RendererTest, ASecondSceneSeesNoneOfTheFirstOnesLiveComponents) {
    Sprite(10, {0, 0, 0});
    eng::Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    {
        eng::Scene second;
        // The first scene's event system must not take the second one's input.
        EXPECT_EQ(eng::EventSystem::Current(), nullptr);
        EXPECT_TRUE(SpriteRenderer::Live(second).empty());
        std::vector<eng::Canvas*> canvases;
        eng::Canvas::ActiveCanvases(second, canvases);
        EXPECT_TRUE(canvases.empty());
        eng::Tweens::SetDefaultEase(eng::Ease::Linear);
        EXPECT_EQ(eng::Tweens::DefaultEase(), eng::Ease::Linear);
    }
    EXPECT_EQ(eng::EventSystem::Current(), events);
    EXPECT_EQ(eng::Tweens::DefaultEase(), eng::Ease::OutQuad);
    std::vector<eng::Canvas*> canvases;
    eng::Canvas::ActiveCanvases(engine.GetScene(), canvases);
    EXPECT_EQ(canvases, std::vector<eng::Canvas*>{canvas});
    EXPECT_EQ(QuadReds(Frame()), std::vector<int>{10});
}
