#include "editor/page/EditCtrl.h"

#include <cmath>

#include "core/MouseManager.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Transform.h"

namespace zellora {

namespace {
constexpr float kReferenceSize = 10;
}  // namespace

void EditCtrl::SetBoard(const Level& level) {
    if (editGrid) editGrid->SetBoard(level);
}

void EditCtrl::OnEnable() {
    eng::Camera* camera = eng::Camera::Main();
    if (camera) {
        camera->orthographicSize = kReferenceSize;
        eng::Vector3 lower = camera->ViewportToWorldPoint({0, 0, camera->nearClipPlane});
        eng::Vector3 upper = camera->ViewportToWorldPoint({1, 1, camera->nearClipPlane});
        screenSize = {upper.x - lower.x, upper.y - lower.y};
    }
    _left = MouseManager::onMouseDragLeft.Add([this](eng::Vector3 p) { OnPointer(Tool::Paint, p, false); });
    _right = MouseManager::onMouseDragRight.Add([this](eng::Vector3 p) { OnPointer(Tool::Erase, p, false); });
    _middle = MouseManager::onMouseDragWheel.Add([this](eng::Vector3 p) { OnPointer(Tool::Fix, p, false); });
    _hasLast = false;
    _stroking = false;
    // The drawing outlives a switch to the play view: the background is laid out again under it.
    if (editGrid) {
        IntGrid drawing = editGrid->GetBoard();
        editGrid->Init();
        editGrid->SetDrawing(drawing);
    }
}

void EditCtrl::Update() {
    if (!_stroking || eng::Input::GetMouseButton(0) || eng::Input::GetMouseButton(1) ||
        eng::Input::GetMouseButton(2))
        return;
    _stroking = false;
    if (onStroke && editGrid) onStroke(_strokeBefore, editGrid->GetBoard());
}

void EditCtrl::OnDisable() {
    MouseManager::onMouseDragLeft.Remove(_left);
    MouseManager::onMouseDragRight.Remove(_right);
    MouseManager::onMouseDragWheel.Remove(_middle);
    if (eng::Camera* camera = eng::Camera::Main()) camera->orthographicSize = kReferenceSize;
    if (editGrid) editGrid->Destroy();
}

bool EditCtrl::InVisibleArea(eng::Vector3 world) const {
    eng::Camera* camera = eng::Camera::Main();
    float s = camera ? camera->orthographicSize / kReferenceSize : 1;
    // Measured from the middle of the view, wherever the camera stands.
    eng::Vector3 middle = camera ? camera->GetTransform()->Position() : eng::Vector3{};
    return std::fabs(world.x - middle.x) <= screenSize.x * s / 2 &&
           std::fabs(world.y - middle.y) <= screenSize.y * s / 2;
}

void EditCtrl::OnPointer(Tool tool, eng::Vector3 screen, bool pressStart) {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera || !editGrid || !editGrid->board) return;
    // A press begins on the panel or on the world: a stroke that starts over the panel draws nothing.
    // Only the press of the tool's own button starts a stroke; another button pressed during it is
    // ignored, as the pointer events ignore it.
    int button = tool == Tool::Paint ? 0 : tool == Tool::Erase ? 1 : 2;
    bool starts = pressStart || eng::Input::GetMouseButtonDown(button);
    if (starts) {
        _hasLast = false;
        // A stroke that begins on the panel (a slider pulled too far) never paints the grid.
        _strokeOnPanel = covered && covered(screen);
    }
    if (_strokeOnPanel || (covered && covered(screen))) {
        _hasLast = false;
        return;
    }
    if (!_stroking) {
        _stroking = true;
        _strokeBefore = editGrid->GetBoard();
    }
    eng::Vector3 world = camera->ScreenToWorldPoint(screen);
    // A quick stroke reports points far apart; the cells between them are painted too, in steps of
    // a quarter cell.
    if (_hasLast) {
        eng::Vector3 d = world - _last;
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        int steps = static_cast<int>(length / (editGrid->grid.sizeX * 0.25f));
        for (int i = 1; i < steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            Apply(tool, {_last.x + d.x * t, _last.y + d.y * t, world.z});
        }
    }
    Apply(tool, world);
    _last = world;
    _hasLast = true;
}

void EditCtrl::Apply(Tool tool, eng::Vector3 world) {
    if (!InVisibleArea(world)) return;
    eng::Vector3 local = editGrid->board->InverseTransformPoint(world);
    Point cell = editGrid->grid.WorldToPuzzle(local);
    switch (tool) {
        case Tool::Paint:
            editGrid->CreateBlock(cell.x, cell.y);
            break;
        case Tool::Erase:
            editGrid->DeleteCard(cell.x, cell.y);
            break;
        case Tool::Fix:
            editGrid->CreateFixBlock(cell.x, cell.y);
            break;
    }
}

}  // namespace zellora
