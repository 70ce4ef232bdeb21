/*
 * Holds one display switch in a static store, read from its JSON file on first use and written
 * back whenever it is set. The getter, the setter and Unload() all reach the store through
 * Loaded(), which reads again when the file's path has changed.
 */
#include "persistence/DisplayOptions.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/JsonFile.h"

namespace zellora {
namespace {
struct Store {
    bool loaded = false;
    std::string path;
    bool colourMarks = false;
};

const eng::JsonFile& File() {
    static const eng::JsonFile file("display-options.json", "display options");
    return file;
}

Store& Loaded() {
    static Store s;
    if (s.loaded && s.path == File().Path()) return s;
    s = Store{};
    s.loaded = true;
    s.path = File().Path();
    nlohmann::json doc = File().Read();
    // A missing or non-boolean value leaves the switch off.
    if (auto it = doc.find("colourMarks"); it != doc.end() && it->is_boolean())
        s.colourMarks = it->get<bool>();
    return s;
}
}  // namespace

bool DisplayOptions::ColourMarks() {
    return Loaded().colourMarks;
}

bool DisplayOptions::SetColourMarks(bool on) {
    Store& s = Loaded();
    s.colourMarks = on;
    return File().Write({{"colourMarks", on}});
}

void DisplayOptions::Unload() {
    Loaded() = Store{};
}

}  // namespace zellora
