#pragma once
// The shape of the screen the game's pages are laid out for. The root canvases keep the whole
// 540 x 960 reference rectangle on the screen and grow past it along the screen's longer side; the
// main camera shows 100 of those layout units per world unit at any size, so the world under the
// pages (the board and the tray) lines up with them however the window is shaped.
#include "engine/Component.h"
#include "engine/Math.h"

namespace zellora {

class ScreenShape : public eng::Component {
public:
    static constexpr float kReferenceWidth = 540;
    static constexpr float kReferenceHeight = 960;

    // The screen in layout units for a screen of this many pixels: at least the reference in both
    // directions, the reference exactly on a 9:16 screen.
    static eng::Vector2 LayoutSizeFor(int widthPixels, int heightPixels);
    static eng::Vector2 LayoutSize();
    // A window wider than tall: the play page sets its board and tray side by side.
    static bool IsWide(int widthPixels, int heightPixels) { return widthPixels > heightPixels; }
    static bool Wide();
    // Changes each time Sync sees the screen's size change; a page laid out for an older one lays
    // itself out again.
    static int Generation();
    // Brings the main camera's view and the measured screen size (ui/ScreenSize.h) up to the
    // screen. Run every frame by the component, first in the scene, and by any page before it reads
    // the layout. A camera size set by someone else (the editor's views) is left alone.
    static void Sync();

protected:
    void Awake() override { Sync(); }
    void Update() override { Sync(); }
};

}  // namespace zellora
