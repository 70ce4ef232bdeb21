/*
 * Works out how large the hex cells of board and tray may be in the area each has. Init places the
 * tray frame and the board and fills both grids. SetTraySize refits the tray alone, using the area
 * Init stored, so Init has to come first.
 */
#include "core/PlayUICtrl.h"

#include <algorithm>

#include "engine/Log.h"
#include "ui/ScreenSize.h"

namespace zellora {

// Rows lie 0.866 of a cell apart, so the width decides unless the rows would overrun the height.
// For 8 x 8 cells in 6 x 5, 6 / 8 = 0.75 would need 0.75 * 0.866 * 8 = 5.2 in height, so the size
// becomes 5 / 8 = 0.625.
float PlayUICtrl::FitCellSize(eng::Vector2 area, int w, int h) {
    float fw = static_cast<float>(w);
    float fh = static_cast<float>(h);
    if ((area.x / fw) * 0.866f * fh > area.y) return area.y / fh;
    return area.x / fw;
}

void PlayUICtrl::Init(const Level& currentLevel) {
    // The board grid's size decides how cell numbers map to places; it must follow the level even
    // when the layout cannot be sized.
    grids.board.width = currentLevel.width;
    grids.board.height = currentLevel.height;
    if (!topRoot || !bottomRoot || !trayFrame || !board || !trayTop) {
        eng::Log::Error("PlayUICtrl: a layout marker is not set; level not sized");
        return;
    }
    // A level smaller than these counts is sized as if it had them, so its cells grow no further.
    int w = std::max(currentLevel.width, PlayGrids::boardMaxX);
    int h = std::max(currentLevel.height, PlayGrids::boardMaxY);

    eng::Vector3 frame = trayFrame->Position();
    trayFrame->SetPosition({frame.x, bottomRoot->Position().y + trayTop->LocalPosition().y, frame.z});
    float boundary = trayTop->Position().y;
    float top = topRoot->Position().y;
    board->SetPosition({0, (boundary + top) * 0.5f, 0});

    float screenWidth = ScreenSize::GetScreenSize().x;
    totalBoardScreenSize = {screenWidth, top - boundary};
    float s = FitCellSize(totalBoardScreenSize, w, h);
    grids.board.sizeX = s;
    grids.board.sizeY = s * 0.866f;

    totalTrayScreenSize = {screenWidth, boundary - bottomRoot->Position().y};
    float t = FitCellSize(totalTrayScreenSize, PlayGrids::trayMaxX, PlayGrids::trayMaxY);
    grids.tray.sizeX = t;
    grids.tray.sizeY = t * 0.866f;
    grids.tray.width = PlayGrids::trayMaxX;
    grids.tray.height = PlayGrids::trayMaxY;
}

void PlayUICtrl::SetTraySize(int x, int y) {
    float t = FitCellSize(totalTrayScreenSize, x, y);
    grids.tray.width = x;
    grids.tray.height = y;
    grids.tray.sizeX = t;
    grids.tray.sizeY = t * 0.866f;
}

}  // namespace zellora
