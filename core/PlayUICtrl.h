#pragma once
// Sizes the board and tray grids to the screen areas between the play page's markers.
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

    eng::Vector2 totalBoardScreenSize{};
    eng::Vector2 totalTrayScreenSize{};

    void Init(const Level& currentLevel);
    void SetTraySize(int x, int y);

    // The cell size that fits W x H cells into an area (A, B).
    static float FitCellSize(eng::Vector2 area, int w, int h);
};

}  // namespace zellora
