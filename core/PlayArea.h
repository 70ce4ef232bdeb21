#pragma once
// The play area's scene objects: the layout markers PlayUICtrl sizes from, the board and tray
// parents, the drag handle and turn pivot, with the controller wired to them. The play page and
// the tools build their board through this.
#include "core/PlayUICtrl.h"
#include "core/PuzzleCtrl.h"
#include "engine/GameObject.h"

namespace zellora {

struct PlayAreaLayout {
    // Scene y of the top of the board area.
    float top = 3.5f;
    // Scene y of the bottom of the tray area.
    float bottom = -5.0f;
    // Height of the tray area above `bottom`.
    float trayHeight = 3.5f;
};

struct PlayArea {
    eng::GameObject* root = nullptr;
    PuzzleCtrl* puzzleCtrl = nullptr;
    PlayUICtrl* playUICtrl = nullptr;
};

// Builds the objects under `parent` (null: the scene root). The main camera should exist first,
// since the controller takes it when enabled.
PlayArea BuildPlayArea(eng::Transform* parent = nullptr, const PlayAreaLayout& layout = {});

}  // namespace zellora
