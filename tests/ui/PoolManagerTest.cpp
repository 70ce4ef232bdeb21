/*
 * Checks the object pools, the prefab maker and the singleton lookup on an engine with a null
 * platform. Pool::Get hands out the first idle object of a named list, or makes one from the
 * template when none is idle; Pool::Return resets it and puts it back under the "Pools" object.
 * Lists and settings belong to the scene and are read at the first pool call, so settings and
 * templates have to be registered before that. A returned object stays in its list, which is why
 * the sizes count idle and in-use objects alike.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/platform/null/NullPlatform.h"
#include "ui/PoolManager.h"
#include "ui/PrefCreator.h"
#include "ui/Singleton.h"

using eng::GameObject;
using eng::Vector3;
using zellora::Pool;
using zellora::PoolManager;
using zellora::PoolObject;
using zellora::PoolState;

namespace {
// A minimal pooled component. Plain, next to it, does not derive from PoolObject, so a pool has to
// refuse a template that carries only that.
class Cell : public PoolObject {};
class Plain : public eng::Component {};

// Pools "Cell" and "Bare" (whose template has no pooled component) and "Ghost" (no template).
class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        eng::Log::SetEcho(false);
        // Registrations are static and outlive a test, so leftovers are dropped before this
        // fixture adds its own.
        eng::Resources::ClearRegistrations();
        eng::Resources::RegisterSettings("PoolManager", {{"items", {"Cell", "Bare", "Ghost"}}});
        // The lambda captures this to count its runs, one for each object made. It must not
        // outlive the fixture, and the destructor's ClearRegistrations sees to that.
        eng::Resources::RegisterTemplate("Prefab/Cell", [this] {
            GameObject* o = GameObject::Create("Cell");
            o->AddComponent<Cell>();
            // The PrefCreator test looks this child up to see that a copy comes with its children.
            GameObject::Create("Face", o->GetTransform());
            ++made;
            return o;
        });
        eng::Resources::RegisterTemplate("Prefab/Bare", [] {
            GameObject* o = GameObject::Create("Bare");
            o->AddComponent<Plain>();
            return o;
        });
    }
    ~PoolTest() override {
        eng::Resources::ClearRegistrations();
        eng::Log::SetEcho(true);
    }
    // Builds a parent that is moved, turned or scaled. Under a parent left at the origin, a kept
    // world position and a reset local one would look the same.
    GameObject* Parent(Vector3 pos, float angle, float scale) {
        GameObject* p = GameObject::Create("Parent");
        p->GetTransform()->SetLocalPosition(pos);
        p->GetTransform()->SetLocalEulerAngles({0, 0, angle});
        p->GetTransform()->SetLocalScale({scale, scale, scale});
        return p;
    }
    size_t PoolSize(const char* name) { return PoolManager::dic()[name].size(); }

    int made = 0;
    eng::LogCapture log;
    // The order of these members matters: engine is built from platform, so it comes after it and
    // is destroyed before it. Being declared first, log lives through the set-up and teardown of
    // both.
    eng::NullPlatform platform;
    eng::Engine engine{platform};
};
}  // namespace

TEST_F(PoolTest, TheFirstIdleObjectInListOrderIsReusedNotTheLongestIdle) {
    Pool::Create("Cell", 3);
    ASSERT_EQ(PoolSize("Cell"), 3u);
    auto& list = PoolManager::dic()["Cell"];
    Cell* a = dynamic_cast<Cell*>(list[0].Get());
    Cell* b = dynamic_cast<Cell*>(list[1].Get());
    EXPECT_EQ(Pool::Get<Cell>("Cell"), a);
    EXPECT_EQ(Pool::Get<Cell>("Cell"), b);
    // b goes back first and so has been idle longer, yet a is handed out because it stands first
    // in the list. With made still at 3, no Get has made an extra object.
    Pool::Return(b);
    Pool::Return(a);
    EXPECT_EQ(Pool::Get<Cell>("Cell"), a);
    EXPECT_EQ(made, 3);
}

TEST_F(PoolTest, GetMakesANewObjectOnlyWhenAllAreInUse) {
    Cell* first = Pool::Get<Cell>("Cell");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PoolSize("Cell"), 1u);
    Cell* second = Pool::Get<Cell>("Cell");
    EXPECT_NE(second, first);
    EXPECT_EQ(PoolSize("Cell"), 2u);
    Pool::Return(first);
    // One of the two objects is idle, so this Get takes it and the list stays at 2.
    EXPECT_EQ(Pool::Get<Cell>("Cell"), first);
    EXPECT_EQ(PoolSize("Cell"), 2u);
}

TEST_F(PoolTest, CreateMakesIdleInactiveObjectsUnderPools) {
    Pool::Create("Cell", 2);
    eng::Transform* pools = PoolManager::trans();
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(pools->GetGameObject()->Name(), "Pools");
    EXPECT_EQ(pools->Parent(), nullptr);
    for (auto& ref : PoolManager::dic()["Cell"]) {
        PoolObject* o = ref.Get();
        EXPECT_EQ(o->State(), PoolState::RETURN);
        EXPECT_FALSE(o->GetGameObject()->ActiveSelf());
        EXPECT_EQ(o->GetTransform()->Parent(), pools);
        EXPECT_EQ(o->GetTransform()->LocalPosition(), Vector3::Zero());
    }
}

TEST_F(PoolTest, GetWithoutParentLeavesTheObjectUnderPoolsButActiveAndInUse) {
    Cell* c = Pool::Get<Cell>("Cell");
    EXPECT_EQ(c->GetTransform()->Parent(), PoolManager::trans());
    EXPECT_TRUE(c->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(c->State(), PoolState::USE);
    EXPECT_EQ(c->GetTransform()->LocalScale(), Vector3::One());
}

TEST_F(PoolTest, ReturnResetsToPoolsOriginAndALaterGetKeepsThatWorldPlacement) {
    GameObject* board = Parent({4, 2, 0}, 90, 2);
    Cell* c = Pool::Get<Cell>("Cell", board->GetTransform());
    EXPECT_EQ(c->GetTransform()->Parent(), board->GetTransform());
    // A fresh object sits at the origin of "Pools" (the world origin) before it moves.
    EXPECT_NEAR(c->GetTransform()->Position().x, 0, 1e-4f);
    // Position and scale are both disturbed so that the resets can be seen. Return puts the
    // position back; the scale is checked only after the next Get.
    c->GetTransform()->SetLocalPosition({1, 1, 0});
    c->GetTransform()->SetLocalScale({3, 3, 3});
    Pool::Return(c);
    EXPECT_EQ(c->GetTransform()->Parent(), PoolManager::trans());
    EXPECT_EQ(c->GetTransform()->LocalPosition(), Vector3::Zero());
    EXPECT_FALSE(c->GetGameObject()->ActiveSelf());
    EXPECT_EQ(c->State(), PoolState::RETURN);

    GameObject* tray = Parent({-6, 0, 0}, 0, 0.5f);
    EXPECT_EQ(Pool::Get<Cell>("Cell", tray->GetTransform()), c);
    // World origin kept, so the local position is the parent's offset undone.
    Vector3 local = c->GetTransform()->LocalPosition();
    // The tray stands at x = -6 with scale 0.5, so world 0 is (0 - (-6)) / 0.5 = 12 in its space.
    // World scale is not kept in this way: the local scale is 1 whatever the parent's is.
    EXPECT_NEAR(local.x, 12, 1e-4f);
    EXPECT_NEAR(c->GetTransform()->Position().x, 0, 1e-4f);
    EXPECT_EQ(c->GetTransform()->LocalScale(), Vector3::One());
    // Returning an idle object leaves it idle.
    Pool::Return(c);
    Pool::Return(c);
    EXPECT_EQ(c->State(), PoolState::RETURN);
}

TEST_F(PoolTest, UnknownNamesAndMissingTemplatesFailWithALoggedErrorAndMakeNothing) {
    struct Case {
        const char* pool;
        const char* message;
    };
    const Case cases[] = {
        {"Nope", "Missing key \"Nope\""},
        {"Ghost", "Template \"Prefab/Ghost\" is missing"},
        {"Bare", "has no pooled component"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        log.Clear();
        // Counted anew for each case, because "Pools" may appear in one case and then stay.
        int objects = engine.GetScene().ObjectCount();
        EXPECT_EQ(Pool::Get<Cell>(c.pool), nullptr);
        Pool::Create(c.pool, 2);
        // The "Bare" template has already created its object by the time the missing component can
        // be noticed. The frame lets such an object go before the count.
        engine.RunFrames(1);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.message));
        // Only "Pools" may have appeared.
        EXPECT_LE(engine.GetScene().ObjectCount(), objects + 1);
    }
    // The name check comes before the count: a count of 0 fails too.
    log.Clear();
    Pool::Create("Nope", 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Missing key \"Nope\""));
    EXPECT_EQ(PoolSize("Ghost"), 0u);
}

TEST_F(PoolTest, AMissingSettingsAssetEndsEveryCallWithALoggedError) {
    // The scene has read no settings yet; without them every call fails.
    eng::Resources::ClearRegistrations();
    EXPECT_EQ(Pool::Get<Cell>("Cell"), nullptr);
    Pool::Return(nullptr);
    // Two errors mean that Return reports the missing settings as well, even with no object to
    // return.
    EXPECT_GE(log.Count(eng::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"PoolManager\" not found"));
}

TEST_F(PoolTest, ADestroyedPoolsObjectIsMadeAgainAndDestroyedMembersAreSkipped) {
    Cell* a = Pool::Get<Cell>("Cell");
    Pool::Return(a);
    // The idle cell sits under "Pools" and is destroyed along with it. That leaves a dead entry in
    // the list, which the next Get has to step over.
    GameObject::Destroy(PoolManager::trans()->GetGameObject());
    engine.RunFrames(1);
    // Asking for trans() does not bring "Pools" back; the next Get does.
    EXPECT_EQ(PoolManager::trans(), nullptr);
    Cell* b = Pool::Get<Cell>("Cell");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(PoolManager::trans(), nullptr);
    EXPECT_EQ(b->GetTransform()->Parent(), PoolManager::trans());
    // The destroyed one keeps its place in the list.
    EXPECT_EQ(PoolSize("Cell"), 2u);
}

TEST_F(PoolTest, PrefCreatorPlacesTheCopyAtTheParentsOrigin) {
    // Pool::Get with a parent keeps the world position, but here the local position is zero, so
    // the copy stands at (1, 2, 3) in the world. Its local scale of 1 becomes 4 there.
    GameObject* p = Parent({1, 2, 3}, 30, 4);
    GameObject* copy = zellora::PrefCreator::Create("Cell", p->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->Parent(), p->GetTransform());
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(copy->GetTransform()->LocalScale(), Vector3::One());
    EXPECT_EQ(copy->GetTransform()->Find("Face")->GetGameObject()->Name(), "Face");
    EXPECT_NE(zellora::PrefCreator::Create<Cell>("Cell"), nullptr);
    // The requested component has to be on the template: the one for "Cell" has no Plain, so the
    // result is null.
    EXPECT_EQ(zellora::PrefCreator::Create<Plain>("Cell"), nullptr);
    EXPECT_EQ(zellora::PrefCreator::Create("Ghost"), nullptr);
}

namespace {
// The class name is part of the singleton's error text, so renaming it changes the message
// expected below.
class Director : public zellora::Singleton<Director> {};
}  // namespace

TEST_F(PoolTest, SingletonFindsTheActiveComponentOnceAndLogsEachMiss) {
    EXPECT_EQ(Director::Instance(), nullptr);
    EXPECT_EQ(Director::Instance(), nullptr);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Director is Not Valid. Hierarchy Add Plz"));

    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Director>();
    hidden->SetActive(false);
    // The only candidate sits on an inactive object, so it is not found.
    EXPECT_EQ(Director::Instance(), nullptr);
    GameObject* shown = GameObject::Create("Shown");
    Director* d = shown->AddComponent<Director>();
    EXPECT_EQ(Director::Instance(), d);
    // Kept even when a better match appears.
    hidden->SetActive(true);
    EXPECT_EQ(Director::Instance(), d);
    // A destroyed instance is not handed out.
    GameObject::Destroy(shown);
    engine.RunFrames(1);
    // With the held instance gone the search starts over and finds the other director, active by
    // now.
    EXPECT_EQ(Director::Instance(), hidden->GetComponent<Director>());
}

TEST_F(PoolTest, AMalformedPoolListIsReportedAndItsGoodEntriesStillServe) {
    struct Case {
        const char* what;
        nlohmann::json settings;
        // Whether Get must still deliver a "Cell" with these settings.
        bool usable;
        const char* message;
    };
    // In the last case the number 7 is no template name, while the object with "name" set to
    // "Cell" serves as well as a plain string would. One bad entry therefore does not spoil the
    // list, unlike a missing list, which makes Get fail.
    const Case cases[] = {
        {"no list", {{"pools", {"Cell"}}}, false, "has no \"items\" list"},
        {"not a list", {{"items", "Cell"}}, false, "has no \"items\" list"},
        {"not an object", nlohmann::json::array({"Cell"}), false, "has no \"items\" list"},
        {"bad entries skipped",
         {{"items", {7, "", {{"name", "Cell"}}}}},
         true,
         "has no template name; skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // The settings are read once per scene: each case starts the scene's state afresh.
        engine.GetScene().States().Clear();
        eng::Resources::RegisterSettings("PoolManager", c.settings);
        Cell* got = Pool::Get<Cell>("Cell");
        EXPECT_EQ(got != nullptr, c.usable);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.message));
    }
}
