#pragma once
// The edit view's pointer handling: the left button paints free cells, the right erases, the middle
// paints fixed cells; with a button held the pointer paints along its path.
#include <functional>

#include "core/Level.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "editor/page/EditGrid.h"

namespace zellora {

class EditCtrl : public eng::Component {
public:
    enum class Tool { Paint, Erase, Fix };

    EditGrid* editGrid = nullptr;
    // The visible area in world units at the camera's reference size 10 (taken when enabled).
    eng::Vector2 screenSize{};
    // Screen points this answers true for belong to something drawn over the view (the panels).
    std::function<bool(eng::Vector3 screen)> covered;
    // Told when a stroke ends (its button is up), with the drawing before and after it.
    std::function<void(const IntGrid& before, const IntGrid& after)> onStroke;

    void SetBoard(const Level& level);
    // One pointer event of a button: paints along the way from the previous event of the same press.
    void OnPointer(Tool tool, eng::Vector3 screen, bool pressStart);
    // Whether a world point lies in the visible area, scaled by the camera's zoom.
    bool InVisibleArea(eng::Vector3 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply(Tool tool, eng::Vector3 world);
    int _left = 0;
    int _right = 0;
    int _middle = 0;
    bool _hasLast = false;
    bool _strokeOnPanel = false;
    // The drawing when the open stroke began; a stroke is open while `_stroking`.
    bool _stroking = false;
    IntGrid _strokeBefore;
    eng::Vector3 _last{};
};

}  // namespace zellora
