#pragma once
// The desktop backend: a resizable window of any shape (the game lays itself out for it), mouse, touch and
// keyboard input, drawing of draw lists, text, audio and PNG screenshots. Headless mode runs on the
// dummy video and audio drivers with the software renderer, which gives the same pixels everywhere.
#include <map>
#include <memory>
#include <string>

#include "engine/Platform.h"
#include "engine/Result.h"
#include "engine/media/DrawList.h"
#include "engine/media/Image.h"
#include "engine/media/TextMetrics.h"
#include "engine/platform/sdl/SdlCanvas.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class SdlAudio;
class SdlText;

// Where the drawing area sits in the output: the largest rectangle of the wanted aspect, centred.
struct Letterbox {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    static Letterbox Fit(int outputWidth, int outputHeight, int aspectWidth, int aspectHeight);
    // A point in output pixels (origin top-left) to drawing-area pixels (origin bottom-left).
    void ToScreen(float outputX, float outputY, float& x, float& y) const {
        x = outputX - static_cast<float>(this->x);
        y = static_cast<float>(height) - (outputY - static_cast<float>(this->y));
    }
};

struct SdlPlatformOptions {
    std::string title = "Zellora";
    // Size at start in window points. A window that does not fit the desktop is shrunk to fit,
    // keeping the aspect.
    int width = 540;
    int height = 960;
    // The size was asked for (--window-size): it wins over the size the placement file kept.
    bool sizeGiven = false;
    // Dummy video and audio drivers, the software renderer, and exactly width x height pixels.
    bool headless = false;
    bool fullscreen = false;
    bool vsync = false;
    bool softwareRenderer = false;
    bool audio = true;
    std::string fontDir = "/usr/share/fonts/truetype/dejavu/";
    // A file of the data folder ("window.json") that keeps the window's size, place and
    // full-screen state across starts; empty (and always when headless) keeps nothing.
    std::string placementFile;
    // Whether the window comes forward when a second start asks for it (see WindowPlacement.h).
    bool answerShowRequests = false;
};

class SdlPlatform : public Platform {
public:
    // A failure saying why when no window or renderer can be made. Without `headless`, a video
    // system that shows nothing (the off-screen and dummy drivers SDL falls back to when there is
    // no display) is refused too: "no display; use --headless".
    static Result<std::unique_ptr<SdlPlatform>> Create(const SdlPlatformOptions& options = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    double RealTime() override;
    void PollInput(PlatformInput& out) override;
    // The whole drawing area in output pixels (high-DPI pixels where the desktop has them).
    ScreenInfo Screen() const override;
    void Present(const media::DrawList& frame) override;
    bool PresentDrew() const override { return _drew; }
    AudioDevice& Audio() override;
    bool OpenURL(const std::string& url) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    void WaitUntil(double realTime) override;

    // Text measurement with the fonts the frames are drawn with.
    const media::TextMetrics& Text() const;
    // The fonts' measure; null when they could not be opened (texts are then not drawn).
    const media::TextMetrics* DrawnText() const override;
    // The next presented frame is also saved as a PNG at `path` (taken before it is shown).
    void RequestScreenshot(std::string path);
    // After that frame: whether the screenshot was saved, and if not, why.
    Status ScreenshotSaved() const;
    // Draws the list and returns its pixels without showing them.
    media::Image Render(const media::DrawList& frame);
    // Writes an image as PNG as every file is written (made in memory, then a temporary file renamed
    // over the old one); fails, with a logged error, when it cannot be written, and refuses a path
    // that is there but is no regular file (a pipe would block, a device would be replaced).
    static Status SavePng(const media::Image& image, const std::string& path);
    void SetFullscreen(bool fullscreen);
    bool Fullscreen() const { return _fullscreen; }
    // What the drawing caches hold and how often they had to rasterise.
    CanvasStats Stats() const;

private:
    SdlPlatform() = default;
    Status Init(const SdlPlatformOptions& options);
    void UpdateOutputSize();
    // Window points to drawing-area pixels, origin bottom-left.
    void ToScreen(float windowX, float windowY, float& x, float& y) const;
    void DrawFrame(const media::DrawList& frame);
    media::Image ReadViewport();

    SdlPlatformOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlText> _text;
    std::unique_ptr<SdlCanvas> _canvas;
    std::unique_ptr<SdlAudio> _audio;
    bool _sdlStarted = false;
    bool _fullscreen = false;
    double _startSeconds = 0;
    int _outputWidth = 0;
    int _outputHeight = 0;
    int _windowWidth = 0;
    int _windowHeight = 0;
    Letterbox _view;
    float _dpi = 160;
    bool _mouseHeld[3] = {};
    bool _keyHeld[kKeyCodeCount] = {};
    float _mouseX = 0;
    float _mouseY = 0;
    std::map<int64_t, TouchPoint> _touches;
    std::string _screenshotPath;
    bool _screenshotSaved = false;
    std::string _screenshotError;
    // The frame last shown, and whether the window needs it drawn again (shown, exposed, resized).
    // A frame equal to it is not drawn again: a still screen costs no drawing.
    media::DrawList _shown;
    bool _redraw = true;
    bool _drew = false;
    // The windowed size and place last seen, kept while the window is full screen.
    int _windowedX = 0, _windowedY = 0, _windowedWidth = 0, _windowedHeight = 0;
    double _nextShowCheck = 0;
    void NoteWindowed();
};

}  // namespace eng
