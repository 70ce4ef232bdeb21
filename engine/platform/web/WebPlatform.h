#pragma once
// The browser backend. The SDL backend still draws, plays sound and reads the pointer, touch and
// keys inside the page's canvas; this layer holds what differs in a browser: the frame loop is
// handed to the browser (one frame per animation frame, no waiting), the data folder is kept in
// the browser's IndexedDB (copied there after every save and when the page is hidden or left),
// and the page hears of the first frame, of frame times and of a script's end.
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace eng {

class Engine;

class WebPlatform : public Platform {
public:
    // `inner` draws and reads input; it must outlive this object.
    explicit WebPlatform(Platform& inner) : _inner(inner) {}

    double RealTime() override { return _inner.RealTime(); }
    void PollInput(PlatformInput& out) override;
    ScreenInfo Screen() const override { return _inner.Screen(); }
    void Present(const media::DrawList& frame) override;
    bool PresentDrew() const override { return _inner.PresentDrew(); }
    AudioDevice& Audio() override { return _inner.Audio(); }
    bool OpenURL(const std::string& url) override { return _inner.OpenURL(url); }
    // The browser paces the frames; waiting here would only stall the page.
    void WaitUntil(double) override {}
    const media::TextMetrics* DrawnText() const override { return _inner.DrawnText(); }
    std::string ClipboardText() override { return _inner.ClipboardText(); }
    void SetClipboardText(const std::string& text) override { _inner.SetClipboardText(text); }

private:
    Platform& _inner;
    double _frameStart = 0;
    bool _presented = false;
};

namespace web {
// Keeps `folder` (already mounted on IndexedDB by the page) in the browser's storage: copied there
// after every file the game writes, and when the page is hidden or left.
void KeepDataFolder(const std::string& folder);
// From now on the browser runs engine.Frame() once per animation frame. Does not return: the
// caller's locals stay alive for the rest of the page's life.
[[noreturn]] void RunMainLoop(Engine& engine);
// Tells the page that a script ended: status 0 when every step passed, and the last message.
void ScriptDone(int status, const std::string& message);
// Tells the page that the game ended before its frame loop with this exit status (a bad option, a
// script that is not there); what it printed on stderr says why.
void StartFailed(int status);
// The browser's languages in the player's order of preference ("fr-CH", "fr", "en").
std::vector<std::string> Languages();
}  // namespace web

}  // namespace eng
