#pragma once
// Stand-ins for the ui layer's Sound.Play, AtlasManager.GetSprite, PopupManager.CurrentPopup and
// ScreenSize.GetScreenSize, which the play controller calls; this file goes once those classes are
// on this branch. Each entry is a replaceable function so tests can watch or steer it.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace zellora::ui_adapter {

// Plays a named effect; the default does nothing.
extern std::function<void(const std::string& name, float volume)> playSound;
// Whether a popup is open (input to the board is ignored then); the default says none.
extern std::function<bool()> popupOpen;
// The sprite by name; the default looks it up in the start-up game atlas.
extern std::function<eng::Sprite(const std::string& name)> getSprite;
// The visible screen in world units; the default reads the main camera.
extern std::function<eng::Vector2()> screenSize;

void Reset();

}  // namespace zellora::ui_adapter
