#pragma once
// The catalogue: the packages of the resource "level" and the daily packages of "dailylevel",
// loaded once at start-up, and the counts the screens show.
#include <memory>
#include <string>

#include "core/Level.h"
#include "engine/SceneState.h"

namespace zellora {

// The loaded catalogue and the player's choice, kept by the scene.
struct CatalogueState {
    // The packages of "level", in stream order.
    PackageList packages;
    // The packages of "dailylevel"; element d serves day d + 1 of the month.
    PackageList dailyPackages;
    // The package the player chose last on the package page.
    std::shared_ptr<Package> currentPackage;
};

class PackageInfo {
public:
    // The active scene's catalogue under its usual names.
    static inline eng::SceneField<&CatalogueState::packages> PackageData;
    static inline eng::SceneField<&CatalogueState::dailyPackages> DailyPackageData;
    static inline eng::SceneField<&CatalogueState::currentPackage> currentPackage;

    // Loads "level", then "dailylevel" (byte resources of the engine). A resource that is missing,
    // cannot be read or is not a list of Package leaves its list empty, with one error line.
    static void Init();

    // Position of the first level whose record is not cleared; the last position when all are
    // (-1 without levels).
    static int GetLastLevelIndex(Package& package);
    static int GetClearCount(Package& package);
    // Over PackageData only; daily packages are not counted.
    static int GetAllClearCount();
    static int GetAllLevelCount();

private:
    static void LoadBinary(const std::string& textName);
};

}  // namespace zellora
