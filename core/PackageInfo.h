#pragma once
// The catalogue: the packages of the resource "level" and the daily packages of "dailylevel",
// loaded once at start-up, and the counts the screens show.
#include <memory>
#include <string>

#include "core/Level.h"

namespace zellora {

class PackageInfo {
public:
    // The packages of "level", in stream order.
    static inline PackageList PackageData;
    // The packages of "dailylevel"; element d serves day d + 1 of the month.
    static inline PackageList DailyPackageData;
    // The package the player chose last on the package page.
    static inline std::shared_ptr<Package> currentPackage;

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
