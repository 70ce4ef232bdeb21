#pragma once
// The desktop window's size, position and full-screen state, kept across starts in a JSON file of
// the data folder, and the request by which a second start asks the running copy to come forward.
#include <string>

#include "engine/Result.h"

struct SDL_Window;

namespace eng {

struct WindowPlacement {
    bool known = false;
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;

    // From the file `name` in the data folder; unknown when there is none, when it is damaged (said
    // once, then kept aside) or holds a state no window can have (said once), or when it lies off
    // every display.
    static WindowPlacement Load(const std::string& name);
    void Save(const std::string& name) const;

    // The windowed size and place of `window` now (a full-screen window keeps the last windowed
    // ones, which the caller tracks).
    static WindowPlacement Of(SDL_Window* window);
};

// The file a second start writes in the data folder, and the running copy looks for.
inline constexpr const char* kShowRequestFile = "show-window.request";
// Asks the copy of the game that holds the data folder to bring its window forward.
Status RequestShowWindow();
// True (once per request, which it removes) when another start asked for the window.
bool TakeShowRequest();

}  // namespace eng
