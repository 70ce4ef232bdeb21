#include "editor/page/EditLevelConditions.h"

#include <charconv>
#include <map>

namespace zellora {

GeneratorSettings EditLevelConditions::StartSettings() {
    GeneratorSettings s = EditorStartSettings();
    s.fakeCount = 1;
    return s;
}

bool EditLevelConditions::Set(const std::string& field, const std::string& value, std::string& error) {
    GeneratorSettings& s = settings;
    const std::map<std::string, int32_t*> ints = {
        {"levelIndex", &levelIndex},
        {"levelCount", &s.levelCount},
        {"widthMin", &s.widthMin},
        {"widthMax", &s.widthMax},
        {"heightMin", &s.heightMin},
        {"heightMax", &s.heightMax},
        {"minBlockTile", &s.minBlockTile},
        {"maxBlockTile", &s.maxBlockTile},
        {"shapeMin", &s.shapeMin},
        {"shapeMax", &s.shapeMax},
        {"blockCount", &s.blockCount},
        {"fakeCount", &s.fakeCount},
        {"overlapBlockCount", &s.overlapBlockCount},
    };
    const std::map<std::string, bool*> flags = {
        {"isFake", &s.isFake}, {"isRotate", &s.isRotate}, {"isGetBoard", &isGetBoard}};
    const std::map<std::string, std::string*> texts = {{"packageName", &s.packageName},
                                                       {"PackageDisplayName", &PackageDisplayName},
                                                       {"PackageDesc", &PackageDesc}};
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
