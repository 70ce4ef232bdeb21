/*
 * Checks a scene from its transforms up to its per-scene state, mostly on a headless engine
 * stepped frame by frame. Changes to the hierarchy and to activation take effect inside the call
 * that makes them, while starts, updates, queued destruction and input show up when a frame runs,
 * so the tests place their frame steps with care. Lifecycle order is read from a journal that
 * components append to and that tests clear between stages. The last group makes scenes without an
 * engine and follows which store of state is in use.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Input.h"
#include "engine/SceneState.h"
#include "engine/Time.h"

using eng::GameObject;
using eng::Quaternion;
using eng::Transform;
using eng::Vector3;

namespace {
// The tolerance is absolute and applies to each component, so it suits the small coordinates used
// here.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
// Same rotation (q and -q are the same turn).
void ExpectSameTurn(Quaternion a, Quaternion b) {
    // For unit quaternions the dot product is the cosine of half the angle between the two turns:
    // 1 for equal ones and -1 for q against -q, hence the absolute value below.
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f);
}
}  // namespace

using TransformTest = EngineTest;

TEST_F(TransformTest, ReparentingKeepsWorldPlacementUnderScaledAndTurnedParents) {
    struct Case {
        const char* what;
        Vector3 parentPos, parentAngles, parentScale;
        Vector3 grandScale, grandAngles;
    };
    const Case cases[] = {
        {"uniform scale and a turn", {3, -2, 1}, {0, 0, 30}, {2, 2, 2}, {1, 1, 1}, {0, 0, 0}},
        {"nested turns and scales", {1, 1, 0}, {0, 0, -75}, {0.5f, 0.5f, 0.5f}, {3, 3, 3}, {0, 0, 45}},
        {"non-uniform scale, no turn", {-4, 2, 5}, {0, 0, 0}, {2, 0.25f, 1}, {1, 1, 1}, {0, 0, 0}},
        {"turn about all axes", {0, 0, 2}, {20, 40, 60}, {1.5f, 1.5f, 1.5f}, {1, 1, 1}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* grand = Make("grand");
        grand->GetTransform()->SetLocalScale(c.grandScale);
        grand->GetTransform()->SetLocalEulerAngles(c.grandAngles);
        GameObject* parent = Make("parent", grand);
        parent->GetTransform()->SetLocalPosition(c.parentPos);
        parent->GetTransform()->SetLocalEulerAngles(c.parentAngles);
        parent->GetTransform()->SetLocalScale(c.parentScale);

        GameObject* child = Make("child");
        Transform* t = child->GetTransform();
        t->SetLocalPosition({5, 7, -1});
        t->SetLocalEulerAngles({0, 0, 15});
        t->SetLocalScale({3, 3, 3});
        // Taken while the child is still a root, so these are also its local values; they are what
        // the move must preserve.
        Vector3 worldPos = t->Position();
        Quaternion worldRot = t->Rotation();
        Vector3 worldScale = t->LossyScale();

        // True keeps the world placement and recomputes the local one. In the third row the parent
        // sits at (-4, 2, 5) with scale (2, 0.25, 1), so the child's (5, 7, -1) becomes local
        // (4.5, 20, -6).
        t->SetParent(parent->GetTransform(), true);
        ExpectNear(t->Position(), worldPos);
        ExpectSameTurn(t->Rotation(), worldRot);
        ExpectNear(t->LossyScale(), worldScale);
        // The local values really changed to compensate.
        EXPECT_FALSE(std::fabs(t->LocalPosition().x - 5) < 1e-4f &&
                     std::fabs(t->LocalPosition().y - 7) < 1e-4f);

        // And back to the root: the world placement survives the round trip.
        t->SetParent(nullptr, true);
        // For a root, local and world are the same, so the values set at the start must come back.
        ExpectNear(t->LocalPosition(), {5, 7, -1});
        ExpectNear(t->LocalScale(), {3, 3, 3});
        EXPECT_NEAR(t->LocalEulerAngles().z, 15, 1e-3f);
        // Clears the row's objects without running a frame. The child is a root again, so it needs
        // a call of its own.
        engine.GetScene().DestroyImmediate(grand);
        engine.GetScene().DestroyImmediate(child);
    }
}

TEST_F(TransformTest, ReparentingWithoutKeepingWorldKeepsLocalValues) {
    GameObject* parent = Make("parent");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    GameObject* child = Make("child");
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    // False keeps the local numbers as they are and lets the world placement jump.
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    ExpectNear(child->GetTransform()->LocalPosition(), {1, 0, 0});
    // (1,0,0) scaled by 2, turned 90 degrees, moved by 10 on x.
    ExpectNear(child->GetTransform()->Position(), {10, 2, 0});
    // Moving the parent moves the cached world position of the child.
    parent->GetTransform()->SetLocalPosition({0, 0, 0});
    ExpectNear(child->GetTransform()->Position(), {0, 2, 0});
}

TEST_F(TransformTest, PointConversionAndAnglesRoundTrip) {
    GameObject* a = Make("a");
    a->GetTransform()->SetLocalPosition({1, 2, 3});
    a->GetTransform()->SetLocalEulerAngles({0, 0, 240});
    a->GetTransform()->SetLocalScale({2, 3, 1});
    Vector3 p{0.5f, -4, 2};
    ExpectNear(a->GetTransform()->InverseTransformPoint(a->GetTransform()->TransformPoint(p)), p);
    // The cached inverse follows a moved ancestor, not just a moved self.
    GameObject* b = Make("b", a);
    b->GetTransform()->SetLocalPosition({1, 0, 0});
    // An object's own world position is the origin of its local space, whatever its parents do.
    ExpectNear(b->GetTransform()->InverseTransformPoint(b->GetTransform()->Position()), {0, 0, 0});
    a->GetTransform()->SetLocalPosition({-5, 7, 0});
    // The point goes out and back after the ancestor has moved. If only one of the two directions
    // were brought up to date, the result would be off by that move.
    Vector3 w = b->GetTransform()->TransformPoint(p);
    ExpectNear(b->GetTransform()->InverseTransformPoint(w), p);
    ExpectNear(b->GetTransform()->InverseTransformPoint(b->GetTransform()->Position()), {0, 0, 0});
    // Angles come back in [0, 360).
    EXPECT_NEAR(a->GetTransform()->LocalEulerAngles().z, 240, 1e-3f);
    // -60 is the same turn as 300, which is the form read back.
    a->GetTransform()->SetLocalEulerAngles({0, 0, -60});
    EXPECT_NEAR(a->GetTransform()->LocalEulerAngles().z, 300, 1e-3f);
    Vector3 e = Quaternion::Euler({10, 20, 30}).EulerAngles();
    ExpectNear(e, {10, 20, 30}, 1e-3f);
}

TEST_F(TransformTest, RefusesToMoveUnderItsOwnDescendantAndKeepsChildOrder) {
    GameObject* a = Make("a");
    GameObject* b = Make("b", a);
    GameObject* c = Make("c", a);
    // The move is refused with a logged error, and the hierarchy stays as it was.
    a->GetTransform()->SetParent(b->GetTransform());
    EXPECT_EQ(a->GetTransform()->Parent(), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "cannot go under itself"));
    // Ends the test on a wrong count, since the lines below index into the children.
    ASSERT_EQ(a->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(a->GetTransform()->GetChild(0), b->GetTransform());
    // Moves c from place 1 to the front, which pushes b from 0 to 1.
    c->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(a->GetTransform()->GetChild(0), c->GetTransform());
    EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), 1);
    // Re-parenting appends as the last child.
    c->GetTransform()->SetParent(nullptr);
    c->GetTransform()->SetParent(a->GetTransform());
    EXPECT_EQ(a->GetTransform()->GetChild(1), c->GetTransform());
}

// A stand-in for a layout rectangle that replaces the plain transform.
class WideTransform : public Transform {
public:
    float width = 100;
};

TEST_F(TransformTest, ADerivedTransformTakesThePlaceOfThePlainOne) {
    GameObject* root = Make("root");
    GameObject* mid = Make("mid", root);
    GameObject* leaf = Make("leaf", mid);
    mid->GetTransform()->SetLocalPosition({4, 5, 0});
    // Adding a component derived from Transform replaces the object's transform. The new one has
    // to take over the parent, the place among the siblings, the children and the local values;
    // the checks below look at the links from both ends.
    auto* wide = mid->AddComponent<WideTransform>();
    EXPECT_EQ(mid->GetTransform(), wide);
    EXPECT_EQ(wide->Parent(), root->GetTransform());
    EXPECT_EQ(root->GetTransform()->GetChild(0), wide);
    EXPECT_EQ(leaf->GetTransform()->Parent(), wide);
    EXPECT_EQ(wide->LocalPosition().x, 4);
    EXPECT_EQ(mid->GetComponent<Transform>(), wide);
    // The path runs through the replaced transform, so it resolves only if the links above and
    // below it were both renewed.
    EXPECT_EQ(engine.GetScene().FindByPath("root/mid/leaf"), leaf);
}

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, StepsFollowActivationChanges) {
    GameObject* parent = Make("P");
    GameObject* child = Make("C", parent);
    // The object is active, so Awake and OnEnable run inside this call; Start is left to the next
    // frame.
    child->AddComponent<Journal>(&j);
    EXPECT_EQ(j, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    j.clear();
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"C.Start", "C.Update", "C.LateUpdate"}));

    j.clear();
    // The child hears of the parent's change at once, before any frame runs.
    parent->SetActive(false);
    EXPECT_EQ(j, (std::vector<std::string>{"C.OnDisable"}));
    // The object's own switch stays on; only its effective state, which depends on its parents, is
    // off.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    Frames(1);
    // The frame adds nothing: the single entry is the one from the deactivation above.
    EXPECT_EQ(j, (std::vector<std::string>{"C.OnDisable"}));
    // Turning the child off and on under an inactive parent calls nothing.
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_EQ(j.size(), 1u);

    j.clear();
    parent->SetActive(true);
    // OnEnable was already noted by the activation; this frame adds only the two updates.
    Frames(1);
    // Awake and Start run once in a lifetime.
    EXPECT_EQ(j, (std::vector<std::string>{"C.OnEnable", "C.Update", "C.LateUpdate"}));

    // Moving under an inactive parent counts as deactivation.
    GameObject* off = Make("Off");
    off->SetActive(false);
    j.clear();
    child->GetTransform()->SetParent(off->GetTransform());
    EXPECT_EQ(j, (std::vector<std::string>{"C.OnDisable"}));
}

TEST_F(LifecycleTest, AwakeWaitsForActivationAndStartWaitsForEnable) {
    GameObject* hidden = Make("H");
    hidden->SetActive(false);
    // On an inactive object even Awake is held back, so the frames that follow leave the journal
    // empty.
    auto* a = hidden->AddComponent<Journal>(&j);
    Frames(2);
    EXPECT_TRUE(j.empty());

    GameObject* shown = Make("S");
    auto* b = shown->AddComponent<Journal>(&j);
    // The component was awake and enabled as soon as it was added, so those entries and this
    // OnDisable are cleared before the frame under test.
    b->SetEnabled(false);
    j.clear();
    Frames(1);
    // A disabled component is awake but neither enabled nor started.
    EXPECT_TRUE(j.empty());
    // OnEnable comes at once, while Start waits for the next frame and runs just ahead of the
    // first Update.
    b->SetEnabled(true);
    EXPECT_EQ(j, (std::vector<std::string>{"S.OnEnable"}));
    j.clear();
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"S.Start", "S.Update", "S.LateUpdate"}));

    j.clear();
    // The first activation delivers the Awake that was held back, followed by OnEnable.
    hidden->SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"H.Awake", "H.OnEnable"}));
    j.clear();
    // Enabled and disabled again before any frame: Start waits for the next enable.
    a->SetEnabled(false);
    Frames(1);
    // H has no Start because it was disabled before its first frame; S has none because it already
    // started.
    EXPECT_EQ(j, (std::vector<std::string>{"H.OnDisable", "S.Update", "S.LateUpdate"}));
}

TEST_F(LifecycleTest, CreationOrderDecidesUpdateOrderAndLateUpdatesComeAfterAllUpdates) {
    GameObject* b = Make("B");
    GameObject* a = Make("A");
    // B is the older object, but A's component is added first. The order expected below is that in
    // which components were added, not that of their objects, and A's two are not grouped
    // together.
    a->AddComponent<Journal>(&j, "first");
    b->AddComponent<Journal>(&j, "second");
    a->AddComponent<Journal>(&j, "third");
    // Uses up the frame that holds the Start calls, so the next one shows updates alone.
    Frames(1);
    j.clear();
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"first.Update", "second.Update", "third.Update",
                                           "first.LateUpdate", "second.LateUpdate", "third.LateUpdate"}));
}

// Makes a new journaling component on its first update.
class Spawner : public eng::Component {
public:
    explicit Spawner(std::vector<std::string>* j) : _j(j) {}

protected:
    void Update() override {
        // One spawn is enough: without this guard each frame would add another component and its
        // entries to the journal.
        if (_done) return;
        _done = true;
        // Awake and OnEnable of the new component run inside this call, in the middle of the
        // update pass.
        GameObject::Create("N")->AddComponent<Journal>(_j);
    }

private:
    std::vector<std::string>* _j;
    bool _done = false;
};

TEST_F(LifecycleTest, AComponentMadeDuringUpdateStartsNextFrame) {
    Make("S")->AddComponent<Spawner>(&j);
    Frames(1);
    // The newcomer takes no further part in the frame it was made in: no Start, no Update and no
    // LateUpdate.
    EXPECT_EQ(j, (std::vector<std::string>{"N.Awake", "N.OnEnable"}));
    j.clear();
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"N.Start", "N.Update", "N.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    GameObject* p = Make("P");
    GameObject* c = Make("C", p);
    p->AddComponent<Journal>(&j);
    c->AddComponent<Journal>(&j);
    Frames(1);
    eng::Ref<GameObject> refP(p);
    eng::Ref<Journal> refC(c->GetComponent<Journal>());
    // Taken while the object lives, because the raw pointer must not be used once the frame has
    // destroyed it. The handle can still be asked about afterwards.
    eng::ObjectHandle hc = c->Handle();
    j.clear();
    GameObject::Destroy(p);
    // Destroy only queues the object, so references to it hold until the frame ends.
    EXPECT_TRUE(refP);
    EXPECT_TRUE(p->IsDestroyQueued());
    Frames(1);
    // Both objects still get a full frame. Then the whole tree is disabled, parent first, before
    // the first OnDestroy runs.
    EXPECT_EQ(j, (std::vector<std::string>{"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate",
                                           "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(refP);
    EXPECT_FALSE(refC);
    EXPECT_FALSE(GameObject::IsAlive(hc));
    EXPECT_EQ(engine.GetScene().Roots().size(), 0u);
    // A new object may reuse the slot; the old handle stays dead.
    Make("X");
    EXPECT_FALSE(GameObject::IsAlive(hc));
    EXPECT_FALSE(refC);
}

TEST_F(LifecycleTest, PauseReachesActiveComponents) {
    Make("A")->AddComponent<Journal>(&j);
    GameObject* off = Make("B");
    off->AddComponent<Journal>(&j);
    off->SetActive(false);
    Frames(1);
    j.clear();
    // The loss of focus is noted in the next frame, ahead of its updates, which still run. The
    // inactive B hears nothing of it.
    platform.LoseFocus();
    Frames(1);
    platform.GainFocus();
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"A.Pause", "A.Update", "A.LateUpdate", "A.Resume", "A.Update",
                                           "A.LateUpdate"}));
}

// Has no behaviour; it gives the lookups a type that no other object carries.
class Marker : public eng::Component {};

using LookupTest = EngineTest;

TEST_F(LookupTest, FindsObjectsByNameAndPathAndComponentsInChildren) {
    GameObject* page = Make("Page");
    GameObject* main = Make("MainPage", page);
    GameObject* level = Make("LevelPage", page);
    GameObject* button = Make("Button", level);
    button->AddComponent<Marker>();
    // Makes the button below it inactive as well, although the button's own switch stays on.
    level->SetActive(false);

    EXPECT_EQ(GameObject::Find("MainPage"), main);
    EXPECT_EQ(GameObject::Find("Page/MainPage"), main);
    // Find sees only active objects; paths from the scene and from a transform see all.
    EXPECT_EQ(GameObject::Find("LevelPage"), nullptr);
    EXPECT_EQ(GameObject::Find("Page/LevelPage/Button"), nullptr);
    EXPECT_EQ(engine.GetScene().FindByPath("Page/LevelPage/Button"), button);
    EXPECT_EQ(page->GetTransform()->Find("LevelPage/Button"), button->GetTransform());
    EXPECT_EQ(page->GetTransform()->Find("LevelPage/Nope"), nullptr);

    // Searches skip inactive objects unless asked with true to include them.
    EXPECT_EQ(page->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(page->GetComponentInChildren<Marker>(true), button->GetComponent<Marker>());
    EXPECT_EQ(page->GetComponentsInChildren<Marker>(true).size(), 1u);
    // The search upwards begins at the object itself, so its own transform is found before any
    // parent's.
    EXPECT_EQ(button->GetComponentInParent<Transform>(), button->GetTransform());
    EXPECT_EQ(engine.GetScene().FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(engine.GetScene().FindObjectOfType<Marker>(true), button->GetComponent<Marker>());
}

using TimeTest = EngineTest;

TEST_F(TimeTest, ScaledTimeFollowsTheScaleAndRealTimeDoesNot) {
    Frames(60);
    EXPECT_EQ(eng::Time::FrameCount(), 60);
    EXPECT_NEAR(eng::Time::GameTime(), 1.0f, 1e-4f);
    eng::Time::SetTimeScale(0.5f);
    Frames(60);
    // Half speed halves the game's step, from 1/60 to 1/120 of a second, and leaves the unscaled
    // one alone.
    EXPECT_NEAR(eng::Time::DeltaTime(), 1.0f / 120, 1e-6f);
    EXPECT_NEAR(eng::Time::UnscaledDeltaTime(), 1.0f / 60, 1e-6f);
    // One second at full speed plus 60 steps of 1/120 makes 1.5, while the real clock below
    // reaches 2.
    EXPECT_NEAR(eng::Time::GameTime(), 1.5f, 1e-4f);
    EXPECT_NEAR(eng::Time::RealtimeSinceStartup(), 2.0f, 1e-4f);
    // A negative scale is refused with a logged error, and the previous 0.5 stays in force.
    eng::Time::SetTimeScale(-1);
    EXPECT_EQ(eng::Time::TimeScale(), 0.5f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Time scale"));
    // A stall is capped for the game, not for real time.
    eng::Time::SetTimeScale(1);
    platform.AdvanceRealTime(5);
    Frames(1);
    // The stall of 5 seconds reaches the game as a step of one third of a second; the real clock
    // below counts it in full, plus the frame's own 1/60.
    EXPECT_NEAR(eng::Time::DeltaTime(), 1.0f / 3, 1e-4f);
    EXPECT_NEAR(eng::Time::RealtimeSinceStartup(), 2.0f + 5 + 1.0f / 60, 1e-3f);
    eng::Time::SetTimeScale(1);
}

using InputTest = EngineTest;

TEST_F(InputTest, ButtonEdgesLastOneFrameAndHeldLastsUntilRelease) {
    // The event waits in the platform until a frame runs, so each input step here is followed by
    // one.
    platform.Press(0, 10, 20);
    Frames(1);
    EXPECT_TRUE(eng::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(eng::Input::GetMouseButton(0));
    EXPECT_FALSE(eng::Input::GetMouseButtonDown(1));
    EXPECT_EQ(eng::Input::MousePosition(), (Vector3{10, 20, 0}));
    platform.Move(30, 40);
    Frames(1);
    // The edge is gone after one frame, while the button still counts as held.
    EXPECT_FALSE(eng::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(eng::Input::GetMouseButton(0));
    EXPECT_EQ(eng::Input::MousePosition(), (Vector3{30, 40, 0}));
    platform.Release(0, 30, 40);
    Frames(1);
    EXPECT_TRUE(eng::Input::GetMouseButtonUp(0));
    EXPECT_FALSE(eng::Input::GetMouseButton(0));
    Frames(1);
    EXPECT_FALSE(eng::Input::GetMouseButtonUp(0));
    EXPECT_FALSE(eng::Input::GetMouseButton(2));
    // Asking for a button that was not pressed, even number 7, gives false.
    EXPECT_FALSE(eng::Input::GetMouseButtonDown(7));

    // The platform's back button arrives as the Escape key, with an edge of one frame like a mouse
    // button's.
    platform.PressBack();
    Frames(1);
    EXPECT_TRUE(eng::Input::GetKeyDown(eng::KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(eng::Input::GetKeyDown(eng::KeyCode::Escape));
}

TEST_F(InputTest, TouchActsAsButtonZeroAndASecondFingerIsIgnoredWithMultiTouchOff) {
    using Phase = eng::TouchPoint::Phase;
    eng::Input::SetMultiTouchEnabled(false);
    platform.Touch(1, Phase::Began, 5, 6);
    Frames(1);
    EXPECT_TRUE(eng::Input::GetMouseButtonDown(0));
    EXPECT_EQ(eng::Input::MousePosition(), (Vector3{5, 6, 0}));
    // The second finger neither moves the pointer nor ends the press.
    platform.Touch(2, Phase::Began, 100, 100);
    Frames(1);
    EXPECT_FALSE(eng::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(eng::Input::GetMouseButton(0));
    EXPECT_EQ(eng::Input::MousePosition(), (Vector3{5, 6, 0}));
    // With multi-touch off no touches are counted, even though a finger is acting as the button.
    EXPECT_EQ(eng::Input::TouchCount(), 0);
    platform.Touch(2, Phase::Ended, 100, 100);
    // Both events fall into one frame: the second finger's lift must not end the press, and the
    // pointer must follow the first finger.
    platform.Touch(1, Phase::Moved, 7, 8);
    Frames(1);
    EXPECT_TRUE(eng::Input::GetMouseButton(0));
    EXPECT_FALSE(eng::Input::GetMouseButtonUp(0));
    EXPECT_EQ(eng::Input::MousePosition(), (Vector3{7, 8, 0}));
    // A finger held still between frames stays held.
    Frames(1);
    EXPECT_TRUE(eng::Input::GetMouseButton(0));
    platform.Touch(1, Phase::Ended, 7, 8);
    Frames(1);
    EXPECT_TRUE(eng::Input::GetMouseButtonUp(0));
    EXPECT_FALSE(eng::Input::GetMouseButton(0));

    // With multi-touch on, both fingers count and the press ends with the last.
    eng::Input::SetMultiTouchEnabled(true);
    platform.Touch(3, Phase::Began, 1, 1);
    platform.Touch(4, Phase::Began, 2, 2);
    Frames(1);
    EXPECT_EQ(eng::Input::TouchCount(), 2);
    // Two fingers landing in the same frame make one press.
    EXPECT_TRUE(eng::Input::GetMouseButtonDown(0));
    platform.Touch(3, Phase::Ended, 1, 1);
    Frames(1);
    // Finger 4 is still down, so lifting finger 3 does not release the button.
    EXPECT_FALSE(eng::Input::GetMouseButtonUp(0));
    platform.Touch(4, Phase::Ended, 2, 2);
    Frames(1);
    EXPECT_TRUE(eng::Input::GetMouseButtonUp(0));
    eng::Input::SetMultiTouchEnabled(false);
}

TEST_F(InputTest, ScreenComesFromTheBackend) {
    eng::ScreenInfo info;
    info.width = 1080;
    info.height = 1920;
    info.dpi = 420;
    // The area starts at 80 and is 1760 high, which leaves 80 of the 1920 free at the other end as
    // well.
    info.safeArea = {0, 80, 1080, 1760};
    platform.SetScreen(info);
    Frames(1);
    EXPECT_EQ(eng::Screen::Width(), 1080);
    EXPECT_EQ(eng::Screen::Height(), 1920);
    EXPECT_EQ(eng::Screen::Dpi(), 420);
    EXPECT_EQ(eng::Screen::SafeArea().y, 80);
}

namespace {
struct Counters {
    std::vector<int> values;
    int touches = 0;
};
// Writes into the scene's state while its object goes, as a component leaving a shared event does.
class TouchesStateOnDestroy : public eng::Component {
protected:
    // Works only while the scene's state is still there, so it depends on objects being torn down
    // before the state.
    void OnDestroy() override { ++GetGameObject()->GetScene().State<Counters>().touches; }
};
struct Journalled {
    std::vector<std::string>* out = nullptr;
    // Marks the moment the scene's state is destroyed. A state nobody has given a journal keeps a
    // null pointer and stays silent.
    ~Journalled() {
        if (out) out->push_back("state");
    }
};
class JournalsOnDestroy : public eng::Component {
public:
    // Has to be set before the object is destroyed, as OnDestroy uses it without a check.
    std::vector<std::string>* out = nullptr;

protected:
    void OnDestroy() override { out->push_back("object"); }
};
struct Holder {
    std::vector<int> values;
    std::shared_ptr<std::string> name;
};
// Globals that stand for a member of the active scene's Holder. The same name therefore reaches
// different data when another scene becomes active.
eng::SceneField<&Holder::values> heldValues;
eng::SceneField<&Holder::name> heldName;
}  // namespace

TEST(SceneState, EachSceneHasItsOwnAndANewSceneStartsClean) {
    eng::Scene first;
    heldValues.push_back(1);
    heldName = std::make_shared<std::string>("first");
    first.State<Counters>().values = {7};
    {
        // A second scene, active while it lives, sees none of the first one's state.
        eng::Scene second;
        EXPECT_TRUE(heldValues.empty());
        EXPECT_FALSE(heldName);
        EXPECT_TRUE(second.State<Counters>().values.empty());
        heldValues.push_back(2);
    }
    // Ending the second scene made the first one active again, and the 2 pushed meanwhile went to
    // the other scene's list.
    ASSERT_EQ(heldValues.size(), 1u);
    EXPECT_EQ(heldValues[0], 1);
    // Value gives the shared pointer itself, which the star then follows; the arrow below reaches
    // straight through to the string.
    EXPECT_EQ(*heldName.Value(), "first");
    EXPECT_EQ(heldName->size(), 5u);
    EXPECT_EQ(first.State<Counters>().values, std::vector<int>{7});
}

TEST(SceneState, TheStateOutlivesTheObjectsThatUseItWhenTheSceneGoes) {
    // Declared outside the block because the destructors that run at its end still write to it.
    std::vector<std::string> order;
    {
        eng::Scene scene;
        scene.CreateObject("Toucher")->AddComponent<TouchesStateOnDestroy>();
        scene.CreateObject("Journal")->AddComponent<JournalsOnDestroy>()->out = &order;
        scene.State<Journalled>().out = &order;
    }
    // The object's entry comes first: the state was still alive while OnDestroy ran. The other
    // object wrote to its counters during the same teardown.
    EXPECT_EQ(order, (std::vector<std::string>{"object", "state"}));
}

TEST(SceneState, WithoutASceneTheProgramHoldsOneStore) {
    // The fallback store is used only when no scene is active, so a scene left over from elsewhere
    // would spoil the test.
    ASSERT_EQ(eng::Scene::Active(), nullptr);
    // This store is not tied to a scene's life, so it is emptied before use and again at the end
    // to leave nothing for later tests.
    heldValues.clear();
    heldValues.push_back(3);
    // Two calls give the same address: the store is kept, not made anew for each request.
    EXPECT_EQ(&eng::SceneStates::Active(), &eng::SceneStates::Active());
    EXPECT_EQ(heldValues.size(), 1u);
    {
        eng::Scene scene;
        // A live scene hides the fallback store without touching it; the 3 is back once the scene
        // has gone.
        EXPECT_TRUE(heldValues.empty());
    }
    EXPECT_EQ(heldValues.size(), 1u);
    heldValues.clear();
}
