#include "core/RecordKeys.h"

#include <unordered_map>
#include <unordered_set>

namespace zellora {
namespace {

// Where a record key was first met.
struct Owner {
    const PackageSource* source = nullptr;
    const Package* package = nullptr;
    // Null for a level not decoded yet: none is met twice (such catalogues are decoded whole).
    const void* object = nullptr;
    size_t position = 0;
    int32_t stage = 0;
};

std::string PackageName(const Owner& o) {
    std::string s = "package \"" + o.package->key + "\"";
    if (!o.source->name.empty()) s += " (" + o.source->name + ")";
    return s;
}

std::string LevelName(const Owner& o) {
    return PackageName(o) + " level " + std::to_string(o.position + 1) + " (stage " +
           std::to_string(o.stage) + ")";
}

}  // namespace

std::vector<std::string> RecordKeyCollisions(const std::vector<PackageSource>& sources) {
    std::vector<std::string> out;
    std::unordered_map<std::string, Owner> levels, packages;
    std::unordered_set<const Package*> seen;
    size_t packageCount = 0;
    for (const PackageSource& s : sources)
        if (s.packages) packageCount += s.packages->size();
    packages.reserve(packageCount);
    // Two levels' records meet only when their keys are equal, or when one key is the other with
    // a start of a stage after it ("pk1" stage 12 and "pk11" stage 2): only the levels of such
    // keys are looked at one by one, not the 200,000 of a large catalogue.
    std::unordered_map<std::string_view, int> keyUses;
    auto use = [&](const std::string& key, int times) { keyUses[key] += times; };
    std::unordered_set<const Package*> counted;
    for (const PackageSource& s : sources) {
        if (!s.packages) continue;
        for (const auto& p : *s.packages) {
            if (!p || !counted.insert(p.get()).second) continue;
            if (const std::vector<LevelKeys>* runs = p->levels.PendingKeys()) {
                for (const LevelKeys& run : *runs) use(run.key, 1);
            } else {
                for (const auto& level : p->levels)
                    if (level) use(level->key, 1);
            }
        }
    }
    std::unordered_set<std::string_view> suspect;
    for (const auto& [key, uses] : keyUses) {
        if (uses > 1) suspect.insert(key);
        // A stage written in decimal, perhaps with a minus sign, may carry on any tail of digits.
        size_t at = key.size();
        while (at > 0 && key[at - 1] >= '0' && key[at - 1] <= '9') {
            --at;
            if (auto shorter = keyUses.find(key.substr(0, at)); shorter != keyUses.end()) {
                suspect.insert(key);
                suspect.insert(shorter->first);
            }
        }
        if (at > 0 && key[at - 1] == '-') {
            if (auto shorter = keyUses.find(key.substr(0, at - 1)); shorter != keyUses.end()) {
                suspect.insert(key);
                suspect.insert(shorter->first);
            }
        }
    }
    for (const PackageSource& s : sources) {
        if (!s.packages) continue;
        for (const auto& p : *s.packages) {
            // A package met again is one record, and its levels were looked at the first time.
            if (!p || !seen.insert(p.get()).second) continue;
            Owner pkg{&s, p.get(), p.get(), 0, 0};
            auto [met, fresh] = packages.try_emplace(p->DisplayName(), pkg);
            if (!fresh) {
                out.push_back(PackageName(met->second) + " and " + PackageName(pkg) +
                              " are both shown as \"" + p->DisplayName() +
                              "\" and keep their progress in one file, Package+Record" + p->DisplayName() +
                              ".bin");
            }
            auto meet = [&](const Owner& here, const std::string& recordKey) {
                auto [first, isNew] = levels.try_emplace(recordKey, here);
                if (isNew || (here.object && first->second.object == here.object)) return;
                out.push_back(LevelName(first->second) + " and " + LevelName(here) +
                              " keep their progress in one file, Level+Record" + recordKey + ".bin");
            };
            if (const std::vector<LevelKeys>* runs = p->levels.PendingKeys()) {
                size_t position = 0;
                for (const LevelKeys& run : *runs) {
                    if (!suspect.count(run.key)) {
                        position += run.count;
                        continue;
                    }
                    for (uint32_t k = 0; k < run.count; ++k, ++position) {
                        int32_t stage = run.firstStage + static_cast<int32_t>(k);
                        meet(Owner{&s, p.get(), nullptr, position, stage}, run.key + std::to_string(stage));
                    }
                }
                continue;
            }
            for (size_t i = 0; i < p->levels.size(); ++i) {
                const Level* level = p->levels[i].get();
                if (!level || !suspect.count(level->key)) continue;
                meet(Owner{&s, p.get(), level, i, level->stage}, level->RecordKey());
            }
        }
    }
    return out;
}

}  // namespace zellora
