/*
 * Checks that the random source repeats for a seed, keeps to its ranges and can be saved and
 * restored, and that a log capture records lines by level. The generator and the log's echo are
 * state shared by the whole process, so tests seed the one and switch the other back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"

TEST(Random, SeededSequenceRepeatsAndIntegersStayInHalfOpenRange) {
    eng::Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is left out for integers: the values run from -3 to 3.
        int v = eng::Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        first.push_back(v);
    }
    eng::Random::InitState(7);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(first[i], eng::Random::Range(-3, 4));
    // An empty integer range returns its bound.
    EXPECT_EQ(eng::Random::Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = eng::Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        // Unlike the integer form, the float range may return its upper bound.
        ASSERT_LE(f, 2.0f);
    }
}

TEST(Log, CaptureSeesLinesWithTheirLevel) {
    eng::LogCapture capture;
    eng::Log::SetEcho(false);
    eng::Log::Error("Main is Not Valid. Hierarchy Add Plz");
    eng::Log::Info("hello");
    eng::Log::SetEcho(true);
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "Not Valid"));
    EXPECT_FALSE(capture.Contains(eng::LogLevel::Info, "Not Valid"));
    EXPECT_EQ(capture.Count(eng::LogLevel::Info), 1);
}

// A stream kept aside draws on where it stopped, whatever was drawn from the source meanwhile.
TEST(Random, ASavedStateDrawsOnAsIfNothingCameBetween) {
    eng::Random::InitState(11);
    std::vector<uint32_t> straight;
    for (int i = 0; i < 6; ++i) straight.push_back(eng::Random::Next());
    eng::Random::InitState(11);
    std::vector<uint32_t> sliced;
    for (int slice = 0; slice < 3; ++slice) {
        for (int i = 0; i < 2; ++i) sliced.push_back(eng::Random::Next());
        eng::Random::State kept = eng::Random::Save();
        // A different seed and an extra draw disturb the source between slices. Only the restore
        // lets three slices of two draws equal six draws in a row.
        eng::Random::InitState(99 + slice);
        eng::Random::Next();
        eng::Random::Restore(kept);
    }
    EXPECT_EQ(sliced, straight);
}
