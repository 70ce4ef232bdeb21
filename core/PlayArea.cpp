/*
 * Builds the fixed tree of scene objects a puzzle is played in and wires two components to it. The
 * layout numbers become local heights of the marker objects, whose positions PlayUICtrl reads when
 * it sizes its grids. The components come last, once the transforms they point to exist.
 */
#include "core/PlayArea.h"

namespace zellora {
namespace {
// Sits at the parent's origin unless an offset is given.
eng::Transform* Child(const char* name, eng::Transform* parent, eng::Vector3 local = {}) {
    eng::GameObject* o = eng::GameObject::Create(name, parent);
    o->GetTransform()->SetLocalPosition(local);
    return o->GetTransform();
}
}  // namespace

PlayArea BuildPlayArea(eng::Transform* parent, const PlayAreaLayout& layout) {
    PlayArea area;
    area.root = eng::GameObject::Create("PlayArea", parent);
    eng::Transform* r = area.root->GetTransform();
    eng::Transform* topRoot = Child("topRoot", r, {0, layout.top, 0});
    eng::Transform* bottomRoot = Child("bottomRoot", r, {0, layout.bottom, 0});
    // Local to bottomRoot: the default layout puts the tray's top edge at -5 + 3.5 = -1.5 in the
    // root's space.
    eng::Transform* trayTop = Child("trayTop", bottomRoot, {0, layout.trayHeight, 0});
    eng::Transform* board = Child("board", r);
    eng::Transform* grid = Child("grid", board);
    eng::Transform* boardParent = Child("boardParent", board);
    eng::Transform* trayFrame = Child("trayFrame", r);
    // The tray frame hangs from its top edge; its pieces are centred in the middle of the area.
    eng::Transform* trayCenter = Child("trayCenter", trayFrame, {0, -layout.trayHeight * 0.5f, 0});
    // Kept apart from trayCenter because PuzzleCtrl shifts this one to centre the pieces, while
    // trayCenter stays put.
    eng::Transform* trayParent = Child("trayParent", trayCenter);
    eng::Transform* clickRoot = Child("clickRoot", r);
    eng::Transform* rotateRoot = Child("rotateRoot", r);

    eng::GameObject* ui = eng::GameObject::Create("PlayUICtrl", r);
    area.playUICtrl = ui->AddComponent<PlayUICtrl>();
    area.playUICtrl->topRoot = topRoot;
    area.playUICtrl->bottomRoot = bottomRoot;
    area.playUICtrl->trayTop = trayTop;
    area.playUICtrl->board = board;
    area.playUICtrl->trayFrame = trayFrame;

    eng::GameObject* ctrl = eng::GameObject::Create("PuzzleCtrl", r);
    area.puzzleCtrl = ctrl->AddComponent<PuzzleCtrl>();
    area.puzzleCtrl->grid = grid;
    area.puzzleCtrl->boardParent = boardParent;
    area.puzzleCtrl->trayParent = trayParent;
    area.puzzleCtrl->clickRoot = clickRoot;
    area.puzzleCtrl->rotateRoot = rotateRoot;
    return area;
}

}  // namespace zellora
