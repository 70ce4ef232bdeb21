#include "screens/PlayLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/PlayUICtrl.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenShape.h"

namespace zellora {
namespace {
// Layout units a world unit, as the camera shows them.
constexpr float kUnits = 100;
// The gap kept along the screen's edges and between the board and the right-hand column.
constexpr float kMargin = 16;
// The right-hand column's tray, between the mode label and the undo button.
constexpr float kTrayTop = 325;
constexpr float kTrayBottom = -290;
// Tray cells across on a wide screen; its rows follow from the room's shape.
constexpr int kWideTrayColumns = 10;
}  // namespace

float PlayLayout::SideWidth(float layoutWidth) {
    return std::clamp(layoutWidth * 0.4f, 480.0f, 640.0f);
}

void PlayLayout::Remember(eng::RectTransform* page, eng::SpriteRenderer* trayBack) {
    _page = page;
    _trayBack = trayBack;
    _tall.clear();
    if (page)
        for (eng::Transform* child : page->Children())
            if (auto* r = dynamic_cast<eng::RectTransform*>(child))
                _tall.push_back({r, r->AnchoredPosition(), r->SizeDelta()});
    if (trayBack) {
        eng::Vector3 at = trayBack->GetTransform()->LocalPosition();
        _trayBackAt = {at.x, at.y};
        _trayBackSize = trayBack->size;
    }
}

void PlayLayout::Apply(PlayUICtrl& ctrl, eng::Vector2 layout, bool wide) const {
    if (!_page) return;
    if (!wide) {
        _page->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        _page->SetSizeDelta({ScreenShape::kReferenceWidth, ScreenShape::kReferenceHeight});
        _page->SetAnchoredPosition({0, 0});
        for (const Place& p : _tall) {
            p.control->SetSizeDelta(p.size);
            p.control->SetAnchoredPosition(p.at);
        }
        if (_trayBack) {
            eng::Vector3 at = _trayBack->GetTransform()->LocalPosition();
            _trayBack->GetTransform()->SetLocalPosition({_trayBackAt.x, _trayBackAt.y, at.z});
            _trayBack->size = _trayBackSize;
        }
        ctrl.sideBySide.reset();
        ctrl.column = {ScreenShape::kReferenceWidth / kUnits, ScreenShape::kReferenceHeight / kUnits};
        return;
    }
    _page->Stretch();
    const float half = layout.x * 0.5f, top = layout.y * 0.5f;
    const float side = SideWidth(layout.x);
    const float mid = half - kMargin - side * 0.5f;
    for (const Place& p : _tall) {
        const std::string& name = p.control->GetGameObject()->Name();
        eng::Vector2 at = p.at, size = p.size;
        // Back and pause keep the top corners; the rest of the title block and the bottom bar
        // move into the right-hand column, keeping their heights.
        if (name == "BackButton") {
            at = {-half + kMargin + size.x * 0.5f + 8, p.at.y};
        } else if (name == "PauseButton") {
            at = {half - kMargin - size.x * 0.5f - 8, p.at.y};
        } else if (name == "Title") {
            at = {mid, p.at.y};
            size.x = std::max(280.0f, side - 200);
        } else if (name == "UndoButton") {
            at = {mid, kTrayBottom - 8 - size.y * 0.5f};
        } else {
            at = {mid + p.at.x, p.at.y};
        }
        p.control->SetSizeDelta(size);
        p.control->SetAnchoredPosition(at);
    }
    PlayUICtrl::SideBySide rooms;
    rooms.tray = {(mid - side * 0.5f) / kUnits, kTrayBottom / kUnits, (mid + side * 0.5f) / kUnits,
                  kTrayTop / kUnits};
    rooms.board = {(-half + kMargin) / kUnits, (-top + kMargin) / kUnits, (mid - side * 0.5f - kMargin) / kUnits,
                   (top - kMargin) / kUnits};
    float trayWide = rooms.tray.maxX - rooms.tray.minX, trayHigh = rooms.tray.maxY - rooms.tray.minY;
    rooms.trayWidth = kWideTrayColumns;
    rooms.trayHeight = std::clamp(
        static_cast<int>(std::floor(kWideTrayColumns * trayHigh / (trayWide * 0.866f))), PlayGrids::trayMaxY, 24);
    ctrl.sideBySide = rooms;
    ctrl.column = {};
    if (_trayBack) {
        eng::Vector3 at = _trayBack->GetTransform()->LocalPosition();
        _trayBack->GetTransform()->SetLocalPosition(
            {mid / kUnits, (kTrayTop + kTrayBottom) * 0.5f / kUnits, at.z});
        _trayBack->size = {trayWide + 0.1f, trayHigh + 0.1f};
    }
}

}  // namespace zellora
