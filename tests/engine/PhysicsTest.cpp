/*
 * Checks how the main camera is chosen, how screen and viewport points map to the world, and which
 * box colliders a ray hits. The fixture sets up a tagged camera and runs one frame before each
 * test body, so a test only adds its boxes, casts, and compares the names of the hits. Expected
 * numbers follow from the camera's place, its half-height of 5 and the 540 x 960 screen.
 */
#include "EngineFixture.h"
#include "engine/Input.h"
#include "engine/Physics.h"

using eng::BoxCollider;
using eng::Camera;
using eng::Ray;
using eng::Vector3;

namespace {
// A 540 x 960 screen, camera at z = -10 looking along +z with half-height 5.
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        eng::GameObject* cam = Make("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform()->SetLocalPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        Frames(1);
    }
    // Size is in the object's local units, so the transform's scale multiplies it.
    BoxCollider* Box(const char* name, Vector3 pos, Vector3 size = {1, 1, 1}) {
        eng::GameObject* o = Make(name);
        o->GetTransform()->SetLocalPosition(pos);
        auto* b = o->AddComponent<BoxCollider>();
        b->size = size;
        return b;
    }
    // Keeps the order of the hits, so one comparison checks both which boxes were hit and how they
    // were sorted.
    std::vector<std::string> Names(const std::vector<eng::RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.transform->GetGameObject()->Name());
        return out;
    }
    Camera* camera;
};
}  // namespace

TEST_F(PhysicsTest, TheMainCameraIsTheTaggedOneWhileItIsActive) {
    eng::GameObject* other = Make("Other");
    Camera* untagged = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    camera->GetGameObject()->SetActive(false);
    // With the tagged camera inactive, an active camera without the tag is taken instead.
    EXPECT_EQ(Camera::Main(), untagged);
    eng::GameObject::Destroy(other);
    // Destruction waits for the end of a frame, so the lookup can come up empty only after this
    // one.
    Frames(1);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(PhysicsTest, ScreenAndViewportPointsMapOntoTheOrthographicView) {
    EXPECT_EQ(Camera::Main(), camera);
    // The view is as wide as the screen's aspect makes it: 5 * 540 / 960 = 2.8125 on each side of
    // the centre.
    float halfW = 5.0f * 540 / 960;
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    const Case cases[] = {
        {{270, 480, 10}, {0, 0, 0}},
        {{0, 0, 10}, {-halfW, -5, 0}},
        {{540, 960, 0.3f}, {halfW, 5, -9.7f}},
        {{405, 240, 10}, {halfW / 2, -2.5f, 0}},
    };
    for (const Case& c : cases) {
        // The z of a screen point is its distance in front of the camera: 0.3 from a camera at -10
        // gives -9.7. Pixel 405 is three quarters across, hence half of halfW, and pixel 240 a
        // quarter up, hence -2.5.
        Vector3 w = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        Vector3 back = camera->WorldToScreenPoint(w);
        // Looser than the world check because 960 pixels cover 10 units: an error of 1e-4 units is
        // already about 1e-2 pixels.
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
    Vector3 v = camera->ViewportToWorldPoint({1, 0.5f, 10});
    EXPECT_NEAR(v.x, halfW, 1e-4f);
    EXPECT_NEAR(v.y, 0, 1e-4f);
    camera->orthographicSize = 10;
    // No frame runs after the size changes, so the conversion has to use the new value at once.
    EXPECT_NEAR(camera->ScreenToWorldPoint({270, 960, 10}).y, 10, 1e-4f);
}

TEST_F(PhysicsTest, RayCastReturnsEveryHitNearestFirstWithTiesInCreationOrder) {
    Box("far", {0, 0, 5});
    Box("near", {0, 0, 0});
    Box("tieA", {0, 0, 2});
    Box("tieB", {0, 0, 2});
    Box("aside", {3, 0, 0});
    Box("beyond", {0, 0, 200});
    Ray ray = camera->ScreenPointToRay({270, 480, 0});
    EXPECT_NEAR(ray.origin.z, -9.7f, 1e-4f);
    // "beyond" has its near face at z = 199.5, 209.2 units from the ray's start and so past the
    // limit of 150; "aside" begins at x = 2.5, off the ray's line.
    auto hits = eng::Physics::RaycastAll(ray, 150);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"near", "tieA", "tieB", "far"}));
    ASSERT_EQ(hits.size(), 4u);
    // The near face of the first box, 9.2 units from the near plane.
    EXPECT_NEAR(hits[0].distance, 9.2f, 1e-4f);
    EXPECT_NEAR(hits[0].point.z, -0.5f, 1e-4f);
    EXPECT_EQ(Names(eng::Physics::RaycastAll(ray, 9)), std::vector<std::string>{});
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsAreHitAndTheBoxFollowsItsTransform) {
    BoxCollider* off = Box("off", {0, 0, 0});
    off->SetEnabled(false);
    BoxCollider* hidden = Box("hidden", {0, 0, 1});
    hidden->GetGameObject()->SetActive(false);
    // A turned, scaled box offset by its centre.
    BoxCollider* turned = Box("turned", {2, 0, 0}, {1, 0.2f, 1});
    // The scale makes this offset 1 unit and the quarter turn points it along y, so the box's
    // centre lies at (2, 1). Its size becomes 2 by 0.4 and, once turned, 0.4 wide and 2 high.
    turned->center = {0.5f, 0, 0};
    turned->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    turned->GetTransform()->SetLocalScale({2, 2, 2});
    // The box now spans y from 0 to 2 (centre 1 after the turn), x from 1.8 to 2.2.
    Ray hit{{2, 1.5f, -10}, {0, 0, 1}};
    Ray miss{{2.5f, 1.5f, -10}, {0, 0, 1}};
    EXPECT_EQ(Names(eng::Physics::RaycastAll(hit)), (std::vector<std::string>{"turned"}));
    EXPECT_TRUE(eng::Physics::RaycastAll(miss).empty());
    // This line runs through both "off" and "hidden", so an empty result shows that each of them
    // is skipped.
    EXPECT_TRUE(eng::Physics::RaycastAll({{0, 0, -10}, {0, 0, 1}}).empty());
    hidden->GetGameObject()->SetActive(true);
    EXPECT_EQ(Names(eng::Physics::RaycastAll({{0, 0, -10}, {0, 0, 1}})),
              (std::vector<std::string>{"hidden"}));
    // A destroyed collider is gone from the casts.
    eng::GameObject::Destroy(hidden->GetGameObject());
    Frames(1);
    EXPECT_TRUE(eng::Physics::RaycastAll({{0, 0, -10}, {0, 0, 1}}).empty());
}
