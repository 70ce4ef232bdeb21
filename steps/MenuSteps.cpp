/*
 * Drives the menus with synthetic presses, drags and taps, and checks what they show. A step looks
 * up the page or popup now on top, finds its target there, drags it into view where it sits in a
 * list, and taps its middle. Nothing is remembered between steps: page, popup and fade lock are
 * read afresh from their managers. The steps that tap an entry, a level or a day return right
 * after the tap, so later steps begin by waiting out the fade it may have started. Failures travel
 * back as a Status or Result whose message names what was found instead.
 */
#include "steps/MenuSteps.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/TestDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "screens/DailyPuzzlePopup.h"
#include "screens/LevelPage.h"
#include "screens/PackagePage.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"
#include "ui/ScrollPage.h"
#include "ui/TransitionManager.h"

namespace zellora::MenuSteps {

namespace {
using eng::Fail;
using eng::Status;
using Args = eng::ScriptRunner::Args;
using Runner = eng::ScriptRunner;
// Days of a month and stages of a package are counted in the thousands at most.
constexpr int kMaxStage = 100000;

// Canvases are updated first, so the rectangle reflects the current layout, not the one before the
// last drag. A transform that is no RectTransform gives an empty rectangle at the origin.
eng::Rect ScreenRect(eng::Transform* t) {
    eng::Canvas::UpdateCanvases(t->GetGameObject()->GetScene());
    auto* r = dynamic_cast<eng::RectTransform*>(t);
    return r ? r->WorldRect() : eng::Rect{};
}

void TapMiddle(eng::TestDriver& driver, eng::Transform* t) {
    eng::Rect r = ScreenRect(t);
    driver.TapAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

// A press, moves over `frames` frames, a few still frames so no glide is left, and the release.
void SteadyDrag(eng::TestDriver& driver, eng::Vector2 from, eng::Vector2 to, int frames) {
    // The last of the moves has t = 1 and so lands on `to`; the still moves and the release then
    // repeat that point, which leaves the list where the drag put it.
    driver.Press(from);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        driver.Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    for (int i = 0; i < 6; ++i) driver.Move(to);
    driver.Release(to);
}

// Drags the vertical list in `view` until the item `name` (its screen rectangle from `rectOf`, made
// or not) stands inside it; false when it cannot get there.
Status ScrollIntoView(eng::TestDriver& driver, eng::Transform* view, const std::string& name,
                      const std::function<eng::Rect()>& rectOf) {
    // Rows far down a long list are brought nearer by longer drags, a screen's worth at most.
    for (int attempt = 0; attempt < 400; ++attempt) {
        // Both rectangles are read again on each attempt, because the previous drag moved the list
        // and may have fallen short by the drag threshold.
        eng::Rect v = ScreenRect(view);
        eng::Canvas::UpdateCanvases(view->GetGameObject()->GetScene());
        eng::Rect r = rectOf();
        // The item's middle may lie between low and high, which keeps the whole item inside with 4
        // units to spare. A view at y 100 of height 600 and a row of height 80 give 144 to 656.
        // The item must be at least 8 units shorter than the view, since std::clamp needs low not
        // above high.
        float low = v.y + r.height * 0.5f + 4;
        float high = v.y + v.height - r.height * 0.5f - 4;
        float middle = r.y + r.height * 0.5f;
        if (middle >= low && middle <= high) {
            // The list may still be settling from an elastic end.
            driver.Frames(30);
            return {};
        }
        // Aims for the nearest edge of the allowed band, not its centre. With the band 144 to 656
        // and a row's middle at 900, want is 656 and step is -244, within the limit of 360 for a
        // view 600 high.
        float want = std::clamp(middle, low, high);
        float step = std::clamp(want - middle, -v.height * 0.6f, v.height * 0.6f);
        // The first pixels of a drag only pass the drag threshold; a short step would not move it.
        float least = 40;
        if (std::fabs(step) < least) step = step < 0 ? -least : least;
        // The drag is centred on the view: a step of -244 around the middle 400 runs from 522 to
        // 278. Starting half a step off centre lets a long drag stay within the view.
        eng::Vector2 from{v.x + v.width * 0.5f, v.y + v.height * 0.5f - step * 0.5f};
        SteadyDrag(driver, from, {from.x, from.y + step}, 12);
        driver.Frames(30);
        eng::Canvas::UpdateCanvases(view->GetGameObject()->GetScene());
        eng::Rect after = rectOf();
        // A row that moved less than half a unit means the list is at its end or does not scroll,
        // so further attempts would only repeat the same drag.
        if (std::fabs(after.y - r.y) < 0.5f) return Fail(name + " cannot be scrolled into view");
    }
    return Fail(name + " did not come into view");
}

Status ScrollIntoView(eng::TestDriver& driver, eng::Transform* view, eng::Transform* item) {
    // For items that already exist. The rectangle is asked for through the lambda on every
    // attempt, as it changes with the scrolling.
    return ScrollIntoView(driver, view, item->GetGameObject()->Name(), [item] { return ScreenRect(item); });
}

eng::Result<PackagePage*> ShownPackagePage() {
    // The cast gives null both when no page is current and when another kind of page is, so both
    // cases end in the message below.
    if (auto* page = dynamic_cast<PackagePage*>(PageManager::CurrentPage())) return page;
    return Fail("the package page is not shown (the page is \"" + PageManager::CurrentPageName() + "\")");
}

eng::Result<LevelPage*> ShownLevelPage() {
    if (auto* page = dynamic_cast<LevelPage*>(PageManager::CurrentPage())) return page;
    return Fail("the level page is not shown (the page is \"" + PageManager::CurrentPageName() + "\")");
}

LevelPrefab* FindButton(LevelPage& page, int stage) {
    // Scripts count stages from 1 and levels from 0: stage 1 finds the button whose level->stage
    // is 0. Buttons without a level are passed over, and null means no button matches.
    for (LevelPrefab* button : page.levels)
        if (button->level && button->level->stage + 1 == stage) return button;
    return nullptr;
}

// These words are compared with the script's argument, so they must stay the same as those
// expect-level accepts.
const char* LookName(LevelPrefab::Look look) {
    switch (look) {
        case LevelPrefab::Look::Locked:
            return "locked";
        case LevelPrefab::Look::Open:
            return "open";
        case LevelPrefab::Look::Cleared:
            return "cleared";
    }
    return "?";
}

eng::Result<DailyPuzzlePopup*> OpenDaily(eng::TestDriver& driver) {
    // Only the topmost popup counts: a calendar covered by another popup, or one not yet Ready, is
    // reported as not open.
    PopupHandler* top = PopupsOf(driver.GetScene()).CurrentPopup();
    auto* popup = dynamic_cast<DailyPuzzlePopup*>(top);
    if (popup && popup->Ready()) return popup;
    return Fail("the daily puzzle is not open (the topmost popup is \"" +
                std::string(top ? top->Name() : "none") + "\")");
}

DailyDate* DayCell(DailyPuzzlePopup& popup, int day) {
    // Inactive cells are skipped even if their date matches, so null means the day is not shown.
    // expect-day relies on this for "hidden".
    for (DailyDate* cell : popup.dateItems)
        if (cell->root->ActiveSelf() && cell->GetDate() == day) return cell;
    return nullptr;
}

// Waits out a page fade so a step acts on the page that is shown.
void Steady(eng::TestDriver& driver) {
    // The wait is bounded at 240 frames, so a fade that never ends cannot hang the script; the
    // step then goes on regardless.
    for (int i = 0; i < 240 && TransitionManager::Locked(); ++i) driver.Frames(1);
}
}  // namespace

Status SwipePager(eng::TestDriver& driver, PackagePage& page, bool toNext) {
    Steady(driver);
    ScrollPage* pager = page.page;
    int from = pager->CurrentIndex();
    eng::Rect v = ScreenRect(pager->GetTransform());
    float y = v.y + v.height * 0.5f;
    float reach = v.width * 0.3f;
    // Start and end lie evenly about the centre. In a view 1000 wide at x 0, going to the next
    // screen drags from 650 to 350, and going back from 350 to 650.
    eng::Vector2 start{v.x + v.width * 0.5f + (toNext ? reach : -reach) * 0.5f, y};
    eng::Vector2 end{start.x + (toNext ? -reach : reach), y};
    // A quick flick: the pager moves one screen on even short of the half-way point.
    driver.Drag(start, end, 6);
    // At least one frame runs before the first check, then the loop ends once the content is
    // within 0.01 of its destination, or after 180 frames.
    for (int i = 0; i < 180; ++i) {
        driver.Frames(1);
        if (eng::Vector3::Distance(pager->content->LocalPosition(), pager->destination) < 0.01f) break;
    }
    int to = pager->CurrentIndex();
    int last = static_cast<int>(pager->pages.size()) - 1;
    // At the ends the pager is expected to stay put: with three screens, a swipe on from screen 2
    // must leave it on 2, and that counts as success.
    int expected = std::clamp(from + (toNext ? 1 : -1), 0, last);
    if (to != expected)
        return Fail("the pager went from screen " + std::to_string(from) + " to " + std::to_string(to) +
                    ", not " + std::to_string(expected));
    return {};
}

eng::Result<PackagePrefab*> ShowEntry(eng::TestDriver& driver, PackagePage& page, const std::string& keyOrName) {
    PlayMode mode = PlayMode::Normal;
    int row = 0;
    if (!page.Find(keyOrName, mode, row)) return Fail("no entry for the package \"" + keyOrName + "\" on the package page");
    // The mode's number doubles as the pager's screen index, so the order of PlayMode must match
    // the order of the screens.
    int screen = static_cast<int>(mode);
    // Each pass swipes one screen towards the target, so going from 0 to 2 takes two. A failed
    // swipe returns at once, and the guard bounds the loop.
    for (int guard = 0; guard < 3 && page.page->CurrentIndex() != screen; ++guard)
        if (Status swiped = SwipePager(driver, page, page.page->CurrentIndex() < screen); !swiped) return swiped.Failed();
    eng::RecycledList* list = page.List(mode);
    eng::Transform* view = page.Container(mode)->Parent();
    // The row's rectangle comes from the list and not from an entry, because a row out of sight
    // has no entry to measure yet. The entry is looked up only after the scrolling.
    if (Status shown = ScrollIntoView(driver, view, keyOrName, [list, row] { return list->RowWorldRect(row); });
        !shown)
        return shown.Failed();
    eng::Canvas::UpdateCanvases(view->GetGameObject()->GetScene());
    PackagePrefab* entry = page.EntryAt(mode, row);
    if (!entry) return Fail("the entry of the package \"" + keyOrName + "\" is in view but was not made");
    return entry;
}

Status OpenPackage(eng::TestDriver& driver, PackagePage& page, const std::string& keyOrName) {
    Steady(driver);
    eng::Result<PackagePrefab*> entry = ShowEntry(driver, page, keyOrName);
    if (!entry) return entry.Failed();
    // Success means the tap was made; whether the level page came up is left to a following step.
    TapMiddle(driver, (*entry)->GetTransform());
    return {};
}

Status OpenLevel(eng::TestDriver& driver, int stage) {
    Steady(driver);
    eng::Result<LevelPage*> page = ShownLevelPage();
    if (!page) return page.Failed();
    LevelPrefab* button = FindButton(**page, stage);
    if (!button) return Fail("no level " + std::to_string(stage) + " on the level page");
    // The button is scrolled to first because a tap goes to a screen position, and one outside the
    // view would miss it. Locked levels are tapped like any other.
    if (Status shown = ScrollIntoView(driver, (*page)->scrollRect, button->GetTransform()); !shown)
        return shown.Failed();
    TapMiddle(driver, button->GetTransform());
    return {};
}

void Register(eng::ScriptRunner& runner, eng::TestDriver& driver) {
    // The steps keep this pointer, so the driver must outlive the runner's use of them.
    eng::TestDriver* d = &driver;
    runner.Register("swipe-pager", {"left|right", 1, 1}, [d](const Args& a) -> Status {
        if (Status word = Runner::OneOf(a[0], {"left", "right"}); !word) return word;
        eng::Result<PackagePage*> page = ShownPackagePage();
        // The word names the way the finger moves: "left" brings in the next screen.
        return page ? SwipePager(*d, **page, a[0] == "left") : page.Failed();
    });
    runner.Register("expect-pager", {"N (0 Normal, 1 Fake, 2 Rotate)", 1, 1}, [d](const Args& a) -> Status {
        eng::Result<int> want = Runner::Int(a[0], 0, 2, "a screen of the pager");
        if (!want) return want.Failed();
        Steady(*d);
        eng::Result<PackagePage*> page = ShownPackagePage();
        if (!page) return page.Failed();
        int shown = (*page)->page->CurrentIndex();
        if (shown == *want) return {};
        return Fail("expected screen " + a[0] + ", found screen " + std::to_string(shown));
    });
    runner.Register("open-package", {"KEY", 1, 1}, [d](const Args& a) -> Status {
        eng::Result<PackagePage*> page = ShownPackagePage();
        return page ? OpenPackage(*d, **page, a[0]) : page.Failed();
    });
    runner.Register("expect-package", {"KEY TEXT", 2, 2}, [d](const Args& a) -> Status {
        Steady(*d);
        eng::Result<PackagePage*> page = ShownPackagePage();
        if (!page) return page.Failed();
        PlayMode mode = PlayMode::Normal;
        int row = 0;
        if (!(*page)->Find(a[0], mode, row)) return Fail("no entry for the package \"" + a[0] + "\" on the package page");
        // An entry far down its list is made only once it is scrolled to.
        PackagePrefab* entry = (*page)->EntryAt(mode, row);
        // An entry that exists already is read without touching the page; otherwise this check
        // swipes and scrolls, and leaves the page there.
        if (!entry) {
            eng::Result<PackagePrefab*> shownEntry = ShowEntry(*d, **page, a[0]);
            if (!shownEntry) return shownEntry.Failed();
            entry = *shownEntry;
        }
        const std::string& shown = entry->starCount->text;
        if (shown == a[1]) return {};
        return Fail("expected \"" + a[0] + "\" to show \"" + a[1] + "\", found \"" + shown + "\"");
    });
    runner.Register("open-level", {"STAGE (from 1)", 1, 1}, [d](const Args& a) -> Status {
        eng::Result<int> stage = Runner::Int(a[0], 1, kMaxStage, "a stage");
        return stage ? OpenLevel(*d, *stage) : stage.Failed();
    });
    runner.Register("expect-level", {"STAGE locked|open|cleared", 2, 2}, [d](const Args& a) -> Status {
        eng::Result<int> stage = Runner::Int(a[0], 1, kMaxStage, "a stage");
        if (!stage) return stage.Failed();
        if (Status look = Runner::OneOf(a[1], {"locked", "open", "cleared"}); !look) return look;
        Steady(*d);
        eng::Result<LevelPage*> page = ShownLevelPage();
        if (!page) return page.Failed();
        LevelPrefab* button = FindButton(**page, *stage);
        if (!button) return Fail("no level " + a[0] + " on the level page");
        std::string shown = LookName(button->ShownLook());
        if (shown == a[1]) return {};
        return Fail("expected level " + a[0] + " " + a[1] + ", found it " + shown);
    });
    runner.Register("open-daily", {"", 0, 0}, [d](const Args&) -> Status {
        Steady(*d);
        if (!d->Tap("Page/MainPage/DailyButton")) return Fail(d->LastError());
        // The popup must be Ready and the fade over before the step succeeds early. After 180
        // frames OpenDaily decides the outcome and words the failure.
        for (int i = 0; i < 180; ++i) {
            auto* popup = dynamic_cast<DailyPuzzlePopup*>(PopupsOf(d->GetScene()).CurrentPopup());
            if (popup && popup->Ready() && !TransitionManager::Locked()) return {};
            d->Frames(1);
        }
        eng::Result<DailyPuzzlePopup*> popup = OpenDaily(*d);
        return popup ? Status() : popup.Failed();
    });
    runner.Register("tap-day", {"N (a day of the month)", 1, 1}, [d](const Args& a) -> Status {
        eng::Result<int> day = Runner::Int(a[0], 1, 31, "a day of the month");
        if (!day) return day.Failed();
        Steady(*d);
        eng::Result<DailyPuzzlePopup*> popup = OpenDaily(*d);
        if (!popup) return popup.Failed();
        DailyDate* cell = DayCell(**popup, *day);
        if (!cell) return Fail("no cell shows day " + a[0]);
        TapMiddle(*d, cell->GetTransform());
        return {};
    });
    runner.Register(
        "expect-day", {"N hidden|future|open|gift|check|selected", 2, 2}, [d](const Args& a) -> Status {
            eng::Result<int> day = Runner::Int(a[0], 1, 31, "a day of the month");
            if (!day) return day.Failed();
            if (Status mark = Runner::OneOf(a[1], {"hidden", "future", "open", "gift", "check", "selected"});
                !mark)
                return mark;
            Steady(*d);
            eng::Result<DailyPuzzlePopup*> popup = OpenDaily(*d);
            if (!popup) return popup.Failed();
            DailyDate* cell = DayCell(**popup, *day);
            // This test comes before the null check below, since for "hidden" a missing cell is
            // the wanted result.
            if (a[1] == "hidden") return !cell ? Status() : Fail("day " + a[0] + " is shown");
            if (!cell) return Fail("day " + a[0] + " is hidden");
            // Marks can be combined, so the message lists them all, as in "open, gift, selected",
            // while the step tests just the one asked for. Such a day passes for "open", "gift"
            // and "selected" alike.
            std::string found = cell->IsOpen() ? "open" : "future";
            if (cell->gift->ActiveSelf()) found += ", gift";
            if (cell->check->ActiveSelf()) found += ", check";
            if (cell->select->ActiveSelf()) found += ", selected";
            bool has = a[1] == "open"     ? cell->IsOpen()
                       : a[1] == "future" ? !cell->IsOpen()
                       : a[1] == "gift"   ? cell->gift->ActiveSelf()
                       : a[1] == "check"  ? cell->check->ActiveSelf()
                                          : cell->select->ActiveSelf();
            if (has) return {};
            return Fail("expected day " + a[0] + " " + a[1] + ", found it " + found);
        });
    runner.Register("expect-daily", {"Unlock|Video|GetReward|Complete", 1, 1}, [d](const Args& a) -> Status {
        Steady(*d);
        eng::Result<DailyPuzzlePopup*> found = OpenDaily(*d);
        if (!found) return found.Failed();
        DailyPuzzlePopup* popup = *found;
        std::string state = DailyPuzzlePopup::StateName(popup->GetDailyState());
        if (state != a[0]) return Fail("expected the state " + a[0] + ", found " + state);
        using State = DailyPuzzlePopup::DailyState;
        // Each control must be active exactly when its state is the current one. In the state
        // Video, btnVideo has to be shown and the other three hidden, so a leftover control fails
        // the step too.
        std::vector<std::pair<State, eng::GameObject*>> controls{{State::Unlock, popup->btnStart},
                                                                 {State::Video, popup->btnVideo},
                                                                 {State::GetReward, popup->btnReward},
                                                                 {State::Complete, popup->btnComplete}};
        for (const auto& [s, control] : controls)
            if (control->ActiveSelf() != (s == popup->GetDailyState()))
                return Fail(std::string("the control of ") + DailyPuzzlePopup::StateName(s) + " is " +
                            (control->ActiveSelf() ? "shown" : "hidden"));
        return {};
    });
}

}  // namespace zellora::MenuSteps
