/*
 * Turns the settings asset into two lists of package keys and keeps them in the active scene's
 * state. Instance loads on the first call, checking each list through ReadList, and hands out the
 * same held object until Unload resets it.
 */
#include "core/PackageNames.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneState.h"

namespace zellora {
namespace {

// The loaded asset, kept by the scene.
struct HeldPackageNames {
    std::unique_ptr<PackageNames> held;
};
std::unique_ptr<PackageNames>& Held() {
    return eng::ActiveState<HeldPackageNames>().held;
}

// A missing key leaves the list empty and still succeeds.
bool ReadList(const nlohmann::json& json, const char* name, std::vector<std::string>& out) {
    if (!json.contains(name)) return true;
    const auto& list = json[name];
    if (!list.is_array()) return false;
    for (const auto& e : list) {
        if (!e.is_string()) return false;
        out.push_back(e.get<std::string>());
    }
    return true;
}

}  // namespace

PackageNames& PackageNames::Instance() {
    auto& held = Held();
    if (held) return *held;
    // Held before the load is tried, so a failed load is not tried again on the next call.
    held = std::make_unique<PackageNames>();
    auto settings = eng::Resources::LoadSettings("PackageNames");
    if (!settings) return *held;
    const nlohmann::json& json = *settings;
    // Filled aside, so a bad second list does not leave the first one applied.
    PackageNames loaded;
    if (!json.is_object() || !ReadList(json, "packageNames", loaded.packageNames) ||
        !ReadList(json, "dailyPackageNames", loaded.dailyPackageNames)) {
        eng::Log::Error("PackageNames: the settings asset \"PackageNames\" is not two lists of strings");
        return *held;
    }
    *held = std::move(loaded);
    return *held;
}

void PackageNames::Unload() {
    Held().reset();
}

}  // namespace zellora
