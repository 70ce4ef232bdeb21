#include "engine/platform/sdl/WindowPlacement.h"

#include <nlohmann/json.hpp>
#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/JsonFile.h"
#include "engine/Log.h"
#include "engine/WindowState.h"

namespace eng {
namespace {
std::string RequestPath() {
    return Application::PersistentDataPath() + "/" + kShowRequestFile;
}

// Whether a good part of the rectangle lies on one of the displays now attached.
bool OnSomeDisplay(int x, int y, int w, int h) {
    int n = SDL_GetNumVideoDisplays();
    for (int i = 0; i < n; ++i) {
        SDL_Rect d;
        if (SDL_GetDisplayBounds(i, &d) != 0) continue;
        int left = std::max(x, d.x), right = std::min(x + w, d.x + d.w);
        int top = std::max(y, d.y), bottom = std::min(y + h, d.y + d.h);
        // The title bar must be reachable: a strip of the window's top on the display.
        if (right - left >= std::min(w, 100) && bottom - top >= std::min(h, 40)) return true;
    }
    return false;
}
}  // namespace

WindowPlacement WindowPlacement::Load(const std::string& name) {
    WindowPlacement p;
    JsonFile file(name, "window placement");
    nlohmann::json doc = file.Read();
    // No file yet, or a damaged one that the read has already named: the first start's size.
    if (doc.empty()) return p;
    // A state no window can have would fail every start until the player found the file.
    Result<WindowState> state = WindowState::FromJson(doc);
    if (!state) {
        Log::Warning("The saved window state in " + file.Path() + " cannot be used (" + state.Error() +
                     "); the window opens at its default size");
        return p;
    }
    p.x = state->x;
    p.y = state->y;
    p.width = state->width;
    p.height = state->height;
    p.fullscreen = state->fullscreen;
    // A window last shown on a display that is gone opens centred on the one there is.
    p.known = OnSomeDisplay(p.x, p.y, p.width, p.height);
    if (!p.known)
        Log::Info("The saved window in " + file.Path() +
                  " lies off every display now; it opens centred at its default size");
    return p;
}

void WindowPlacement::Save(const std::string& name) const {
    if (!known) return;
    JsonFile(name, "window placement").Write(WindowState{x, y, width, height, fullscreen}.ToJson());
}

WindowPlacement WindowPlacement::Of(SDL_Window* window) {
    WindowPlacement p;
    if (!window) return p;
    SDL_GetWindowPosition(window, &p.x, &p.y);
    SDL_GetWindowSize(window, &p.width, &p.height);
    p.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    p.known = p.width > 0 && p.height > 0;
    return p;
}

Status RequestShowWindow() {
    // The request carries nothing: its presence is the whole message, so the running copy reads
    // no outside data.
    return Files::WriteAtomic(RequestPath(), "", Files::Folder::MustExist);
}

bool TakeShowRequest() {
    std::string path = RequestPath();
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    ::unlink(path.c_str());
    return true;
}

}  // namespace eng
