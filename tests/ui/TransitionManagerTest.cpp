/*
 * Checks the counted input lock and the curtain's two fades on the scene that ScreenTest builds.
 * TransitionStart and TransitionEnd return tasks that advance as frames run, so the tests start
 * one, wait and then look at the task, the panel and the lock.
 */
#include "ui/TransitionManager.h"

#include "ScreenFixture.h"
#include "engine/Tween.h"

namespace {
class TransitionTest : public uitest::ScreenTest {
protected:
    // Input needs both halves: an active event system and an inactive blocker.
    bool InputOn() const {
        return eventSystem->GetGameObject()->ActiveSelf() && !transition->boxCollider->ActiveSelf();
    }
};
}  // namespace

TEST_F(TransitionTest, TheLockIsCountedAndSurplusUnlocksStayAtZero) {
    transition->Lock();
    transition->Lock();
    transition->UnLock();
    EXPECT_TRUE(transition->isLock);
    EXPECT_EQ(transition->lockCount, 1);
    EXPECT_FALSE(InputOn());
    transition->UnLock();
    EXPECT_FALSE(transition->isLock);
    EXPECT_TRUE(InputOn());
    for (int i = 0; i < 3; ++i) transition->UnLock();
    EXPECT_EQ(transition->lockCount, 0);
    EXPECT_TRUE(InputOn());
    // One lock must be enough here. Had the three surplus unlocks taken the count to -3, it would
    // not be.
    transition->Lock();
    EXPECT_TRUE(transition->isLock);
}

TEST_F(TransitionTest, AFadeToBlackStartsClearEvenAfterAnAbandonedFade) {
    transition->TransitionStart();
    Wait(0.1f);
    // Stops the tween part-way, leaving the panel half dark for the next start.
    eng::Tweens::KillAll();
    float halfWay = transition->panel->color.a;
    EXPECT_GT(halfWay, 0.1f);
    EXPECT_LT(halfWay, 0.9f);
    eng::Task second = transition->TransitionStart();
    EXPECT_EQ(transition->panel->color.a, 0);
    EXPECT_EQ(transition->panel->color.r, 0);
    Wait(0.3f);
    EXPECT_TRUE(second.IsDone());
    EXPECT_FLOAT_EQ(transition->panel->color.a, 1);
}

TEST_F(TransitionTest, TheFadeFromBlackEndsInactiveAndUnlockedUnlessAnotherLockIsHeld) {
    transition->TransitionStart();
    Wait(0.3f);
    // Held on top of the transition's own lock, so it must outlast TransitionEnd.
    transition->Lock();
    eng::Task end = transition->TransitionEnd();
    EXPECT_FLOAT_EQ(transition->panel->color.a, 1);
    Wait(0.3f);
    EXPECT_TRUE(end.IsDone());
    EXPECT_FALSE(transition->panel->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(transition->isLock);
    transition->UnLock();
    EXPECT_TRUE(InputOn());
}
