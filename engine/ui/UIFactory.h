#pragma once
// Shorthands that build UI objects in the active scene with a rectangle transform and the usual
// components, for screens built in code and for tests.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace eng::UIFactory {

// An object with a rectangle transform under `parent` (null: a scene root), centred on its parent
// (anchors and pivot in the middle, anchored position zero).
RectTransform* CreateRect(const std::string& name, Transform* parent, Vector2 size = {100, 100});
// A root canvas; a zero reference resolution keeps one layout unit per pixel.
Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0, Vector2 referenceResolution = {},
                     float matchWidthOrHeight = 0);
// A root canvas that keeps its whole reference rectangle on any screen (Canvas::keepReferenceInside).
Canvas* CreateWholeCanvas(const std::string& name, int sortingOrder, Vector2 referenceResolution);
EventSystem* CreateEventSystem(const std::string& name = "EventSystem");
Image* CreateImage(const std::string& name, Transform* parent, Vector2 size = {100, 100},
                   Color color = Color::White());
Text* CreateText(const std::string& name, Transform* parent, const std::string& text,
                 Vector2 size = {200, 50}, float fontSize = 32);
// A button with an image that takes the hits and, when `label` is not empty, a stretched child
// text "Text".
Button* CreateButton(const std::string& name, Transform* parent, Vector2 size = {200, 80},
                     const std::string& label = "");

// A scroll view that is its own viewport: a clear image that takes the hits, a mask, and a child
// "Content" spanning the view across and anchored at its start (the top for a vertical view, the
// left for a horizontal one), as long as the view to begin with.
ScrollRect* CreateScrollView(const std::string& name, Transform* parent, Vector2 size, bool vertical = true);

}  // namespace eng::UIFactory
