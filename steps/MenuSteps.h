#pragma once
// Script steps for the menus, acting through pointer events as a player would:
//
//   swipe-pager left|right          drags the package page's pager one screen on or back
//   expect-pager N                  the package page shows screen N (0 Normal, 1 Fake, 2 Rotate)
//   open-package KEY                scrolls to the package's entry (key or name) and taps it
//   expect-package KEY TEXT         the progress text of the package's entry ("3/20", "Clear!")
//   open-level STAGE                scrolls to the level button (stage from 1) and taps it
//   expect-level STAGE locked|open|cleared
//   open-daily                      taps the main page's daily button and waits for the calendar
//   tap-day N                       taps the cell of day N of the month
//   expect-day N hidden|future|open|gift|check|selected
//   expect-daily Unlock|Video|GetReward|Complete   the selected day's state and the control shown
#include <string>

#include "engine/Result.h"

namespace eng {
class ScriptRunner;
class TestDriver;
}  // namespace eng

namespace zellora {

class PackagePage;
class PackagePrefab;
class LevelPrefab;

namespace MenuSteps {
// Drags the pager one screen; `toNext` drags leftwards, to the next screen. Waits until it rests.
eng::Status SwipePager(eng::TestDriver& driver, PackagePage& page, bool toNext);
// The package's entry (key or name), its screen swiped to and its list dragged until it stands in
// view, as a player would: entries are made only for the rows in sight.
eng::Result<PackagePrefab*> ShowEntry(eng::TestDriver& driver, PackagePage& page, const std::string& keyOrName);
// Drags the entry's list until the entry stands inside the list's view, then taps it.
eng::Status OpenPackage(eng::TestDriver& driver, PackagePage& page, const std::string& keyOrName);
eng::Status OpenLevel(eng::TestDriver& driver, int stage);
// Adds the steps above.
void Register(eng::ScriptRunner& runner, eng::TestDriver& driver);
}  // namespace MenuSteps

}  // namespace zellora
