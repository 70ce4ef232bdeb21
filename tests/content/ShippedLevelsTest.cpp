#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "editor/LevelCommands.h"
#include "editor/solver/LevelCheck.h"

namespace zellora {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(ZELLORA_SOURCE_DIR) / "content";

std::vector<std::string> PackageFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"normal", "daily"})
        for (const auto& e : fs::directory_iterator(kContent / folder / "Assets/LevelData/Level"))
            if (e.path().extension() == ".txt") files.push_back(e.path().string());
    return files;
}

PackageList Read(const char* folder) {
    PackageList packages;
    std::string error;
    EXPECT_TRUE(ReadPackageFolder((kContent / folder).string(), packages, error)) << error;
    return packages;
}

TEST(ShippedLevelsTest, EveryLevelPassesCheck) {
    std::ostringstream out, err;
    int status = RunCheck(PackageFiles(), CatalogueCodec{}, out, err);
    EXPECT_EQ(status, 0) << err.str() << out.str();
    EXPECT_NE(out.str().find(", 0 with problems"), std::string::npos) << out.str();
}

TEST(ShippedLevelsTest, PackagesOfEachModeWithNamesAndRisingDifficulty) {
    int normal = 0, fake = 0, rotate = 0;
    for (const auto& p : Read("normal")) {
        SCOPED_TRACE(p->key);
        EXPECT_FALSE(p->name.empty());
        EXPECT_FALSE(p->desc.empty());
        EXPECT_FALSE(p->isDaily);
        ASSERT_EQ(p->levels.size(), 20u);
        const Level& first = *p->levels.front();
        bool isFake = first.isFake, isRotate = first.isRotate;
        (isFake ? fake : isRotate ? rotate : normal)++;
        int64_t firstEffort = CheckLevel(first, 100).solve.nodes;
        for (size_t i = 1; i < p->levels.size(); ++i) {
            const Level& a = *p->levels[i - 1];
            const Level& b = *p->levels[i];
            EXPECT_EQ(b.isFake, isFake);
            EXPECT_EQ(b.isRotate, isRotate);
            EXPECT_GE(b.SolutionCount(), a.SolutionCount()) << "level " << i;
            EXPECT_GE(b.width * b.height, a.width * a.height) << "level " << i;
        }
        int64_t lastEffort = CheckLevel(*p->levels.back(), 100).solve.nodes;
        EXPECT_GT(lastEffort, firstEffort);
    }
    EXPECT_GE(normal, 6);
    EXPECT_GE(fake, 3);
    EXPECT_GE(rotate, 3);

    auto daily = Read("daily");
    EXPECT_EQ(daily.size(), 31u);
    for (const auto& p : daily) {
        EXPECT_FALSE(p->name.empty());
        EXPECT_EQ(p->levels.size(), 3u) << p->key;
    }
}

}  // namespace
}  // namespace zellora
