#pragma once
// Package keys for normal and daily play, authored as the settings asset "PackageNames".
#include <string>
#include <vector>

namespace zellora {

class PackageNames {
public:
    std::vector<std::string> packageNames;
    std::vector<std::string> dailyPackageNames;

    // Loaded on first use in each scene; both lists empty when the asset is missing or unreadable (logged).
    static PackageNames& Instance();
    // Drops the loaded asset (tests).
    static void Unload();
};

}  // namespace zellora
