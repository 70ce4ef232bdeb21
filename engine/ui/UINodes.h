#pragma once
// The UI components of each object, kept as they wake and go away, so that the per-frame walks
// over canvases need no type tests.
#include "engine/GameObject.h"

namespace eng {

class Canvas;
class CanvasGroup;
class RectMask;
class Graphic;

struct UINode {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    static constexpr int MaxGraphics = 4;
    Graphic* graphics[MaxGraphics] = {};
    int graphicCount = 0;
};

namespace UINodes {
// Null when the object has no UI component.
const UINode* Find(const GameObject* object);
void Add(Canvas* c);
void Add(CanvasGroup* g);
void Add(RectMask* m);
void Add(Graphic* g);
// Forgets a component of any of the kinds above.
void Remove(const Component* c);
}  // namespace UINodes

}  // namespace eng
