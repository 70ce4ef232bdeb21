/*
 * Exercises a type that holds either a value or a failure message, following both through helpers
 * that return early on failure. The checks cover prefixes added on the way up, values that can
 * only be moved, the value-less status, and the short message that travels beside the full one.
 */
#include "engine/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

eng::Result<int> Half(int n) {
    if (n % 2 != 0) return eng::Fail(std::to_string(n) + " is odd");
    return n / 2;
}

// A failure passed on by a caller, with its own place in front.
eng::Result<int> Quarter(int n) {
    auto half = Half(n);
    // Passes on the message without a value. 7 fails here and gains the prefix; 6 gets past as 3
    // and fails in the second call, whose message is returned unprefixed.
    if (!half) return half.Failed("quarter: ");
    return Half(*half);
}

TEST(ResultTest, HoldsAValueOrAMessageAndPassesFailuresOn) {
    struct Case {
        int n;
        bool ok;
        int value;
        const char* error;
    };
    for (const Case& c :
         {Case{8, true, 2, ""}, Case{6, false, 0, "3 is odd"}, Case{7, false, 0, "quarter: 7 is odd"}}) {
        SCOPED_TRACE(c.n);
        eng::Result<int> r = Quarter(c.n);
        EXPECT_EQ(r.Ok(), c.ok);
        EXPECT_EQ(static_cast<bool>(r), c.ok);
        EXPECT_EQ(r.Error(), c.error);
        EXPECT_EQ(r.ValueOr(-1), c.ok ? c.value : -1);
    }
}

TEST(ResultTest, MovesValuesThatCannotBeCopied) {
    auto make = [](bool ok) -> eng::Result<std::unique_ptr<std::vector<int>>> {
        if (!ok) return eng::Fail("none made");
        return std::make_unique<std::vector<int>>(3, 7);
    };
    eng::Result<std::unique_ptr<std::vector<int>>> r = make(true);
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)->size(), 3u);
    // A unique_ptr cannot be copied, so the value has to be moved out of a result that is given
    // up.
    std::unique_ptr<std::vector<int>> taken = std::move(r).Value();
    EXPECT_EQ(taken->at(2), 7);
    EXPECT_EQ(make(false).Error(), "none made");
}

TEST(ResultTest, StringResultsTakeLiteralsAndStatusHasNoValue) {
    eng::Result<std::string> text = "plain";
    EXPECT_EQ(*text, "plain");
    EXPECT_EQ(text->size(), 5u);
    eng::Status ok = eng::Ok();
    EXPECT_TRUE(ok);
    EXPECT_EQ(ok.Error(), "");
    eng::Status failed = eng::Fail("the disk is full");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.Failed("save: ").message, "save: the disk is full");
}

// A failure's short form for the player travels with it when passed on, and falls back to the
// whole message when it has none.
TEST(ResultTest, TheBriefFormIsKeptWhenAFailureIsPassedOn) {
    eng::Status full = eng::Fail("cannot write /data/a.bin: No space left on device", "No space left on device");
    EXPECT_EQ(full.Brief(), "No space left on device");
    // The prefix goes on the full message only. A failure can also change type as it is passed on,
    // here from Status to Result<int> and below back again.
    eng::Result<int> passed = full.Failed("records: ");
    EXPECT_EQ(passed.Error(), "records: cannot write /data/a.bin: No space left on device");
    EXPECT_EQ(passed.Brief(), "No space left on device");
    eng::Status again = passed.Failed();
    EXPECT_EQ(again.Brief(), "No space left on device");
    eng::Status plain = eng::Fail("the disk is full");
    EXPECT_EQ(plain.Brief(), "the disk is full");
}

}  // namespace
