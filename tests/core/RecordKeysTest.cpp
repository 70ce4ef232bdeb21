/*
 * Checks the report of levels and packages whose progress would land in one file. Each case holds
 * a normal and a daily catalogue, mostly built by MakePackage, and the exact messages expected
 * from RecordKeyCollisions for the two together. The messages show how the file names arise: a
 * level's from its key followed directly by its stage, a package's from the name it is shown by,
 * which is its key when it has no name. The cases share no state apart from a few package objects
 * put in one catalogue on purpose.
 */
#include "core/RecordKeys.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zellora {
namespace {

// The key goes to the package and to each of its levels, and stages count from 0, so 12 levels
// give stages 0 to 11. Passing 0 levels leaves a package to be filled by hand.
std::shared_ptr<Package> MakePackage(const std::string& key, const std::string& name, int levels) {
    auto p = std::make_shared<Package>();
    p->key = key;
    p->name = name;
    for (int s = 0; s < levels; ++s) {
        auto l = std::make_shared<Level>();
        l->key = key;
        l->stage = s;
        p->levels.push_back(l);
    }
    return p;
}

// Each pair of levels or packages that would keep their progress in one file is named once, with
// both packages, the catalogue each comes from and, for levels, both levels.
TEST(RecordKeys, CollisionsNameBothPackagesAndLevels) {
    struct Case {
        const char* what;
        PackageList normal;
        PackageList daily;
        std::vector<std::string> expected;
    };
    // One Level object sits in two packages here, and the package itself is listed twice below.
    // Meeting the same object again must not count as a collision, although the file names are
    // equal.
    auto shared = MakePackage("pk", "", 3);
    auto sharedLevel = MakePackage("other", "", 0);
    sharedLevel->levels.push_back(shared->levels[0]);
    // Key and stage are joined with nothing between them: "pk1" with stage 10 and "pk11" with
    // stage 0 both give pk110.
    const std::vector<Case> cases = {
        {"pk1 level 12 and pk11 level 2",
         {MakePackage("pk1", "", 12), MakePackage("pk11", "", 2)},
         {},
         {"package \"pk1\" (normal) level 11 (stage 10) and package \"pk11\" (normal) level 1 (stage 0) keep "
          "their progress in one file, Level+Recordpk110.bin",
          "package \"pk1\" (normal) level 12 (stage 11) and package \"pk11\" (normal) level 2 (stage 1) keep "
          "their progress in one file, Level+Recordpk111.bin"}},
        {"across the catalogues",
         {MakePackage("a", "", 11)},
         {MakePackage("a1", "", 1)},
         {"package \"a\" (normal) level 11 (stage 10) and package \"a1\" (daily) level 1 (stage 0) keep "
          "their "
          "progress in one file, Level+Recorda10.bin"}},
        {"two packages shown by one name",
         {MakePackage("garden-a", "Garden", 1)},
         {MakePackage("garden-b", "Garden", 1)},
         {"package \"garden-a\" (normal) and package \"garden-b\" (daily) are both shown as \"Garden\" and "
          "keep "
          "their progress in one file, Package+RecordGarden.bin"}},
        {"a key equal to another's name",
         {MakePackage("x", "", 1), MakePackage("y", "x", 1)},
         {},
         {"package \"x\" (normal) and package \"y\" (normal) are both shown as \"x\" and keep their progress "
          "in "
          "one file, Package+Recordx.bin"}},
        {"three packages of one name: each against the first",
         {MakePackage("a", "Same", 1), MakePackage("b", "Same", 1)},
         {MakePackage("c", "Same", 1)},
         {"package \"a\" (normal) and package \"b\" (normal) are both shown as \"Same\" and keep their "
          "progress "
          "in one file, Package+RecordSame.bin",
          "package \"a\" (normal) and package \"c\" (daily) are both shown as \"Same\" and keep their "
          "progress "
          "in one file, Package+RecordSame.bin"}},
        {"no collision",
         {MakePackage("pk1", "", 9), MakePackage("pk2", "Two", 12)},
         {MakePackage("day1", "", 9)},
         {}},
        {"one package or level met twice is one record", {shared, shared, sharedLevel}, {}, {}},
        {"null entries", {nullptr, MakePackage("a", "", 1)}, {nullptr}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole vectors are compared, so the order and wording of the messages count too.
        EXPECT_EQ(RecordKeyCollisions({{"normal", &c.normal}, {"daily", &c.daily}}), c.expected);
    }
}

}  // namespace
}  // namespace zellora
