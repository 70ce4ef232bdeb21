#pragma once
// What the main camera shows in world units (measured once), the tablet test and the banner room.
#include "engine/Math.h"

namespace zellora {

class ScreenSize {
public:
    // (0, 0), unmeasured and logged, while the scene has no camera.
    static eng::Vector2 GetScreenSize();
    static bool IsTablet();
    // A screen diagonal of 6.5 inches or more; a screen without a dpi is not a tablet.
    static bool IsTabletScreen(int widthPixels, int heightPixels, float dpi);
    // No banner is shown: pages keep their full height.
    static constexpr float BannerHeight = 0;
    // Forgets the measured size (a resized window, another camera).
    static void Reset();
};

}  // namespace zellora
