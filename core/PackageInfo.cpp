#include "core/PackageInfo.h"

#include <algorithm>

#include "core/CatalogueStream.h"
#include "core/RecordKeys.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "persistence/nrbf/Graph.h"

namespace zellora {

void PackageInfo::Init() {
    LoadBinary("level");
    LoadBinary("dailylevel");
    // Both catalogues keep their records in one data folder. The file names cannot change (stored
    // progress relies on them), so records that meet are said once here; in play they share one
    // record (Level::record).
    std::vector<std::string> collisions =
        RecordKeyCollisions({{"normal", &PackageData}, {"daily", &DailyPackageData}});
    constexpr size_t kShown = 10;
    for (size_t i = 0; i < std::min(collisions.size(), kShown); ++i)
        eng::Log::Error("Catalogue: " + collisions[i]);
    if (collisions.size() > kShown)
        eng::Log::Error("Catalogue: " + std::to_string(collisions.size() - kShown) +
                        " more levels or packages keep their progress in another's file");
}

void PackageInfo::LoadBinary(const std::string& textName) {
    PackageList* target = nullptr;
    if (textName == "level") target = &PackageData;
    if (textName == "dailylevel") target = &DailyPackageData;
    if (target == nullptr) {
        eng::Log::Error("PackageInfo: \"" + textName + "\" is not a catalogue resource");
        return;
    }
    target->clear();
    auto bytes = eng::Resources::LoadSharedBytes(textName);
    if (!bytes) return;
    eng::Result<PackageList> read = ReadCatalogueLazily(std::move(bytes));
    if (!read) {
        eng::Log::Error("PackageInfo: the catalogue resource \"" + textName + "\" cannot be read (" +
                        read.Error() + "); it holds no packages");
        return;
    }
    *target = std::move(read).Value();
    if (target == &DailyPackageData) {
        for (auto& p : DailyPackageData) p->isDaily = true;
    }
}

// Index of the first uncleared level, or of the last level when all are clear. With levels clear,
// clear, uncleared it gives 2; an empty package gives -1, so check before indexing.
int PackageInfo::GetLastLevelIndex(Package& package) {
    for (size_t i = 0; i < package.levels.size(); ++i) {
        if (package.levels[i] && !package.levels[i]->record().isClear) return static_cast<int>(i);
    }
    return static_cast<int>(package.levels.size()) - 1;
}

int PackageInfo::GetClearCount(Package& package) {
    int count = 0;
    for (auto& level : package.levels) {
        if (level && level->record().isClear) ++count;
    }
    return count;
}

int PackageInfo::GetAllClearCount() {
    LoadExistingLevelRecords(PackageData);
    int count = 0;
    for (auto& p : PackageData) {
        // A level without a record has none to show: it is not cleared. The levels of a package
        // not decoded yet have none (the records found above had theirs decoded).
        if (!p || !p->levels.Decoded()) continue;
        for (auto& level : p->levels)
            if (level && level->realRecord && level->realRecord->isClear) ++count;
    }
    return count;
}

int PackageInfo::GetAllLevelCount() {
    int count = 0;
    for (auto& p : PackageData) {
        if (p) count += static_cast<int>(p->levels.size());
    }
    return count;
}

}  // namespace zellora
