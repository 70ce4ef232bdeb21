/*
 * Runs tweens and sequences one engine frame at a time and compares what they write to transforms,
 * colours and plain variables with values worked out by hand. A typical test makes its objects,
 * starts a tween, steps the clock through Seconds or Frames, then reads the target. Many ask for a
 * linear ease, so that half the time means half the way. Handles are kept where a test later asks
 * whether the tween still runs, or ends it early through Kill or Complete. Tween ids, the playing
 * count and the time scale are reached through static calls, not through the fixture.
 */
#include "EngineFixture.h"
#include "engine/Time.h"
#include "engine/Tween.h"

using eng::Color;
using eng::Ease;
using eng::LoopType;
using eng::Tween;
using eng::Vector3;
namespace Tweens = eng::Tweens;

namespace {
// A component with a plain colour field, as sprites and texts have.
class Tint : public eng::Component {
public:
    // The yoyo test never sets a start colour: it counts on this one having alpha 1.
    Color color = Color::White();
};
}  // namespace

// Seconds rounds to the nearest whole frame, so 0.65 s gives 39 frames even if the float product
// falls just short of 39.
class TweenTest : public EngineTest {
protected:
    // Loops over cases call this once per case and expect movement from zero, so what one case
    // leaves behind cannot reach the next.
    eng::Transform* T(const char* name = "t") { return Make(name)->GetTransform(); }
    // Frames of 1/60 s.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(TweenTest, MoveReachesItsEndOnTimeAndCallsBackOnce) {
    eng::Transform* t = T();
    t->SetLocalPosition({1, 1, 1});
    int done = 0;
    Tween tw = Tweens::LocalMove(t, {3, 5, 1}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    // 15 frames are half of the 0.5 s, so x is half-way from 1 to 3 and y half-way from 1 to 5.
    Seconds(0.25f);
    EXPECT_NEAR(t->LocalPosition().x, 2, 1e-4f);
    EXPECT_NEAR(t->LocalPosition().y, 3, 1e-4f);
    EXPECT_TRUE(tw.IsActive());
    Seconds(0.25f);
    EXPECT_EQ(t->LocalPosition(), (Vector3{3, 5, 1}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tw.IsActive());
    // Running on past the end shows that the callback does not fire again and that nothing is left
    // playing.
    Seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, EasesShapeTheCurve) {
    // The result is held between low and high because the back eases are checked for the side of 0
    // or 1 they fall on, not for an exact value.
    struct Case {
        Ease ease;
        float overshoot;
        float at, low, high;
    };
    const Case cases[] = {
        {Ease::Linear, 1.70158f, 0.5f, 0.4999f, 0.5001f},
        // The default: quick start, slow end.
        {Ease::OutQuad, 1.70158f, 0.5f, 0.7499f, 0.7501f},
        // Goes past the end before settling.
        {Ease::OutBack, 1.70158f, 0.7f, 1.0001f, 1.2f},
        {Ease::OutBack, 2.0f, 0.7f, 1.05f, 1.3f},
        // Backs up below the start first.
        {Ease::InBack, 1.70158f, 0.2f, -0.2f, -0.0001f},
    };
    for (const Case& c : cases) {
        float v = Tweens::Evaluate(c.ease, c.at, c.overshoot);
        EXPECT_GE(v, c.low) << static_cast<int>(c.ease);
        EXPECT_LE(v, c.high) << static_cast<int>(c.ease);
        // Whatever the overshoot, a curve has to start at 0 and end at 1, or a tween would jump at
        // its start or miss its target.
        EXPECT_NEAR(Tweens::Evaluate(c.ease, 0, c.overshoot), 0, 1e-6f);
        EXPECT_NEAR(Tweens::Evaluate(c.ease, 1, c.overshoot), 1, 1e-5f);
    }
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    eng::Transform* t = T();
    // No ease is set here, so the default shapes the move: 1 - 0.5 * 0.5 = 0.75 of the way to 10
    // is 7.5.
    Tweens::LocalMoveX(t, 10, 1);
    Seconds(0.5f);
    EXPECT_NEAR(t->LocalPosition().x, 7.5f, 1e-3f);
}

TEST_F(TweenTest, SequencePartsStartAtTheirInsertTimesFromTheValuesThenCurrent) {
    // The toast: fade in and grow, drift up from 0.2 s, fade out from 1.0 s.
    eng::GameObject* o = Make("toast");
    auto* tint = o->AddComponent<Tint>();
    tint->color = {1, 1, 1, 0};
    eng::Transform* t = o->GetTransform();
    t->SetLocalScale({0, 0, 0});
    int done = 0;
    eng::Sequence seq = Tweens::NewSequence();
    // Both fades drive the same alpha. The second has to read its start value when its time comes,
    // where alpha is 1; read at creation it would be 0, and there would be nothing to fade out.
    seq.Insert(0, Tweens::Fade(tint, 1, 0.2f).SetEase(Ease::Linear))
        .Insert(0, Tweens::Scale(t, 1, 0.2f).SetEase(Ease::Linear))
        .Insert(0.2f, Tweens::LocalMoveY(t, 50, 1.3f).SetEase(Ease::Linear))
        .Insert(1.0f, Tweens::Fade(tint, 0, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { ++done; });
    // The length is the latest end of any part: the drift ends at 0.2 + 1.3 and the fade out at
    // 1.0 + 0.5, both 1.5.
    EXPECT_NEAR(seq.Duration(), 1.5f, 1e-5f);
    // Someone moves the toast before its drift starts: the drift starts from there.
    t->SetLocalPosition({0, 10, 0});
    // 0.1 s is half of the 0.2 s fade and growth, while the drift is still waiting and must leave
    // y alone.
    Seconds(0.1f);
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(t->LocalScale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(t->LocalPosition().y, 10, 1e-4f);
    Seconds(0.5f);
    // 0.6 s: faded in, drifting.
    EXPECT_NEAR(tint->color.a, 1, 1e-5f);
    // The drift covers the 40 units from 10 to 50 and has run 0.4 s of its 1.3 s, which gives
    // about 22.3.
    EXPECT_NEAR(t->LocalPosition().y, 10 + 40 * (0.4f / 1.3f), 1e-2f);
    Seconds(0.65f);
    // 1.25 s: half-way through the fade out, the earlier fade in does not fight it.
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-3f);
    EXPECT_EQ(done, 0);
    Seconds(0.25f);
    EXPECT_NEAR(tint->color.a, 0, 1e-5f);
    EXPECT_NEAR(t->LocalPosition().y, 50, 1e-4f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, AppendJoinAndCallbacksPlaceOnTheTimeLine) {
    eng::Transform* a = T("a");
    eng::Transform* b = T("b");
    std::vector<std::string> calls;
    eng::Sequence seq = Tweens::NewSequence();
    // Append starts a part at the current end and Join starts one beside the part just appended.
    // Both x moves fill 0 to 0.5 s, the interval reaches 0.75 s, where its callback sits, and the
    // y move ends at 1.25 s. The inserted callback falls inside that span and adds no length.
    seq.Append(Tweens::LocalMoveX(a, 1, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::LocalMoveX(b, 1, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { calls.push_back("after interval"); })
        .Append(Tweens::LocalMoveY(a, 1, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.1f, [&] { calls.push_back("early"); })
        .OnComplete([&] { calls.push_back("done"); });
    EXPECT_NEAR(seq.Duration(), 1.25f, 1e-5f);
    Seconds(0.5f);
    EXPECT_NEAR(a->LocalPosition().x, 1, 1e-5f);
    EXPECT_NEAR(b->LocalPosition().x, 1, 1e-5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"early"}));
    Seconds(0.5f);
    // At 1.0 s the y move, which began at 0.75 s, is half done.
    EXPECT_NEAR(a->LocalPosition().y, 0.5f, 1e-3f);
    Seconds(0.25f);
    // Calls come in time order, not in the order they were added: "early" was added after "after
    // interval" but runs first.
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "after interval", "done"}));
}

TEST_F(TweenTest, EndlessYoyoSequenceGoesForwardThenBackForever) {
    // The hint pulse: white to faint white and back, over and over.
    eng::GameObject* o = Make("cell");
    auto* tint = o->AddComponent<Tint>();
    eng::Sequence seq = Tweens::NewSequence();
    seq.Insert(0, Tweens::Color(tint, Color{1, 1, 1, 0.2f}, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1, LoopType::Yoyo);
    // Times count from the start of the sequence. Alpha falls by 0.8 in one 0.5 s loop and climbs
    // back in the next, so the pattern repeats after 1 s: 1.25 s reads 0.6 like 0.25 s.
    const struct {
        float at;
        float alpha;
    } expect[] = {{0.25f, 0.6f}, {0.5f, 0.2f}, {0.75f, 0.6f}, {1.0f, 1.0f}, {1.25f, 0.6f}, {1.5f, 0.2f}};
    float now = 0;
    for (const auto& e : expect) {
        Seconds(e.at - now);
        now = e.at;
        EXPECT_NEAR(tint->color.a, e.alpha, 1e-3f) << "at " << e.at;
    }
    // Another 60 loops do not end it; with -1 loops it takes a Kill.
    Seconds(30);
    EXPECT_TRUE(seq.IsActive());
    seq.Kill();
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, FiniteLoopsEndWhereTheirLastLoopEnds) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    // Yoyo loops end at the start value after an even count and at the target after an odd one;
    // restart loops end at the target.
    const Case cases[] = {{2, LoopType::Yoyo, 0}, {3, LoopType::Yoyo, 4}, {2, LoopType::Restart, 4}};
    for (const Case& c : cases) {
        eng::Transform* t = T();
        int done = 0;
        Tweens::LocalMoveX(t, 4, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++done;
        });
        Seconds(0.75f);
        // Second loop, half-way: back at 2 either way.
        EXPECT_NEAR(t->LocalPosition().x, 2, 1e-3f);
        // This brings the clock to 1.75 s, past even the three loops of 1.5 s. The callback
        // belongs to the whole tween, so it has run once and not once per loop.
        Seconds(1.0f);
        EXPECT_NEAR(t->LocalPosition().x, c.end, 1e-4f) << c.loops;
        EXPECT_EQ(done, 1);
    }
}

TEST_F(TweenTest, RestartLoopsOfASequenceReplayPartsAndCallbacksFromTheStart) {
    eng::Transform* t = T();
    int ticks = 0;
    eng::Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { ++ticks; })
        .SetLoops(3, LoopType::Restart);
    Seconds(0.75f);
    EXPECT_NEAR(t->LocalPosition().x, 1, 1e-3f);
    // The callback is due at 0.25 s and again at 0.75 s, and the frame that lands on the second
    // time already counts it.
    EXPECT_EQ(ticks, 2);
    Seconds(0.75f);
    EXPECT_NEAR(t->LocalPosition().x, 2, 1e-4f);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, CompleteByIdJumpsToTheEndWithoutCallbacks) {
    eng::Transform* piece = T("Root_0");
    eng::Transform* other = T("Root_1");
    int callbacks = 0;
    eng::Sequence fly = Tweens::NewSequence();
    fly.Insert(0, Tweens::LocalMove(piece, {4, 4, 0}, 0.2f))
        .Insert(0, Tweens::Scale(piece, 0.5f, 0.2f))
        .InsertCallback(0.1f, [&] { ++callbacks; })
        .SetId("Root_0")
        .OnComplete([&] { ++callbacks; });
    Tween keep = Tweens::LocalMoveX(other, 9, 1).SetId("Root_1").OnComplete([&] { ++callbacks; });
    // Two frames are well short of the callback at 0.1 s, so any call counted below could only
    // come from Complete.
    Frames(2);
    // The result is the number of tweens ended; asking again below gives 0, as the finished
    // sequence no longer answers to its id.
    EXPECT_EQ(Tweens::Complete("Root_0"), 1);
    EXPECT_EQ(piece->LocalPosition(), (Vector3{4, 4, 0}));
    EXPECT_EQ(piece->LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(fly.IsActive());
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(Tweens::Complete("Root_0"), 0);

    // Completing with callbacks, and kill with and without completing.
    Tweens::Complete("Root_1", true);
    EXPECT_EQ(callbacks, 1);
    // The completed tween left x at 9, so this one is at 4.5 half-way to 0, and a plain Kill
    // leaves it there.
    Tween a = Tweens::LocalMoveX(other, 0, 1).SetEase(Ease::Linear).OnComplete([&] { ++callbacks; });
    Seconds(0.5f);
    a.Kill();
    EXPECT_NEAR(other->LocalPosition().x, 4.5f, 1e-3f);
    EXPECT_EQ(callbacks, 1);
    Tween b = Tweens::LocalMoveX(other, -1, 1).OnComplete([&] { ++callbacks; }).SetId("b");
    // With true, Kill first jumps to the end value and runs the callback, all before another
    // frame.
    EXPECT_EQ(Tweens::Kill("b", true), 1);
    EXPECT_EQ(other->LocalPosition().x, -1);
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsQuietly) {
    eng::GameObject* o = Make("gone");
    auto* tint = o->AddComponent<Tint>();
    int callbacks = 0;
    // One tween targets the transform and the other a component of the same object, so both kinds
    // of target are covered.
    Tween move = Tweens::LocalMove(o->GetTransform(), {1, 1, 1}, 1).OnComplete([&] { ++callbacks; });
    eng::Sequence pulse = Tweens::NewSequence();
    pulse.Insert(0, Tweens::Fade(tint, 0, 0.5f)).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++callbacks;
    });
    Frames(3);
    eng::GameObject::Destroy(o);
    Frames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, TweensRunOnScaledTime) {
    eng::Transform* t = T();
    Tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear);
    // At scale 0 a whole second of frames adds no tween time; at scale 2 the next 15 frames count
    // as 0.5 s.
    eng::Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_EQ(t->LocalPosition().x, 0);
    eng::Time::SetTimeScale(2);
    Seconds(0.25f);
    EXPECT_NEAR(t->LocalPosition().x, 0.5f, 1e-3f);
    // The scale is set through a static call, so it is put back for whatever runs afterwards.
    eng::Time::SetTimeScale(1);
}

TEST_F(TweenTest, MisuseIsLoggedAndHarmless) {
    eng::Transform* t = T();
    Tween part = Tweens::LocalMoveX(t, 1, 1);
    eng::Sequence s1 = Tweens::NewSequence();
    eng::Sequence s2 = Tweens::NewSequence();
    s1.Append(part);
    // The part already belongs to s1, so s2 only logs a warning.
    s2.Append(part);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "one sequence only"));
    // A handle with no tween behind it must still allow chained calls.
    Tween dead;
    dead.SetEase(Ease::Linear).SetLoops(3).Kill();
    EXPECT_FALSE(dead.IsActive());
    Tweens::LocalMoveX(nullptr, 1, 1);
    // A duration below zero leaves x at its target after one frame.
    Tweens::LocalMoveX(t, 5, -1);
    Frames(1);
    EXPECT_EQ(t->LocalPosition().x, 5);
    // An empty sequence completes at once.
    int done = 0;
    Tweens::NewSequence().OnComplete([&] { ++done; });
    Frames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, GetterSetterTweensReachPropertiesOfAnyComponent) {
    eng::GameObject* o = Make("o");
    float value = 2;
    Vector3 v{0, 0, 0};
    Color c = Color::Black();
    // The first argument is the owner whose life the tween is tied to; the lambdas reach plain
    // locals it knows nothing about.
    Tweens::ToFloat(
        o, [&] { return value; }, [&](float x) { value = x; }, 4, 0.5f)
        .SetEase(Ease::Linear);
    Tweens::ToVector3(
        o, [&] { return v; }, [&](Vector3 x) { v = x; }, {1, 2, 3}, 0.5f)
        .SetEase(Ease::Linear);
    Tweens::ToColor(
        o, [&] { return c; }, [&](Color x) { c = x; }, Color::White(), 0.5f)
        .SetEase(Ease::Linear);
    Seconds(0.25f);
    EXPECT_NEAR(value, 3, 1e-3f);
    EXPECT_NEAR(v.z, 1.5f, 1e-3f);
    EXPECT_NEAR(c.g, 0.5f, 1e-3f);
    EXPECT_EQ(c.a, 1);
    // The owner's destruction stops them before they touch freed state.
    eng::GameObject::Destroy(o);
    // The value moves 2 / 30 per frame. 15 of its 30 frames are still to come, but only the first
    // of them reaches the setter.
    Seconds(0.5f);
    // One more frame ran before the end-of-frame destruction.
    EXPECT_NEAR(value, 3 + 2.0f / 30, 1e-3f);
    EXPECT_FALSE(Tweens::ToFloat(nullptr, nullptr, nullptr, 1, 1).IsActive());
}

TEST_F(TweenTest, CompletingAnEndlessTweenStopsAtTheEndOfItsCurrentLoop) {
    struct Case {
        LoopType type;
        float seconds;
        float end;
    };
    // Loop 0 runs forward to 2; a yoyo's loop 1 runs back to 0.
    const Case cases[] = {{LoopType::Restart, 0.25f, 2},
                          {LoopType::Restart, 0.75f, 2},
                          {LoopType::Yoyo, 0.25f, 2},
                          {LoopType::Yoyo, 0.75f, 0}};
    for (const Case& c : cases) {
        eng::Transform* t = T();
        eng::Sequence seq = Tweens::NewSequence();
        // x is driven by a sequence and y by a plain tween, so one run checks both. Only end
        // values are read, so the ease does not matter.
        seq.Append(Tweens::LocalMoveX(t, 2, 0.5f)).SetLoops(-1, c.type);
        Tween plain = Tweens::LocalMoveY(t, 2, 0.5f).SetLoops(-1, c.type);
        Seconds(c.seconds);
        seq.Complete();
        plain.Complete();
        EXPECT_NEAR(t->LocalPosition().x, c.end, 1e-5f) << c.seconds;
        EXPECT_NEAR(t->LocalPosition().y, c.end, 1e-5f) << c.seconds;
        EXPECT_FALSE(seq.IsActive());
        EXPECT_FALSE(plain.IsActive());
    }
}
