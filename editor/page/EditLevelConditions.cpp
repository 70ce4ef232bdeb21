#include "editor/page/EditLevelConditions.h"

#include <charconv>
#include <map>

namespace zellora {

GeneratorSettings EditLevelConditions::Settings() const {
    GeneratorSettings s;
    s.packageName = packageName;
    s.levelCount = levelCount;
    s.widthMin = widthMin;
    s.widthMax = widthMax;
    s.heightMin = heightMin;
    s.heightMax = heightMax;
    s.minBlockTile = minBlockTile;
    s.maxBlockTile = maxBlockTile;
    s.shapeMin = shapeMin;
    s.shapeMax = shapeMax;
    s.blockCount = blockCount;
    s.overlapBlockCount = overlapBlockCount;
    s.isFake = isFake;
    s.fakeCount = fakeCount;
    s.isRotate = isRotate;
    return s;
}

bool EditLevelConditions::Set(const std::string& field, const std::string& value, std::string& error) {
    const std::map<std::string, int32_t*> ints = {
        {"levelIndex", &levelIndex},     {"levelCount", &levelCount},     {"widthMin", &widthMin},
        {"widthMax", &widthMax},         {"heightMin", &heightMin},       {"heightMax", &heightMax},
        {"minBlockTile", &minBlockTile}, {"maxBlockTile", &maxBlockTile}, {"shapeMin", &shapeMin},
        {"shapeMax", &shapeMax},         {"blockCount", &blockCount},     {"fakeCount", &fakeCount},
        {"overlapBlockCount", &overlapBlockCount},
    };
    const std::map<std::string, bool*> flags = {
        {"isFake", &isFake}, {"isRotate", &isRotate}, {"isGetBoard", &isGetBoard}};
    const std::map<std::string, std::string*> texts = {
        {"packageName", &packageName}, {"PackageDisplayName", &PackageDisplayName}, {"PackageDesc", &PackageDesc}};
    if (auto it = ints.find(field); it != ints.end()) {
        int32_t v = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec != std::errc() || end != value.data() + value.size()) {
            error = field + " takes a whole number, not \"" + value + "\"";
            return false;
        }
        *it->second = v;
        return true;
    }
    if (auto it = flags.find(field); it != flags.end()) {
        if (value != "true" && value != "false") {
            error = field + " takes true or false, not \"" + value + "\"";
            return false;
        }
        *it->second = value == "true";
        return true;
    }
    if (auto it = texts.find(field); it != texts.end()) {
        if (field == "packageName" && !value.empty()) {
            if (std::string problem = PackageNameProblem(value); !problem.empty()) {
                error = problem;
                return false;
            }
        }
        *it->second = value;
        return true;
    }
    error = "no field \"" + field + "\" (levelIndex, packageName, levelCount, widthMin ... overlapBlockCount)";
    return false;
}

}  // namespace zellora
