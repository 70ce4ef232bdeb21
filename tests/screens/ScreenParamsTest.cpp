// Every screen's pair of parameter functions, and every popup's pair for the value it closes with:
// what one makes, the other reads back, and a value of any other shape is refused with a message
// naming the screen.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "screens/ClearPopup.h"
#include "screens/DailyPuzzlePopup.h"
#include "screens/HintFreePopup.h"
#include "screens/LevelPage.h"
#include "screens/MainPage.h"
#include "screens/PackagePage.h"
#include "screens/PausePopup.h"
#include "screens/PlayPage.h"
#include "screens/RewardAniPopup.h"
#include "screens/TutorialPopup.h"

namespace {

using zellora::Level;
using zellora::Package;

// The words for a boolean. It is used inside the readings below and is also passed whole to Reader
// as the wording of HintFreePopup's answer.
std::string Flag(bool b) {
    return b ? "true" : "false";
}

// The read value in words, or "refused: " and the message.
template <class Read, class Words>
std::function<std::string(const std::any&)> Reader(Read read, Words words) {
    // Both callables are captured by value because the returned function is stored in a Row and
    // runs after Reader has returned.
    return [read, words](const std::any& value) -> std::string {
        auto result = read(value);
        // The wording runs only on a successful read, so it may rely on whatever the reader
        // promises. On a refusal the message itself becomes the text, so one string comparison
        // covers both outcomes and a failing test prints the reason.
        return result ? words(*result) : "refused: " + result.Error();
    };
}

// One screen's expectations. The name must match the one its refusal messages start with, since
// Check builds the expected prefix from it.
struct Row {
    std::string screen;
    // The parameter types differ from screen to screen; hiding them behind a function from any to
    // string lets all the rows share one vector.
    std::function<std::string(const std::any&)> read;
    // Values made by the pair (and the shapes callers have always passed), each with its reading.
    std::vector<std::pair<std::any, std::string>> made;
    // Values the reader must refuse. Check reports a failure by its index here, so the order
    // serves only to find the culprit.
    std::vector<std::any> wrong;
};

// Runs each row through its reader: made values must give their exact words, wrong ones a refusal
// naming the row's screen.
void Check(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        for (const auto& [value, words] : row.made) EXPECT_EQ(row.read(value), words);
        // rfind with position 0 matches only at the very start, so the result is 0 for "refused:
        // MainPage: ..." and npos for a value that was accepted, such as "true", or for a message
        // naming another screen.
        for (size_t i = 0; i < row.wrong.size(); ++i)
            EXPECT_EQ(row.read(row.wrong[i]).rfind("refused: " + row.screen + ": ", 0), 0u)
                << "wrong shape " << i << " read as " << row.read(row.wrong[i]);
    }
}

TEST(ScreenParamsTest, EachPairReadsBackWhatItMakesAndRefusesEveryOtherShape) {
    auto package = std::make_shared<Package>();
    package->key = "normal03";
    auto level = std::make_shared<Level>();
    // The level carries the same key as its package, so the stage is what shows in the words that
    // the level came through: "normal03 level 5".
    level->key = "normal03";
    level->stage = 5;
    zellora::PlayRecords::ClearResult clear;
    clear.seconds = 12;
    clear.moves = 7;
    clear.newBestMoves = true;
    // The calendar cell keeps a pointer to its popup; any live popup will do.
    eng::Scene scene;
    // Only this component's address matters: the DailyDate row checks that the pointer read back
    // is the same one.
    eng::GameObject* calendarObject = scene.CreateObject("DailyPuzzlePopup");
    calendarObject->SetActive(false);
    auto* calendar = calendarObject->AddComponent<zellora::DailyPuzzlePopup>();
    // Allows for a null package because LevelPage accepts an empty value and reads it as no
    // package.
    auto name = [](const std::shared_ptr<Package>& p) { return p ? p->key : std::string("none"); };

    // std::any matches the exact type held, without conversions, hence near misses such as an
    // int64_t 2 where an int32_t is expected. An empty value is legal for LevelPage and
    // PackagePage, where it reads as "none", and is refused by the other rows.
    const std::vector<Row> rows = {
        {"PlayPage",
         Reader(zellora::PlayPage::ReadParam,
                [](const zellora::PlayPage::Param& p) {
                    // Dereferences both pointers unchecked. That holds only while ReadParam
                    // refuses a null package or a null level, which the last two wrong values
                    // require.
                    return p.package->key + " level " + std::to_string(p.level->stage);
                }),
         {{zellora::PlayPage::MakeParam(package, level), "normal03 level 5"}},
         {std::any(), std::any(int32_t{7}), std::vector<std::any>{package},
          std::vector<std::any>{level, package}, zellora::PlayPage::MakeParam(nullptr, level),
          zellora::PlayPage::MakeParam(package, nullptr)}},
        {"LevelPage",
         Reader(zellora::LevelPage::ReadParam, [&](const auto& p) { return name(p.package); }),
         {{zellora::LevelPage::MakeParam(package), "normal03"}, {std::any(), "none"}},
         {std::any(int32_t{0}), std::any(false), std::vector<std::any>{package}}},
        {"PackagePage",
         Reader(zellora::PackagePage::ReadParam,
                [](const auto& p) { return p.screen ? std::to_string(*p.screen) : "none"; }),
         {{zellora::PackagePage::MakeParam(2), "2"},
          {zellora::PackagePage::MakeParam(0), "0"},
          {std::any(), "none"}},
         {std::any(int64_t{2}), std::any(true), std::any(std::string("2"))}},
        {"MainPage",
         Reader(zellora::MainPage::ReadParam, [](const auto& p) { return Flag(p.isDaily); }),
         {{zellora::MainPage::MakeParam(true), "true"}, {zellora::MainPage::MakeParam(false), "false"}},
         {std::any(), std::any(int32_t{1}), std::vector<bool>{true}}},
        {"PausePopup",
         Reader(zellora::PausePopup::ReadParam,
                [](const auto& p) { return Flag(p.isRate) + " " + Flag(p.isDaily); }),
         {{zellora::PausePopup::MakeParam(true, false), "true false"},
          {zellora::PausePopup::MakeParam(false, true), "false true"}},
         {std::any(), std::vector<bool>{true}, std::vector<bool>{true, false, true},
          std::vector<std::any>{true, false}}},
        {"ClearPopup",
         Reader(zellora::ClearPopup::ReadParam,
                [](const auto& p) {
                    // The records are optional: stage 3 alone gives "3 no records", and with the
                    // result above it gives "3 7 moves new best".
                    return std::to_string(p.stage) + " " +
                           (p.records ? std::to_string(p.records->moves) + " moves" +
                                            (p.records->newBestMoves ? " new best" : "")
                                      : "no records");
                }),
         {{zellora::ClearPopup::MakeParam(3), "3 no records"},
          {zellora::ClearPopup::MakeParam(3, clear), "3 7 moves new best"},
          {std::vector<std::any>{std::any(int32_t{3}), std::any()}, "3 no records"}},
         {std::any(), std::any(int32_t{3}), std::vector<std::any>{std::any(int32_t{3})},
          std::vector<std::any>{std::any(int32_t{3}), std::any(int32_t{5})},
          std::vector<std::any>{std::any(int64_t{3}), std::any()}}},
        {"RewardAniPopup",
         Reader(zellora::RewardAniPopup::ReadParam,
                [](const auto& p) {
                    std::string words;
                    // Indexes amounts by the position in keys, so the two lists must be equally
                    // long; two keys with one amount is among the wrong values for that reason.
                    for (size_t i = 0; i < p.keys.size(); ++i)
                        words += p.keys[i] + " " + std::to_string(p.amounts[i]) + ";";
                    return words;
                }),
         {{zellora::RewardAniPopup::MakeParam({"hint"}, {3}), "hint 3;"},
          {zellora::RewardAniPopup::MakeParam({}, {}), ""}},
         {std::any(), std::vector<std::any>{std::vector<std::string>{"hint"}},
          zellora::RewardAniPopup::MakeParam({"hint", "hint"}, {3}),
          std::vector<std::any>{std::vector<std::string>{"hint"}, std::vector<int64_t>{3}}}},
        {"TutorialPopup",
         Reader(zellora::TutorialPopup::ReadParam, [](const auto& p) { return std::to_string(p.page); }),
         {{zellora::TutorialPopup::MakeParam(2), "2"}, {zellora::TutorialPopup::MakeParam(99), "99"}},
         {std::any(), std::any(true), std::any(int64_t{2})}},
        {"DailyDate",
         Reader(zellora::DailyDate::ReadData,
                [&](const auto& d) {
                    // The leading "true" means the very same popup came back. A day held as 9.0 is
                    // refused, as is a list without its day.
                    return Flag(d.popup == calendar) + " " + d.package->key + " " + std::to_string(d.day);
                }),
         {{zellora::DailyDate::MakeData(calendar, package, 9), "true normal03 9"}},
         {std::any(), zellora::DailyDate::MakeData(nullptr, package, 9),
          zellora::DailyDate::MakeData(calendar, nullptr, 9),
          std::vector<std::any>{std::any(calendar), std::any(package)},
          std::vector<std::any>{std::any(calendar), std::any(package), std::any(9.0)}}},
    };
    // Must run before this function returns, as some of the wordings hold references to its
    // locals.
    Check(rows);
}

TEST(ScreenParamsTest, EachAnswerPairReadsBackWhatItMakesAndRefusesEveryOtherShape) {
    using Pause = zellora::PausePopup::PAUSESTATE;
    using Clear = zellora::ClearPopup::CLEARSTATE;
    // Turns an enumerator into its number, so the expected strings also pin the enumerators'
    // values: reordering either enum fails the test.
    auto number = [](auto state) { return std::to_string(static_cast<int>(state)); };
    // The two state enums overlap in number (HOME is 2 for PausePopup and 0 for ClearPopup), so
    // each reader is also given the other popup's answer and a bare int32_t, and must refuse both
    // by type.
    const std::vector<Row> rows = {
        {"PausePopup",
         Reader(zellora::PausePopup::ReadAnswer, number),
         {{zellora::PausePopup::MakeAnswer(Pause::RETRY), "0"},
          {zellora::PausePopup::MakeAnswer(Pause::LEVEL), "1"},
          {zellora::PausePopup::MakeAnswer(Pause::HOME), "2"},
          {zellora::PausePopup::MakeAnswer(Pause::NONE), "3"}},
         {std::any(), std::any(int32_t{2}), zellora::ClearPopup::MakeAnswer(Clear::HOME)}},
        {"ClearPopup",
         Reader(zellora::ClearPopup::ReadAnswer, number),
         {{zellora::ClearPopup::MakeAnswer(Clear::HOME), "0"},
          {zellora::ClearPopup::MakeAnswer(Clear::NEXT), "1"},
          {zellora::ClearPopup::MakeAnswer(Clear::DAILY), "2"}},
         {std::any(), std::any(int32_t{1}), zellora::PausePopup::MakeAnswer(Pause::LEVEL)}},
        {"HintFreePopup",
         Reader(zellora::HintFreePopup::ReadAnswer, Flag),
         {{zellora::HintFreePopup::MakeAnswer(true), "true"},
          {zellora::HintFreePopup::MakeAnswer(false), "false"}},
         {std::any(), std::any(int32_t{1}), std::vector<bool>{true}}},
    };
    Check(rows);
}

}  // namespace
