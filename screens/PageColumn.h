#pragma once
// Menu pages on a screen of any shape: the content keeps the 540 x 960 reference frame, centred,
// while the page's backdrop fills the whole screen around it (no bars on a wide or a tall screen).
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Image;
class RectTransform;
class Transform;
}  // namespace eng

namespace zellora {

// Keeps its rectangle over the whole screen while its parent is centred on it (a page column).
class FillScreen : public eng::Component {
public:
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
};

namespace ui {

// A page's object under the page root: 540 x 960 layout units, centred on the screen.
eng::RectTransform* ColumnPageShell(const std::string& name, eng::Transform* pageRoot);
// A plain backdrop of one colour behind everything else of `page`, over the whole screen.
eng::Image* Backdrop(eng::Transform* page, eng::Color color);

}  // namespace ui
}  // namespace zellora
