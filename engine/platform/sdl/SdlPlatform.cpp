/*
 * Puts the engine's platform interface on SDL2: one window with a renderer, its input events,
 * audio, clipboard, links and PNG screenshots. Create runs Init, which brings up video, window,
 * renderer, text and canvas in that order, and the destructor takes them down in reverse. A frame
 * loop then calls PollInput, which turns queued events into per-poll flags and lasting held state,
 * and Present, which draws a frame only if it differs from the last shown one or a redraw is
 * pending. Size changes pass through UpdateOutputSize, whose _view and window-to-output scale
 * serve both drawing and pointer positions. Screenshots are read back after drawing and before the
 * frame is shown, encoded in memory and then written to disk.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SuspendClock.h"
#include "engine/media/DrawList.h"
#include "engine/platform/sdl/QuietStderr.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlCanvas.h"
#include "engine/platform/sdl/SdlText.h"
#include "engine/platform/sdl/WindowPlacement.h"

namespace eng {

namespace {
// A silent stand-in when audio is switched off in the options.
class NoAudio : public AudioDevice {
public:
    void PlayEffect(const media::AudioClip&, float) override {}
    // Nothing is played, but the flag goes up so that MusicPlaying answers true from here until
    // StopMusic.
    void PlayMusic(const media::AudioClip&, float, bool) override { _playing = true; }
    void StopMusic() override { _playing = false; }
    bool MusicPlaying() const override { return _playing; }

private:
    bool _playing = false;
};

// The engine's key for an SDL key, or -1 for keys the engine does not report.
int KeyIndex(SDL_Keycode key) {
    // These are key codes, not scan codes, so letters follow the keyboard layout: SDLK_z is the
    // key that types z, wherever it sits.
    switch (key) {
        case SDLK_BACKSPACE:
            return static_cast<int>(KeyCode::Backspace);
        case SDLK_DELETE:
            return static_cast<int>(KeyCode::Delete);
        case SDLK_RETURN:
        // The keypad's Enter shares an index with Return, so releasing either one clears the held
        // state of both.
        case SDLK_KP_ENTER:
            return static_cast<int>(KeyCode::Return);
        case SDLK_TAB:
            return static_cast<int>(KeyCode::Tab);
        case SDLK_SPACE:
            return static_cast<int>(KeyCode::Space);
        case SDLK_r:
            return static_cast<int>(KeyCode::R);
        case SDLK_LEFT:
            return static_cast<int>(KeyCode::LeftArrow);
        case SDLK_RIGHT:
            return static_cast<int>(KeyCode::RightArrow);
        case SDLK_UP:
            return static_cast<int>(KeyCode::UpArrow);
        case SDLK_DOWN:
            return static_cast<int>(KeyCode::DownArrow);
        case SDLK_HOME:
            return static_cast<int>(KeyCode::Home);
        case SDLK_END:
            return static_cast<int>(KeyCode::End);
        case SDLK_a:
            return static_cast<int>(KeyCode::A);
        case SDLK_c:
            return static_cast<int>(KeyCode::C);
        case SDLK_v:
            return static_cast<int>(KeyCode::V);
        case SDLK_x:
            return static_cast<int>(KeyCode::X);
        case SDLK_y:
            return static_cast<int>(KeyCode::Y);
        case SDLK_z:
            return static_cast<int>(KeyCode::Z);
        default:
            return -1;
    }
}

// The engine's order differs from SDL's, which numbers left 1, middle 2 and right 3. Results 0 to
// 2 index the three-element button arrays directly; side buttons give -1 and must be dropped
// before indexing.
int ButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

// Tries the full output width first and falls back to the full height when that is too tall. For
// an output of 1000 x 1000 and an aspect of 9:16, the height would be 1778, so it becomes 1000
// with a width of 563, placed at x = 218, y = 0.
Letterbox Letterbox::Fit(int outputWidth, int outputHeight, int aspectWidth, int aspectHeight) {
    Letterbox box;
    // A size of zero or less would divide by zero or give an empty area, so the default 1 x 1 box
    // is returned instead.
    if (outputWidth <= 0 || outputHeight <= 0 || aspectWidth <= 0 || aspectHeight <= 0) return box;
    const double aspect = static_cast<double>(aspectWidth) / aspectHeight;
    int w = outputWidth, h = static_cast<int>(std::lround(outputWidth / aspect));
    if (h > outputHeight) {
        h = outputHeight;
        w = static_cast<int>(std::lround(outputHeight * aspect));
    }
    // Rounding can reach 0 for extreme aspects: 100 x 100 at 1000:1 gives a height of 0, which is
    // raised to 1 so the area is never empty.
    box.width = std::clamp(w, 1, outputWidth);
    box.height = std::clamp(h, 1, outputHeight);
    box.x = (outputWidth - box.width) / 2;
    box.y = (outputHeight - box.height) / 2;
    return box;
}

Result<std::unique_ptr<SdlPlatform>> SdlPlatform::Create(const SdlPlatformOptions& options) {
    // The constructor is private, so std::make_unique cannot reach it. When Init fails, the
    // pointer destroys the half-built object, which is why the destructor tests each handle before
    // releasing it.
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    if (Status started = platform->Init(options); !started) return started.Failed();
    return platform;
}

Status SdlPlatform::Init(const SdlPlatformOptions& options) {
    // Works on its own copy, because the size, placement file and full-screen choice are adjusted
    // below and read again later.
    _options = options;
    if (_options.width <= 0 || _options.height <= 0) {
        Log::Warning("Window: size " + std::to_string(_options.width) + " x " +
                     std::to_string(_options.height) + " is not usable, 540 x 960 is used");
        _options.width = 540;
        _options.height = 960;
    }
    // SDL picks its drivers while it starts, so these must be set before SDL_Init. The last
    // argument replaces a value already in the environment.
    if (_options.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // DPI awareness has to be settled before video starts; a later call would not affect the
    // running video system.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // Android's back button arrives as a key instead of quitting the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    bool started = false;
    {
        // The braces limit this object's life to the SDL_Init call, so it is gone before a failure
        // is reported.
        QuietStderr quiet;
        started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    }
    if (!started) {
        return Fail(std::string("no window can be opened: video could not start: ") + SDL_GetError() +
                    " (try --headless)");
    }
    // Tells the destructor that SDL_Quit is due. It is set before the next check, so a refused
    // driver is still shut down.
    _sdlStarted = true;
    // Asked for a window, a run that would show nothing on any screen (and so run unseen for ever)
    // is refused.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        !_options.headless && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        return Fail("no display; use --headless");
    }
    // The zero point of RealTime. Times passed to WaitUntil count from here as well.
    _startSeconds = eng::SecondsCountingSuspend();

    int w = _options.width, h = _options.height;
    SDL_Rect usable;
    if (!_options.headless && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Leave room for the title bar and keep the aspect.
        float fit = std::min({1.0f, usable.w * 0.95f / w, usable.h * 0.9f / h});
        // The factor is capped at 1, so a window is shrunk but never enlarged. With 1366 x 768
        // usable, a 540 x 960 window gets min(1, 2.40, 0.72) = 0.72 and becomes 388 x 691. The
        // lower bound of 1 keeps the size valid on a tiny desktop.
        w = std::max(1, static_cast<int>(w * fit));
        h = std::max(1, static_cast<int>(h * fit));
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    // Clearing the name turns off both the load below and the save in the destructor, so a
    // headless run leaves the player's placement untouched.
    if (_options.headless) _options.placementFile.clear();
    // Where the player left the window last time, when that is still on a display.
    if (!_options.placementFile.empty()) {
        WindowPlacement last = WindowPlacement::Load(_options.placementFile);
        if (last.known) {
            x = last.x;
            y = last.y;
            // The kept position applies even when a size was asked for; only the kept size gives
            // way.
            if (!_options.sizeGiven) {
                w = last.width;
                h = last.height;
            }
            // A kept full-screen state can switch the option on but not off: a caller that asks
            // for full screen gets it whatever the file says.
            if (last.fullscreen) _options.fullscreen = true;
        }
    }
    if (_options.fullscreen && !_options.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(_options.title.c_str(), x, y, w, h, flags);
    if (_window == nullptr) {
        return Fail(std::string("no window can be opened: ") + SDL_GetError() + " (try --headless)");
    }
    _fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // SDL_WINDOWPOS_CENTERED is a marker and not a coordinate, so it must not end up in the saved
    // placement. NoteWindowed then replaces the 0 with the real position, unless the window starts
    // in full screen.
    _windowedX = x == SDL_WINDOWPOS_CENTERED ? 0 : x;
    _windowedY = y == SDL_WINDOWPOS_CENTERED ? 0 : y;
    _windowedWidth = w;
    _windowedHeight = h;
    NoteWindowed();
    SDL_SetWindowMinimumSize(_window, 180, 320);
    bool software = _options.headless || _options.softwareRenderer;
    if (!software) {
        // Vsync is requested only here; the software fallback below is created without it.
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (_options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        _renderer = SDL_CreateRenderer(_window, -1, rflags);
        if (_renderer == nullptr)
            Log::Warning(std::string("Window: no accelerated renderer (") + SDL_GetError() +
                         "), software is used");
    }
    // Reached with no renderer in two cases: software was chosen, or the accelerated one failed.
    // Either way a failure here ends Init.
    if (_renderer == nullptr) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (_renderer == nullptr) {
        return Fail(std::string("no window can be opened: no renderer: ") + SDL_GetError() +
                    " (try --headless)");
    }
    // The text object comes first because the canvas is built with a reference to it.
    _text = std::make_unique<SdlText>(_options.fontDir);
    _canvas = std::make_unique<SdlCanvas>(_renderer, *_text);
    if (_options.audio) _audio = std::make_unique<SdlAudio>();
    // Needs both the window and the renderer. Until it runs, _view is the 1 x 1 default and no
    // pointer position could be converted.
    UpdateOutputSize();
    return {};
}

void SdlPlatform::NoteWindowed() {
    // While in full screen the window covers the display, and noting that size would lose the one
    // to return to. The window's own report is checked too, since it may be full screen when
    // _fullscreen does not say so.
    if (_window == nullptr || _fullscreen) return;
    WindowPlacement now = WindowPlacement::Of(_window);
    if (!now.known || now.fullscreen) return;
    _windowedX = now.x;
    _windowedY = now.y;
    _windowedWidth = now.width;
    _windowedHeight = now.height;
}

SdlPlatform::~SdlPlatform() {
    // The window must still exist here, since NoteWindowed asks it for its place. After a
    // full-screen session the earlier windowed values are saved together with the full-screen
    // flag.
    if (_window != nullptr && !_options.placementFile.empty()) {
        NoteWindowed();
        WindowPlacement kept{true, _windowedX, _windowedY, _windowedWidth, _windowedHeight, _fullscreen};
        kept.Save(_options.placementFile);
    }
    // The canvas was built on the renderer and the text, so it goes before both. The renderer in
    // turn goes before its window, and SDL_Quit comes last.
    _audio.reset();
    _canvas.reset();
    _text.reset();
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_window != nullptr) SDL_DestroyWindow(_window);
    if (_sdlStarted) SDL_Quit();
}

void SdlPlatform::UpdateOutputSize() {
    // A new size makes the shown picture stale even when the next draw list equals the last one.
    _redraw = true;
    SDL_GetWindowSize(_window, &_windowWidth, &_windowHeight);
    // The output can have more pixels than the window has points, for example 1080 x 1920 for a
    // 540 x 960 window. If the renderer cannot tell, one pixel per point is assumed.
    if (SDL_GetRendererOutputSize(_renderer, &_outputWidth, &_outputHeight) != 0) {
        _outputWidth = _windowWidth;
        _outputHeight = _windowHeight;
    }
    // The game lays its pages out for the window's own shape: the whole output is drawn on.
    _view = Letterbox::Fit(_outputWidth, _outputHeight, _outputWidth, _outputHeight);
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(_window);
    // When the display is unknown or reports no density, _dpi keeps its previous value, which is
    // 160 at the start.
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        float pixelsPerPoint = _windowWidth > 0 ? static_cast<float>(_outputWidth) / _windowWidth : 1.0f;
        _dpi = ddpi * pixelsPerPoint;
    }
}

// Counts a suspend too: the game's date runs on this time, and a night with the lid closed must
// bring the morning.
double SdlPlatform::RealTime() {
    return eng::SecondsCountingSuspend() - _startSeconds;
}

// Scales points to output pixels, then lets _view flip the vertical axis. With a 540 x 960 window
// and a 1080 x 1920 output, the point (100, 50) becomes (200, 100) from the top and so (200, 1820)
// from the bottom.
void SdlPlatform::ToScreen(float windowX, float windowY, float& x, float& y) const {
    float px = _windowWidth > 0 ? static_cast<float>(_outputWidth) / _windowWidth : 1.0f;
    float py = _windowHeight > 0 ? static_cast<float>(_outputHeight) / _windowHeight : 1.0f;
    _view.ToScreen(windowX * px, windowY * py, x, y);
}

// Flags for presses, releases, text, wheel and focus cover just the events since the previous
// call, so a second call within a frame would wipe them before the game reads them. Held buttons,
// held keys, the pointer and touches live in members and are copied out at the end.
void SdlPlatform::PollInput(PlatformInput& out) {
    for (int i = 0; i < 3; ++i) {
        out.mouseWentDown[i] = false;
        out.mouseWentUp[i] = false;
    }
    out.backWentDown = false;
    for (bool& k : out.keyWentDown) k = false;
    out.text.clear();
    out.wheel = 0;
    out.quitRequested = false;
    out.focusLost = false;
    out.focusGained = false;
    // An ended touch was handed out by the previous call, so it is dropped now and its end is
    // reported once. The others count as stationary until an event of this call says otherwise.
    for (auto it = _touches.begin(); it != _touches.end();) {
        if (it->second.phase == TouchPoint::Phase::Ended) {
            it = _touches.erase(it);
        } else {
            it->second.phase = TouchPoint::Phase::Stationary;
            ++it;
        }
    }
    // A second start asked for this window: a look at one file twice a second.
    if (_options.answerShowRequests && !_options.headless && RealTime() >= _nextShowCheck) {
        // The next check is timed from now, so a long pause leads to one check and not a burst of
        // missed ones. The member starts at 0, so the first poll checks at once.
        _nextShowCheck = RealTime() + 0.5;
        if (TakeShowRequest()) {
            SDL_RestoreWindow(_window);
            SDL_RaiseWindow(_window);
            _redraw = true;
        }
    }
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                out.quitRequested = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                out.focusLost = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                out.focusGained = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.focusLost = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.focusGained = true;
                // Must run as the event is met: pointer events later in the queue are converted
                // with the new size.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED)
                    UpdateOutputSize();
                if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    NoteWindowed();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    _redraw = true;
                break;
            case SDL_KEYDOWN: {
                // Editing keys repeat while held, as text fields expect.
                if (int k = KeyIndex(e.key.keysym.sym); k >= 0) {
                    out.keyWentDown[k] = true;
                    _keyHeld[k] = true;
                }
                // Repeats stop here, so holding Escape gives one back press and holding F11
                // toggles full screen once.
                if (e.key.repeat != 0) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    out.backWentDown = true;
                if (e.key.keysym.sym == SDLK_F11) SetFullscreen(!_fullscreen);
                break;
            }
            case SDL_KEYUP:
                if (int k = KeyIndex(e.key.keysym.sym); k >= 0) _keyHeld[k] = false;
                break;
            case SDL_TEXTINPUT:
                // Several text events can arrive in one poll; they are joined in the order typed.
                // SDL delivers UTF-8, so one character may take several bytes.
                out.text += e.text.text;
                break;
            case SDL_MOUSEWHEEL:
                out.wheel += e.wheel.preciseY;
                break;
            case SDL_MOUSEMOTION:
                ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), _mouseX, _mouseY);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // The position is taken from the click itself, so a press is placed correctly even
                // without a motion event before it.
                ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), _mouseX, _mouseY);
                int b = ButtonIndex(e.button.button);
                if (b < 0) break;
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                if (down)
                    out.mouseWentDown[b] = true;
                else
                    out.mouseWentUp[b] = true;
                // A press and release within one poll set both went-down and went-up while held
                // ends as false, so a quick click is seen only through those two flags.
                _mouseHeld[b] = down;
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Indexing creates the entry at a finger's first event and finds the same one for
                // later events, as the id stays the same while the finger is down.
                TouchPoint& t = _touches[static_cast<int64_t>(e.tfinger.fingerId)];
                t.id = static_cast<int64_t>(e.tfinger.fingerId);
                // SDL gives finger positions as fractions of the window, so they are first turned
                // into window points: 0.5 across a width of 540 is 270.
                ToScreen(e.tfinger.x * _windowWidth, e.tfinger.y * _windowHeight, t.x, t.y);
                if (e.type == SDL_FINGERDOWN)
                    t.phase = TouchPoint::Phase::Began;
                else if (e.type == SDL_FINGERUP)
                    t.phase = TouchPoint::Phase::Ended;
                // A touch that began this frame stays Began even when it also moved.
                else if (t.phase != TouchPoint::Phase::Began)
                    t.phase = TouchPoint::Phase::Moved;
                break;
            }
            default:
                break;
        }
    }
    out.mouseX = _mouseX;
    out.mouseY = _mouseY;
    for (int i = 0; i < 3; ++i) out.mouseHeld[i] = _mouseHeld[i];
    for (int k = 0; k < kKeyCodeCount; ++k) out.keyHeld[k] = _keyHeld[k];
    // Read after the queue is empty, so the modifiers are those that hold at the end of this poll.
    SDL_Keymod mods = SDL_GetModState();
    out.control = (mods & KMOD_CTRL) != 0;
    out.shift = (mods & KMOD_SHIFT) != 0;
    out.touches.clear();
    // The map is ordered by id, so the list comes out in id order and not in the order of
    // touching.
    for (const auto& [id, t] : _touches) out.touches.push_back(t);
}

ScreenInfo SdlPlatform::Screen() const {
    ScreenInfo info;
    info.width = _view.width;
    info.height = _view.height;
    info.dpi = _dpi;
    // The safe area is the whole drawing area: no edge is set aside.
    info.safeArea = {0, 0, static_cast<float>(_view.width), static_cast<float>(_view.height)};
    return info;
}

void SdlPlatform::DrawFrame(const media::DrawList& frame) {
    // Nothing of an earlier frame shows where this one draws nothing.
    SDL_RenderSetViewport(_renderer, nullptr);
    // SDL_RenderClear fills the target with the current draw colour, so the opaque black has to be
    // set first.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    _canvas->Draw(frame, _view.x, _view.y, _view.width, _view.height);
}

// Call it between drawing and SDL_RenderPresent, since SDL leaves the back buffer's content
// undefined after presenting. An empty image means failure.
media::Image SdlPlatform::ReadViewport() {
    media::Image image(_view.width, _view.height);
    SDL_Rect rect{_view.x, _view.y, _view.width, _view.height};
    // The last argument is the length of a row in bytes: four bytes per RGBA pixel, with no
    // padding between rows.
    if (SDL_RenderReadPixels(_renderer, &rect, SDL_PIXELFORMAT_RGBA32, image.Data(), _view.width * 4) != 0) {
        Log::Error(std::string("Screenshot: the frame could not be read: ") + SDL_GetError());
        return media::Image();
    }
    return image;
}

void SdlPlatform::Present(const media::DrawList& frame) {
    _drew = false;
    // Skipping also leaves out SDL_RenderPresent, so the window keeps its picture. A waiting
    // screenshot forces a draw even for an unchanged frame, because there must be fresh pixels to
    // read.
    if (!_redraw && _screenshotPath.empty() && frame.SameAs(_shown)) return;
    _drew = true;
    _redraw = false;
    _shown = frame;
    DrawFrame(frame);
    if (!_screenshotPath.empty()) {
        media::Image shot = ReadViewport();
        Status saved = shot.Empty() ? Fail("the frame could not be read") : SavePng(shot, _screenshotPath);
        _screenshotError = saved.Error();
        _screenshotSaved = saved.Ok();
        if (_screenshotSaved) Log::Info("Screenshot saved to " + _screenshotPath);
        // Cleared after success and failure alike, so one request covers one frame and a failed
        // save is not repeated at every frame.
        _screenshotPath.clear();
    }
    SDL_RenderPresent(_renderer);
}

media::Image SdlPlatform::Render(const media::DrawList& frame) {
    // The drawing area no longer holds the shown frame.
    _redraw = true;
    DrawFrame(frame);
    return ReadViewport();
}

void SdlPlatform::RequestScreenshot(std::string path) {
    // A second request before the next drawn frame replaces the first. The result is reset to a
    // failure with its own reason, so ScreenshotSaved cannot report an older success.
    _screenshotPath = std::move(path);
    _screenshotSaved = false;
    _screenshotError = "no frame has been shown since it was asked for";
}

Status SdlPlatform::ScreenshotSaved() const {
    if (_screenshotSaved) return {};
    return Fail(_screenshotError);
}

namespace {

// An SDL stream over a byte string: the PNG is made in memory, then written as every other file
// is, through a temporary file renamed over the old one.
struct MemoryStream {
    std::string bytes;
    // The write position. It may lie beyond the end of the bytes after a seek; the next write then
    // fills the gap.
    size_t at = 0;
};
MemoryStream& Memory(SDL_RWops* rw) {
    return *static_cast<MemoryStream*>(rw->hidden.unknown.data1);
}
Sint64 StreamSize(SDL_RWops* rw) {
    return static_cast<Sint64>(Memory(rw).bytes.size());
}
// Follows SDL's contract: the new position on success, -1 from SDL_SetError on failure. From
// position 100, an offset of -20 with RW_SEEK_CUR leads to 80, while -120 is refused and leaves
// the position alone.
Sint64 StreamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryStream& m = Memory(rw);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.at)
                                          : static_cast<Sint64>(m.bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start of the image");
    m.at = static_cast<size_t>(base + offset);
    return base + offset;
}
// Saving only writes, so reading reports that no objects were read.
size_t StreamRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
size_t StreamWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    MemoryStream& m = Memory(rw);
    size_t length = size * count;
    // Grows the string only by what sticks out: 4 bytes written at position 8 of a 10-byte string
    // overwrite two and extend it to 12. A gap left by a seek is filled with zero bytes.
    if (m.at + length > m.bytes.size()) m.bytes.resize(m.at + length);
    std::memcpy(m.bytes.data() + m.at, data, length);
    m.at += length;
    // SDL expects the number of objects written, not bytes; a smaller number would count as an
    // error.
    return count;
}
// Frees just the SDL handle. The MemoryStream belongs to SavePng, which still needs its bytes
// after the close.
int StreamClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

Status SdlPlatform::SavePng(const media::Image& image, const std::string& path) {
    // Logs and returns the same reason, so a caller that ignores the Status still leaves a trace.
    auto fail = [&path](const std::string& why) {
        Log::Error("Screenshot: could not write " + path + ": " + why);
        return Fail("could not write " + path + ": " + why);
    };
    if (image.Empty()) {
        Log::Error("Screenshot: nothing to save to " + path);
        return Fail("nothing to save to " + path + ": the image is empty");
    }
    // A pipe or a device of that name would block the write or be replaced by the rename.
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link is refused too, even one that leads to a
    // regular file. A path that does not exist yet passes.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return fail(S_ISDIR(st.st_mode) ? "it is a folder" : "not a regular file (a screenshot replaces only a file)");
    // The surface only borrows the pixels; the image outlives it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<media::Color*>(image.Data()), image.Width(),
                                           image.Height(), 32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error("Screenshot: " + path + " cannot be made: " + SDL_GetError());
        return Fail(path + " cannot be made: " + SDL_GetError());
    }
    // Declared outside the stream's lifetime, because the stream holds a bare pointer to it and
    // the bytes are written to disk after the stream is gone.
    MemoryStream png;
    SDL_RWops* stream = SDL_AllocRW();
    bool encoded = false;
    if (stream != nullptr) {
        stream->size = StreamSize;
        stream->seek = StreamSeek;
        stream->read = StreamRead;
        stream->write = StreamWrite;
        stream->close = StreamClose;
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = &png;
        // The stream is closed (freed) by the call.
        encoded = IMG_SavePNG_RW(surface, stream, 1) == 0 && !png.bytes.empty();
    }
    // Releases the surface only; pixels passed in from outside stay with the image.
    SDL_FreeSurface(surface);
    if (!encoded) return fail(std::string("the image could not be encoded: ") + IMG_GetError());
    if (Status written = Files::WriteAtomic(path, png.bytes, Files::Folder::MustExist); !written)
        return fail(written.Brief());
    return {};
}

AudioDevice& SdlPlatform::Audio() {
    // Without a device the shared silent one is returned, so callers need no null check. Being
    // static, it outlives the platform object.
    if (_audio) return *_audio;
    static NoAudio silent;
    return silent;
}

namespace {

// Whether the desktop has a program for store links. Without one the system's opener still starts
// and reports success, so the player would see nothing happen; asking first lets the caller say so.
// The command is fixed text: nothing of the link reaches the shell.
bool DesktopOpensStoreLinks() {
    FILE* pipe = popen("xdg-mime query default x-scheme-handler/market 2>/dev/null", "r");
    if (!pipe) return false;
    char line[256];
    // The query prints the name of the handling program, or nothing when there is none, so an
    // empty first line counts as no handler.
    bool found = std::fgets(line, sizeof line, pipe) != nullptr && line[0] != '\n' && line[0] != '\0';
    pclose(pipe);
    return found;
}

}  // namespace

std::string SdlPlatform::ClipboardText() {
    // A video driver without a clipboard (the dummy one) has nothing: the program's own copy serves.
    if (!SDL_HasClipboardText()) return _clipboard;
    char* text = SDL_GetClipboardText();
    // The text is copied before SDL_free, as SDL hands over a buffer that the caller must release
    // with that function.
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void SdlPlatform::SetClipboardText(const std::string& text) {
    // Kept first, so ClipboardText has something to return even when SDL refuses the text below.
    _clipboard = text;
    // Without a desktop clipboard the copy stays the program's own.
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Info(std::string("Clipboard: ") + SDL_GetError());
}

bool SdlPlatform::OpenURL(const std::string& url) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be -61 and be taken
    // for a control character.
    bool plain = !url.empty() && std::none_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    bool known = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://") ||
                 url.starts_with("mailto:");
    if (!plain || !known) {
        Log::Warning("OpenURL: refused \"" + url + "\" (not a web, store or mail link)");
        return false;
    }
    if (url.starts_with("market://") && !DesktopOpensStoreLinks()) {
        Log::Warning("OpenURL: no program on this desktop opens store links such as " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("OpenURL: could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

// The time left is worked out again after each sleep, because RealTime counts suspends and a sleep
// may follow another clock. A time already past returns at once.
void SdlPlatform::WaitUntil(double realTime) {
    // Precise sleeps (the system timer wakes within a fraction of a millisecond) instead of whole
    // milliseconds and a spin for the rest: a waiting frame loop uses no processor.
    for (double left = realTime - RealTime(); left > 0; left = realTime - RealTime())
        std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

const media::TextMetrics& SdlPlatform::Text() const {
    return *_text;
}

const media::TextMetrics* SdlPlatform::DrawnText() const {
    // Null also when the fonts are not ready, unlike Text, which hands out the object in either
    // case.
    return _text && _text->Ready() ? _text.get() : nullptr;
}

void SdlPlatform::SetFullscreen(bool fullscreen) {
    // A headless run keeps the exact size it was asked for.
    if (_options.headless) return;
    // _fullscreen changes only after SDL agrees, since NoteWindowed relies on it to tell windowed
    // sizes from full-screen ones. The sizes are then read straight away and do not wait for the
    // resize event.
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        _fullscreen = fullscreen;
    UpdateOutputSize();
}

CanvasStats SdlPlatform::Stats() const {
    return _canvas->Stats();
}

}  // namespace eng
