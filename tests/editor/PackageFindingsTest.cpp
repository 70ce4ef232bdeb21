#include "editor/solver/PackageFindings.h"

#include <gtest/gtest.h>

#include "SmallLevel.h"

namespace zellora {
namespace {

Package PackageOf(std::vector<Level> levels) {
    Package p;
    p.key = "pk";
    for (auto& l : levels) p.levels.push_back(std::make_shared<Level>(std::move(l)));
    return p;
}

std::vector<std::string> Texts(const Package& p) {
    std::vector<std::string> out;
    for (const auto& f : FindPackageProblems(p)) out.push_back(std::to_string(f.level) + ": " + f.text);
    return out;
}

// A 2 x 2 board: a pair in the left column and a single at the bottom right.
Level Corner(bool rotate = false) {
    return MakeLevel(2, 2, {{{0, 0}, {0, 1}}, {{1, 0}}}, rotate);
}

TEST(PackageFindingsTest, FindingsOfSmallPackages) {
    Level reordered = Corner();
    // Another tray order and other colours: still the tiling of the first level.
    reordered.blocks = {Corner().blocks[1], Corner().blocks[0]};
    Level wider = MakeLevel(3, 1, {{{0, 0}, {1, 0}}, {{2, 0}}});
    // A decoy pair laid elsewhere is still a pair; on a Rotate level a turned pair is one too.
    Level lookAlike = MakeLevel(2, 2, {{{0, 0}, {0, 1}}, {{1, 0}}, {{1, 0}, {1, 1}}}, false, 1);
    Level turnedDecoy = MakeLevel(3, 2, {{{0, 0}, {0, 1}}, {{1, 0}}, {{1, 0}, {2, 0}}}, true, 1);
    Level otherDecoy = MakeLevel(3, 2, {{{0, 0}, {0, 1}}, {{1, 0}}, {{1, 0}, {2, 0}}}, false, 1);
    struct Case {
        const char* name;
        std::vector<Level> levels;
        std::vector<std::string> findings;
    };
    std::vector<Case> cases = {
        {"clean", {Corner(), wider}, {}},
        {"one tiling twice", {Corner(), wider, Corner()}, {"2: the same tiling as level 0 (a player solves both alike)"}},
        {"in another tray order", {Corner(), reordered}, {"1: the same tiling as level 0 (a player solves both alike)"}},
        {"another mode", {Corner(), Corner(true)},
         {"1: a Rotate level in a package whose first level is Normal"}},
        {"decoy like a piece", {lookAlike}, {"0: decoy piece 2 has the shape of piece 0"}},
        {"decoy like a turned piece", {turnedDecoy}, {"0: decoy piece 2 has the shape of piece 0 (turned)"}},
        // Unturned, the lying pair differs from the standing one.
        {"decoy of its own shape", {otherDecoy}, {}},
    };
    for (auto& c : cases) EXPECT_EQ(Texts(PackageOf(c.levels)), c.findings) << c.name;
}

TEST(PackageFindingsTest, MissingAndBrokenLevelsAreNoFindings) {
    Package p = PackageOf({Corner()});
    p.levels.push_back(nullptr);
    Level broken = Corner();
    broken.width = 0;
    broken.isFake = true;
    broken.fakeCount = 7;
    p.levels.push_back(std::make_shared<Level>(broken));
    // Only the mode differs; nothing reads outside the broken level's lists.
    EXPECT_EQ(Texts(p), std::vector<std::string>{"2: a Fake level in a package whose first level is Normal"});
}

}  // namespace
}  // namespace zellora
