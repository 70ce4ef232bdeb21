#include "core/Level.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CatalogueStream.h"
#include "core/PackageInfo.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "persistence/SaveSystem.h"
#include "ui/UiFixture.h"

namespace zellora {
namespace {

std::shared_ptr<Package> MakePackage(const std::string& key, int levels) {
    auto p = std::make_shared<Package>();
    p->key = key;
    for (int s = 0; s < levels; ++s) {
        auto l = std::make_shared<Level>();
        l->key = key;
        l->stage = s;
        p->levels.push_back(l);
    }
    return p;
}

// The overall clear count finds the records from one listing of the data folder: it must count what
// every level's own record says, for keys that meet in one file, keys escaped or too long for a
// file name, records given by the catalogue and records held but not saved, and leave the levels
// without a record unloaded.
TEST(LevelRecords, TheClearCountFromTheFolderListingIsEveryLevelsOwn) {
    eng::Log::SetEcho(false);
    uitest::TempFolder data;
    eng::Application::SetPersistentDataPath(data.path);
    const std::string longKey(240, 'L');
    PackageList packages = {MakePackage("pk", 12), MakePackage("pk1", 3), MakePackage(longKey, 2),
                            MakePackage("a/b%25", 4), MakePackage("given", 2), MakePackage("held", 1),
                            MakePackage("held", 1), nullptr};
    Level::Record clear{true, false};
    Level::Record open{false, false};
    // pk stage 11 and pk1 stage 1 both keep theirs in "pk11".
    for (const char* key : {"pk0", "pk11", "a/b%253", "pk12", "nosuch7"}) ASSERT_TRUE(SaveSystem::Save(clear, key));
    ASSERT_TRUE(SaveSystem::Save(open, "pk5"));
    ASSERT_TRUE(SaveSystem::Save(clear, longKey + "1"));
    Package::Record packageRecord{true, false, false};
    ASSERT_TRUE(SaveSystem::Save(packageRecord, "pk0"));
    packages[4]->levels[1]->realRecord = std::make_shared<Level::Record>(clear);
    // Cleared in memory, its save failed: the other "held" level shares that record.
    packages[5]->levels[0]->record().isClear = true;

    PackageList saved = PackageInfo::PackageData;
    PackageInfo::PackageData = packages;
    int counted = PackageInfo::GetAllClearCount();
    EXPECT_EQ(packages[0]->levels[3]->realRecord, nullptr) << "a level without a file is not looked for";
    EXPECT_EQ(packages[1]->levels[0]->realRecord, nullptr);
    int own = 0;
    for (const auto& p : packages)
        if (p)
            for (const auto& level : p->levels) own += level->record().isClear ? 1 : 0;
    EXPECT_EQ(counted, own);
    // pk 0 and 11, pk1 1 and 2, the long key's 1, a/b%25 3, given 1 and both held.
    EXPECT_EQ(counted, 9);
    PackageInfo::PackageData = saved;
    eng::Log::SetEcho(true);
}

}  // namespace
}  // namespace zellora
