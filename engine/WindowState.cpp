/*
 * Converts a window state between JSON and a struct. FromJson checks each value as it reads it and
 * stops at the first bad one with a message naming the key, so a caller gets a complete state or
 * none. ToJson writes the same five keys back.
 */
#include "engine/WindowState.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/JsonFile.h"

namespace eng {

Result<WindowState> WindowState::FromJson(const nlohmann::json& doc) {
    if (!doc.is_object()) return Fail("it is not a JSON object");
    WindowState state;
    // The reference member lets the loop, which copies each Part, still write straight into
    // `state`.
    struct Part {
        const char* key;
        int& value;
        int low, high;
    };
    for (Part part :
         {Part{"x", state.x, -kMaxOffset, kMaxOffset}, Part{"y", state.y, -kMaxOffset, kMaxOffset},
          Part{"width", state.width, kMinSide, kMaxSide}, Part{"height", state.height, kMinSide, kMaxSide}}) {
        auto it = doc.find(part.key);
        if (it == doc.end()) return Fail(std::string(part.key) + " is missing");
        std::optional<int64_t> v = JsonInt(*it, part.low, part.high);
        if (!v) {
            // The default error handler throws on invalid UTF-8; replacing bad bytes keeps a
            // damaged value reportable.
            std::string shown = it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
            return Fail(std::string(part.key) + " " + shown + " is not a whole number from " +
                        std::to_string(part.low) + " to " + std::to_string(part.high));
        }
        part.value = static_cast<int>(*v);
    }
    // Unlike the four numbers this key may be absent, which leaves false.
    if (auto it = doc.find("fullscreen"); it != doc.end()) {
        if (!it->is_boolean()) return Fail("fullscreen is not true or false");
        state.fullscreen = it->get<bool>();
    }
    return state;
}

nlohmann::json WindowState::ToJson() const {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"fullscreen", fullscreen}};
}

}  // namespace eng
