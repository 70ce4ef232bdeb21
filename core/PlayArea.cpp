#include "core/PlayArea.h"

namespace zellora {
namespace {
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
    eng::Transform* initBoardTop = Child("initBoardTop", bottomRoot, {0, layout.trayHeight, 0});
    eng::Transform* board = Child("board", r);
    eng::Transform* grid = Child("grid", board);
    eng::Transform* boardParent = Child("boardParent", board);
    eng::Transform* initBoard = Child("initBoard", r);
    // The tray frame hangs from its top edge; its pieces are centred in the middle of the area.
    eng::Transform* initCenter = Child("initCenter", initBoard, {0, -layout.trayHeight * 0.5f, 0});
    eng::Transform* initParent = Child("initParent", initCenter);
    eng::Transform* clickRoot = Child("clickRoot", r);
    eng::Transform* rotateRoot = Child("rotateRoot", r);

    eng::GameObject* ui = eng::GameObject::Create("PlayUICtrl", r);
    area.playUICtrl = ui->AddComponent<PlayUICtrl>();
    area.playUICtrl->topRoot = topRoot;
    area.playUICtrl->bottomRoot = bottomRoot;
    area.playUICtrl->initBoardTop = initBoardTop;
    area.playUICtrl->board = board;
    area.playUICtrl->initBoard = initBoard;

    eng::GameObject* ctrl = eng::GameObject::Create("PuzzleCtrl", r);
    area.puzzleCtrl = ctrl->AddComponent<PuzzleCtrl>();
    area.puzzleCtrl->grid = grid;
    area.puzzleCtrl->boardParent = boardParent;
    area.puzzleCtrl->initParent = initParent;
    area.puzzleCtrl->clickRoot = clickRoot;
    area.puzzleCtrl->rotateRoot = rotateRoot;
    return area;
}

}  // namespace zellora
