/*
 * Lets the conditions be set by name from text: Set finds the field in one of three tables, for
 * numbers, flags and texts, checks the text and writes it through the table's pointer into this
 * object.
 */
#include "editor/page/EditLevelConditions.h"

#include <charconv>
#include <map>

namespace zellora {

GeneratorSettings EditLevelConditions::StartSettings() {
    GeneratorSettings s = EditorStartSettings();
    s.fakeCount = 1;
    return s;
}

eng::Status EditLevelConditions::Set(const std::string& field, const std::string& value) {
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
        {"seed", &seed},
    };
    const std::map<std::string, bool*> flags = {
        {"isFake", &s.isFake}, {"isRotate", &s.isRotate}, {"isGetBoard", &isGetBoard}, {"onlyUnique", &onlyUnique}};
    const std::map<std::string, std::string*> texts = {{"packageName", &s.packageName},
                                                       {"PackageDisplayName", &PackageDisplayName},
                                                       {"PackageDesc", &PackageDesc}};
    if (auto it = ints.find(field); it != ints.end()) {
        // Parsed into a local first, so a refused text leaves the field as it was. The whole text
        // must be used up: "12x" stops after 12 and is refused, as are an empty text, a leading
        // space and 3000000000, which is over 32 bits.
        int32_t v = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec != std::errc() || end != value.data() + value.size())
            return eng::Fail(field + " takes a whole number (32 bits), not \"" + value + "\"");
        *it->second = v;
        return {};
    }
    if (auto it = flags.find(field); it != flags.end()) {
        if (value != "true" && value != "false")
            return eng::Fail(field + " takes true or false, not \"" + value + "\"");
        *it->second = value == "true";
        return {};
    }
    if (auto it = texts.find(field); it != texts.end()) {
        // An empty package name is taken without the check; any other must pass PackageNameProblem
        // first.
        if (field == "packageName" && !value.empty()) {
            if (std::string problem = PackageNameProblem(value); !problem.empty()) return eng::Fail(problem);
        }
        *it->second = value;
        return {};
    }
    // The table of numbers has entries, so the list is no longer empty when the flags and texts
    // follow, and their names can each start with a comma.
    std::string known;
    for (const auto& [name, ignored] : ints) known += (known.empty() ? "" : ", ") + name;
    for (const auto& [name, ignored] : flags) known += ", " + name;
    for (const auto& [name, ignored] : texts) known += ", " + name;
    return eng::Fail("no field \"" + field + "\" (the fields: " + known + ")");
}

}  // namespace zellora
