#pragma once
// A desktop window's size, position and full-screen state as kept in its file between starts,
// read without the window system: what a saved state must be before any display is asked.
#include <nlohmann/json_fwd.hpp>

#include "engine/Result.h"

namespace eng {

struct WindowState {
    // The sides a window can have: smaller is no game window, and larger the window system refuses.
    static constexpr int kMinSide = 100;
    static constexpr int kMaxSide = 16384;
    // Positions past this lie off any display there is.
    static constexpr int kMaxOffset = 100000;

    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;

    // The state in `doc`, or why it cannot be used ("width 99999 is larger than any window").
    static Result<WindowState> FromJson(const nlohmann::json& doc);
    nlohmann::json ToJson() const;
};

}  // namespace eng
