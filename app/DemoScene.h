#pragma once
// The demonstration scene, built in code until the game's own screens exist: two pages, two
// popups, toasts, the fade and the sounds, over the atlas drawn at start-up.
#include "engine/media/Atlas.h"

namespace zellora::demo {

// Builds everything in the active scene; every page and popup is hidden afterwards.
void BuildDemoScene(const media::Atlas& atlas);
// What the start-up does once the scene is built: the first page, without a fade, and the music.
void StartDemo();

}  // namespace zellora::demo
