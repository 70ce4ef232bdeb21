#include "endless/page/EndlessPlay.h"

#include <gtest/gtest.h>

#include "engine/Random.h"

namespace zellora {
namespace {

// The browser's preparer makes a level a seed at a time between frames; it must make the level a
// worker thread makes for the same draws, whether its slices finished the walk or Take did.
TEST(EndlessPreparerTest, SlicesMakeTheLevelsAWorkerThreadMakes) {
    EndlessKind kind{EndlessMode::Rotate, Difficulty::Expert};
    for (bool finishBySlices : {true, false}) {
        eng::Random::InitState(11);
        EndlessPreparer threaded(false);
        eng::Result<EndlessLevel> expected = threaded.Take(kind);
        ASSERT_TRUE(expected.Ok()) << expected.Error();

        eng::Random::InitState(11);
        EndlessPreparer sliced(true);
        sliced.Prepare(kind);
        EXPECT_FALSE(sliced.Ready(kind));
        int slices = 0;
        // Each slice tries at least one seed, so a walk ends within its seed limit.
        while (finishBySlices && !sliced.Ready(kind) && slices < kSeedWalk) {
            sliced.Slice(0);
            ++slices;
        }
        EXPECT_EQ(sliced.Ready(kind), finishBySlices);
        eng::Result<EndlessLevel> made = sliced.Take(kind);
        ASSERT_TRUE(made.Ok()) << made.Error();
        EXPECT_EQ(made->code, expected->code);
        EXPECT_EQ(LevelFingerprint(*made->level), LevelFingerprint(*expected->level));
        if (finishBySlices) {
            EXPECT_EQ(slices, made->seedsTried);
        }
    }
}

}  // namespace
}  // namespace zellora
