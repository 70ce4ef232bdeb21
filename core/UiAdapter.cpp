/*
 * Supplies default sound, popup, sprite and screen-size hooks and installs them during static
 * initialisation; Reset puts the defaults back after a hook has been swapped.
 */
#include "core/UiAdapter.h"

#include <memory>

#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/media/GameArt.h"

namespace zellora::ui_adapter {
namespace {
const media::Atlas& GameAtlas() {
    // Built once: drawing the atlas is the slow part of start-up.
    static const media::Atlas atlas = media::BuildGameAtlas();
    return atlas;
}

eng::Sprite DefaultSprite(const std::string& name) {
    eng::Sprite s;
    s.atlas = &GameAtlas();
    s.id = GameAtlas().Find(name);
    if (s.id == media::NoSprite) eng::Log::Error("Sprite \"" + name + "\" is not in the atlas");
    return s;
}

eng::Vector2 DefaultScreenSize() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return {};
    // orthographicSize is half the visible height, so 5 gives a screen 10 units tall.
    float height = camera->orthographicSize * 2;
    return {height * camera->Aspect(), height};
}
}  // namespace

std::function<void(const std::string&, float)> playSound;
std::function<bool()> popupOpen;
std::function<eng::Sprite(const std::string&)> getSprite;
std::function<eng::Vector2()> screenSize;

void Reset() {
    playSound = [](const std::string&, float) {};
    popupOpen = [] { return false; };
    getSprite = DefaultSprite;
    screenSize = DefaultScreenSize;
}

namespace {
// Must stay below the four hooks: globals of one file are built in order, and Reset may only fill
// functions that are already constructed.
const bool _installed = (Reset(), true);
}  // namespace

}  // namespace zellora::ui_adapter
