#pragma once
// Sizes the board and tray grids to the screen areas between the play page's markers.
#include <optional>
#include <vector>

#include "core/HexGrid.h"
#include "core/Level.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace zellora {

class PlayUICtrl : public eng::Component {
public:
    // Top of the board area.
    eng::Transform* topRoot = nullptr;
    // Bottom of the tray area.
    eng::Transform* bottomRoot = nullptr;
    // The tray's frame; moved so its top sits on the boundary.
    eng::Transform* trayFrame = nullptr;
    // The board; moved to the middle of its area.
    eng::Transform* board = nullptr;
    // Boundary between board and tray; its local y is the tray frame's height above bottomRoot.
    eng::Transform* trayTop = nullptr;

    // The board and tray grids this layout sizes; the play controller reads them through the
    // PlayUICtrl that LoadLevel is given.
    PlayGrids grids;

    // The scene width and height the stacked board and tray take, centred on the scene's origin
    // (zero: the whole screen): a page laid out in a column keeps them inside it.
    eng::Vector2 column{};
    // The board and the tray side by side (a wide screen): each in its own scene rectangle, the
    // tray laid out on a grid of trayWidth x trayHeight cells. Unset, they stack between the
    // markers.
    struct SideBySide {
        Hex::Box board;
        Hex::Box tray;
        int trayWidth = PlayGrids::trayMaxX;
        int trayHeight = PlayGrids::trayMaxY;
    };
    std::optional<SideBySide> sideBySide;

    eng::Vector2 totalBoardScreenSize{};
    eng::Vector2 totalTrayScreenSize{};

    // Scene rectangles that the board's cells (free and fixed) must keep clear of: the controls of
    // the page over the play area. A level whose cells would reach under one is moved, and shrunk
    // only when moving is not enough; every other level keeps the plain layout.
    std::vector<Hex::Box> keepClear;
    // The gap left between a moved board's cells and a control.
    static constexpr float kClearance = 0.05f;

    void Init(const Level& currentLevel);
    void SetTraySize(int x, int y);

    // The cell size that fits W x H cells into an area (A, B).
    static float FitCellSize(eng::Vector2 area, int w, int h);

private:
    void InitSideBySide(const Level& currentLevel, int w, int h);
    // Moves (or shrinks) the board laid out in `area` until no cell of the level lies under a
    // rectangle of keepClear; it stays centred across the area.
    void KeepCellsClear(const Level& level, Hex::Box area);
};

}  // namespace zellora
