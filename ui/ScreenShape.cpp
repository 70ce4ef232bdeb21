/*
 * Turns the screen's pixel size into layout units and keeps the main camera and ScreenSize in step
 * with it. Sync compares the screen with the values kept in ShapeState; Generation runs it first,
 * so the count it returns is current.
 */
#include "ui/ScreenShape.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/SceneState.h"
#include "ui/ScreenSize.h"

namespace zellora {
namespace {
struct ShapeState {
    int width = -1;
    int height = -1;
    int generation = 0;
    // The camera size Sync set last; another value means someone else chose it.
    float cameraSize = -1;
};
ShapeState& State() {
    return eng::ActiveState<ShapeState>();
}
}  // namespace

eng::Vector2 ScreenShape::LayoutSizeFor(int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) return {kReferenceWidth, kReferenceHeight};
    float w = static_cast<float>(widthPixels), h = static_cast<float>(heightPixels);
    // The smaller ratio keeps both sides at the reference or above: 1080 x 1080 gives min(2,
    // 1.125), so 960 x 960.
    float scale = std::min(w / kReferenceWidth, h / kReferenceHeight);
    return {w / scale, h / scale};
}

eng::Vector2 ScreenShape::LayoutSize() {
    return LayoutSizeFor(eng::Screen::Width(), eng::Screen::Height());
}

bool ScreenShape::Wide() {
    return IsWide(eng::Screen::Width(), eng::Screen::Height());
}

int ScreenShape::Generation() {
    Sync();
    return State().generation;
}

void ScreenShape::Sync() {
    ShapeState& s = State();
    int w = eng::Screen::Width(), h = eng::Screen::Height();
    if (w != s.width || h != s.height) {
        s.width = w;
        s.height = h;
        ++s.generation;
        ScreenSize::Reset();
    }
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    // Half the screen's height in world units, 100 layout units a unit.
    float size = LayoutSizeFor(w, h).y / 200.0f;
    // The first call takes over a camera of any size. On a 9:16 screen that sets 4.8; if other
    // code then sets 3, the camera is left alone until it is back at 4.8.
    bool ours = s.cameraSize < 0 || std::fabs(camera->orthographicSize - s.cameraSize) < 1e-5f;
    if (ours && std::fabs(camera->orthographicSize - size) > 1e-5f) {
        camera->orthographicSize = size;
        ScreenSize::Reset();
    }
    if (ours) s.cameraSize = size;
}

}  // namespace zellora
