#pragma once
// The seam between the engine's frame loop and a backend (null for tests, SDL for the window).
// The loop asks the backend for input and real time once per frame and hands it the frame to draw;
// game code never talks to a backend directly.
#include <cstdint>
#include <string>
#include <vector>

namespace media {
class DrawList;
class TextMetrics;
struct AudioClip;
}  // namespace media

namespace eng {

struct TouchPoint {
    enum class Phase { Began, Moved, Stationary, Ended };
    int64_t id = 0;
    // Screen pixels, origin bottom-left.
    float x = 0;
    float y = 0;
    Phase phase = Phase::Began;
};

// The keys the game and the text fields read: Escape, the editing keys and the letters of the
// usual shortcuts (select all, copy, paste, cut, undo, redo).
enum class KeyCode : uint8_t {
    Escape,
    Backspace,
    Delete,
    Return,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    A,
    C,
    V,
    X,
    Y,
    Z,
    Space,
    R,
};
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::R) + 1;

// What the backend saw since the previous frame.
struct PlatformInput {
    // Screen pixels, origin bottom-left.
    float mouseX = 0;
    float mouseY = 0;
    bool mouseHeld[3] = {};
    bool mouseWentDown[3] = {};
    bool mouseWentUp[3] = {};
    std::vector<TouchPoint> touches;
    // Escape or the back key went down.
    bool backWentDown = false;
    // Keys that went down (auto-repeats included) and keys held, by KeyCode.
    bool keyWentDown[kKeyCodeCount] = {};
    bool keyHeld[kKeyCodeCount] = {};
    bool control = false;
    bool shift = false;
    // Text typed, UTF-8.
    std::string text;
    // Wheel steps, positive away from the user.
    float wheel = 0;

    // One press of a key as a keyboard reports it (down this frame, not held); Escape is the back key.
    void PressKey(KeyCode key, bool withControl = false, bool withShift = false) {
        if (key == KeyCode::Escape) {
            backWentDown = true;
            return;
        }
        keyWentDown[static_cast<int>(key)] = true;
        control = control || withControl;
        shift = shift || withShift;
    }
    bool quitRequested = false;
    bool focusLost = false;
    bool focusGained = false;
};

struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct ScreenInfo {
    int width = 540;
    int height = 960;
    float dpi = 160;
    // In screen pixels, origin bottom-left.
    ScreenRect safeArea{0, 0, 540, 960};
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // One-shot effect; several mix.
    virtual void PlayEffect(const media::AudioClip& clip, float volume) = 0;
    // The single music source; replaces what plays. The clip's samples may be read while it plays:
    // the clip stays alive until StopMusic or the next PlayMusic.
    virtual void PlayMusic(const media::AudioClip& clip, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual bool MusicPlaying() const = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    // Monotonic real seconds since the backend started.
    virtual double RealTime() = 0;
    virtual void PollInput(PlatformInput& out) = 0;
    virtual ScreenInfo Screen() const = 0;
    // Draws one finished frame. A null backend ignores it.
    virtual void Present(const media::DrawList& frame) = 0;
    // Whether the last Present put pixels on the screen; false when it skipped a frame equal to the
    // one shown, or when nothing is drawn at all.
    virtual bool PresentDrew() const { return false; }
    // Never null; a silent device when no audio is available.
    virtual AudioDevice& Audio() = 0;
    // Opens a URL with the desktop's opener (argument vector, never a shell).
    virtual bool OpenURL(const std::string& url) = 0;
    // Waits until the given real time (frame pacing); the null backend returns at once.
    virtual void WaitUntil(double realTime) = 0;
    // The measure of the fonts Present draws texts with; null where texts are not drawn with fonts
    // (layout then goes by estimate).
    virtual const media::TextMetrics* DrawnText() const { return nullptr; }
    // The desktop's clipboard as UTF-8 text. A backend without one keeps the text for the program's
    // own pastes, so copy and paste work the same headless.
    virtual std::string ClipboardText() { return _clipboard; }
    virtual void SetClipboardText(const std::string& text) { _clipboard = text; }

protected:
    std::string _clipboard;
};

}  // namespace eng
