#pragma once
// Where the play page puts its controls, its board and its tray for the screen's shape. On a tall
// screen the page is a 540 x 960 column with its controls where the page built them and the board
// over the tray across it. On a wide screen the page spans the screen: the board takes the left
// part and the whole height, and a column on the right holds the title, the mode label, the tray
// and the buttons; back and pause keep the top corners.
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace eng {
class RectTransform;
class SpriteRenderer;
}  // namespace eng

namespace zellora {

class PlayUICtrl;

class PlayLayout {
public:
    // The layout units the right-hand column of a wide screen takes across.
    static float SideWidth(float layoutWidth);

    // Notes where the page's controls and the tray's backing stand as built (the tall layout).
    void Remember(eng::RectTransform* page, eng::SpriteRenderer* trayBack);
    // Places the controls and the backing for a screen of `layout` units, and gives the board
    // layout the rooms it lays the next level (or the level in play, laid out again) into.
    void Apply(PlayUICtrl& ctrl, eng::Vector2 layout, bool wide) const;

private:
    eng::RectTransform* _page = nullptr;
    eng::SpriteRenderer* _trayBack = nullptr;
    struct Place {
        eng::RectTransform* control;
        eng::Vector2 at;
        eng::Vector2 size;
    };
    std::vector<Place> _tall;
    eng::Vector2 _trayBackAt{};
    eng::Vector2 _trayBackSize{};
};

}  // namespace zellora
