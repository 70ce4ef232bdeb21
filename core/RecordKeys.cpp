#include "core/RecordKeys.h"

#include <unordered_map>
#include <unordered_set>

namespace zellora {
namespace {

// Where a record key was first met.
struct Owner {
    const PackageSource* source = nullptr;
    const Package* package = nullptr;
    const void* object = nullptr;
    size_t position = 0;
};

std::string PackageName(const Owner& o) {
    std::string s = "package \"" + o.package->key + "\"";
    if (!o.source->name.empty()) s += " (" + o.source->name + ")";
    return s;
}

std::string LevelName(const Owner& o) {
    const Level& level = *static_cast<const Level*>(o.object);
    return PackageName(o) + " level " + std::to_string(o.position + 1) + " (stage " +
           std::to_string(level.stage) + ")";
}

}  // namespace

std::vector<std::string> RecordKeyCollisions(const std::vector<PackageSource>& sources) {
    std::vector<std::string> out;
    std::unordered_map<std::string, Owner> levels, packages;
    std::unordered_set<const Package*> seen;
    size_t levelCount = 0, packageCount = 0;
    for (const PackageSource& s : sources) {
        if (!s.packages) continue;
        packageCount += s.packages->size();
        for (const auto& p : *s.packages)
            if (p) levelCount += p->levels.size();
    }
    levels.reserve(levelCount);
    packages.reserve(packageCount);
    for (const PackageSource& s : sources) {
        if (!s.packages) continue;
        for (const auto& p : *s.packages) {
            // A package met again is one record, and its levels were looked at the first time.
            if (!p || !seen.insert(p.get()).second) continue;
            Owner pkg{&s, p.get(), p.get(), 0};
            auto [met, fresh] = packages.try_emplace(p->DisplayName(), pkg);
            if (!fresh) {
                out.push_back(PackageName(met->second) + " and " + PackageName(pkg) +
                              " are both shown as \"" + p->DisplayName() +
                              "\" and keep their progress in one file, Package+Record" + p->DisplayName() +
                              ".bin");
            }
            for (size_t i = 0; i < p->levels.size(); ++i) {
                const Level* level = p->levels[i].get();
                if (!level) continue;
                Owner here{&s, p.get(), level, i};
                auto [first, isNew] = levels.try_emplace(level->RecordKey(), here);
                if (isNew || first->second.object == level) continue;
                out.push_back(LevelName(first->second) + " and " + LevelName(here) +
                              " keep their progress in one file, Level+Record" + level->RecordKey() + ".bin");
            }
        }
    }
    return out;
}

}  // namespace zellora
