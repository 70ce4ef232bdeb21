/*
 * Measures the main camera's view in world units, keeping the result in the scene's state until
 * Reset, and tells tablets from phones by the screen's diagonal.
 */
#include "ui/ScreenSize.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/SceneState.h"

namespace zellora {
namespace {
// The scene camera's view in world units; (0, 0) until measured.
struct ScreenSizeState {
    eng::Vector2 screenSize{};
};
eng::Vector2& Measured() {
    return eng::ActiveState<ScreenSizeState>().screenSize;
}
}  // namespace

eng::Vector2 ScreenSize::GetScreenSize() {
    eng::Vector2& screenSize = Measured();
    eng::Vector2 d = screenSize;
    // A squared length near zero means not measured yet. Without a camera nothing is stored, so
    // the next call tries again.
    if (d.x * d.x + d.y * d.y < 1e-10f) {
        eng::Camera* cam = eng::Camera::Main();
        if (!cam) {
            eng::Log::Error("ScreenSize: the scene has no camera");
            return {};
        }
        eng::Vector3 lower = cam->ViewportToWorldPoint({0, 0, cam->nearClipPlane});
        eng::Vector3 upper = cam->ViewportToWorldPoint({1, 1, cam->nearClipPlane});
        screenSize = {upper.x - lower.x, upper.y - lower.y};
    }
    return screenSize;
}

bool ScreenSize::IsTabletScreen(int widthPixels, int heightPixels, float dpi) {
    if (!(dpi > 0)) return false;
    // Pixels divided by dpi give inches: 1600 x 2560 at 320 dpi is 5 x 8, a diagonal of about 9.4,
    // so a tablet.
    float w = static_cast<float>(widthPixels) / dpi;
    float h = static_cast<float>(heightPixels) / dpi;
    return std::sqrt(w * w + h * h) >= 6.5f;
}

bool ScreenSize::IsTablet() {
    // Other platforms are never tablets here, whatever their size.
    if (eng::Application::PlatformName() != "Android") return false;
    return IsTabletScreen(eng::Screen::Width(), eng::Screen::Height(), eng::Screen::Dpi());
}

void ScreenSize::Reset() {
    Measured() = {};
}

}  // namespace zellora
