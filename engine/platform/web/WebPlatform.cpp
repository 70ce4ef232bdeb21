#include "engine/platform/web/WebPlatform.h"

#include <emscripten.h>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Input.h"

// The page's hooks are optional: a page without them still runs the game. Names are plain C:
// the page and these functions find each other by them.

EM_JS(void, zellora_js_first_frame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame(performance.now());
});

EM_JS(void, zellora_js_frame, (double milliseconds, int pointerHeld), {
    if (Module.onFrame) Module.onFrame(milliseconds, pointerHeld != 0);
});

// One character of the browser's languages joined by commas, or -1 past the end: plain numbers
// cross from the page, no strings to allocate.
EM_JS(int, zellora_js_language_char, (int index), {
    var list = navigator.languages || [navigator.language || ""];
    var text = list.join(",");
    return index < text.length ? text.charCodeAt(index) : -1;
});

EM_JS(void, zellora_js_start_failed, (int status), {
    if (Module.onStartFailed) Module.onStartFailed(status);
});

EM_JS(void, zellora_js_script_done, (int status, const char* message), {
    if (Module.onScriptDone) Module.onScriptDone(status, UTF8ToString(message));
});

// One copy to IndexedDB at a time; a write during a copy asks for one more after it, so the last
// write always reaches the storage.
EM_JS(void, zellora_js_sync, (), {
    if (Module.zelloraSyncing) {
        Module.zelloraSyncAgain = true;
        return;
    }
    Module.zelloraSyncing = true;
    FS.syncfs(false, function(error) {
        Module.zelloraSyncing = false;
        if (error) console.error("Zellora: the records could not be kept in the browser: " + error);
        if (Module.zelloraSyncAgain) {
            Module.zelloraSyncAgain = false;
            _zellora_js_sync_now();
        } else if (Module.onSynced) {
            Module.onSynced();
        }
    });
});

EM_JS(void, zellora_js_sync_when_left, (), {
    var sync = function() { _zellora_js_sync_now(); };
    window.addEventListener("pagehide", sync);
    document.addEventListener("visibilitychange", function() {
        if (document.visibilityState === "hidden") sync();
    });
});

// The copy above calls itself again through this.
extern "C" EMSCRIPTEN_KEEPALIVE void zellora_js_sync_now() {
    zellora_js_sync();
}

namespace eng {
namespace {

void LoopFrame(void* engine) {
    static_cast<Engine*>(engine)->Frame();
}

}  // namespace

void WebPlatform::PollInput(PlatformInput& out) {
    _frameStart = emscripten_get_now();
    _inner.PollInput(out);
}

void WebPlatform::Present(const media::DrawList& frame) {
    _inner.Present(frame);
    zellora_js_frame(emscripten_get_now() - _frameStart, Input::GetMouseButton(0) ? 1 : 0);
    if (!_presented) {
        _presented = true;
        zellora_js_first_frame();
    }
}

namespace web {

std::vector<std::string> Languages() {
    std::vector<std::string> out;
    std::string code;
    // Language tags are short ASCII; a page that claims more is cut.
    for (int i = 0; i < 1024; ++i) {
        int ch = zellora_js_language_char(i);
        if (ch < 0 || ch == ',') {
            if (!code.empty()) out.push_back(code);
            code.clear();
            if (ch < 0) break;
        } else if (ch < 128) {
            code.push_back(static_cast<char>(ch));
        }
    }
    return out;
}


void KeepDataFolder(const std::string& folder) {
    std::string prefix = folder + "/";
    Files::SetWriteListener([prefix](const std::string& path) {
        if (path.rfind(prefix, 0) == 0) zellora_js_sync();
    });
    zellora_js_sync_when_left();
}

void RunMainLoop(Engine& engine) {
    // 0 frames per second: the browser's animation frames set the pace.
    emscripten_set_main_loop_arg(LoopFrame, &engine, 0, 1);
    __builtin_unreachable();
}

void ScriptDone(int status, const std::string& message) {
    zellora_js_script_done(status, message.c_str());
}

void StartFailed(int status) {
    zellora_js_start_failed(status);
}

}  // namespace web
}  // namespace eng
