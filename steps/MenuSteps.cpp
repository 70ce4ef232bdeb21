#include "steps/MenuSteps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/TestDriver.h"
#include "engine/ui/Canvas.h"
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
bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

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
    driver.Press(from);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        driver.Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    for (int i = 0; i < 6; ++i) driver.Move(to);
    driver.Release(to);
}

// Drags the vertical list in `view` until `item` stands inside it; false when it cannot get there.
bool ScrollIntoView(eng::TestDriver& driver, eng::Transform* view, eng::Transform* item, std::string& error) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        eng::Rect v = ScreenRect(view);
        eng::Rect r = ScreenRect(item);
        float low = v.y + r.height * 0.5f + 4;
        float high = v.y + v.height - r.height * 0.5f - 4;
        float middle = r.y + r.height * 0.5f;
        if (middle >= low && middle <= high) {
            // The list may still be settling from an elastic end.
            driver.Frames(30);
            return true;
        }
        float want = std::clamp(middle, low, high);
        float step = std::clamp(want - middle, -v.height * 0.6f, v.height * 0.6f);
        // The first pixels of a drag only pass the drag threshold; a short step would not move it.
        float least = 40;
        if (std::fabs(step) < least) step = step < 0 ? -least : least;
        eng::Vector2 from{v.x + v.width * 0.5f, v.y + v.height * 0.5f - step * 0.5f};
        SteadyDrag(driver, from, {from.x, from.y + step}, 12);
        driver.Frames(30);
        eng::Rect after = ScreenRect(item);
        if (std::fabs(after.y - r.y) < 0.5f)
            return Fail(error, item->GetGameObject()->Name() + " cannot be scrolled into view");
    }
    return Fail(error, item->GetGameObject()->Name() + " did not come into view");
}

PackagePage* ShownPackagePage(std::string& error) {
    auto* page = dynamic_cast<PackagePage*>(PageManager::CurrentPage());
    if (!page)
        Fail(error, "the package page is not shown (the page is \"" + PageManager::CurrentPageName() + "\")");
    return page;
}

LevelPage* ShownLevelPage(std::string& error) {
    auto* page = dynamic_cast<LevelPage*>(PageManager::CurrentPage());
    if (!page)
        Fail(error, "the level page is not shown (the page is \"" + PageManager::CurrentPageName() + "\")");
    return page;
}

PackagePrefab* FindEntry(PackagePage& page, const std::string& keyOrName) {
    for (PackagePrefab* entry : page.packages)
        if (entry->package && !entry->IsComingSoon() &&
            (entry->package->key == keyOrName || entry->package->DisplayName() == keyOrName))
            return entry;
    return nullptr;
}

LevelPrefab* FindButton(LevelPage& page, int stage) {
    for (LevelPrefab* button : page.levels)
        if (button->level && button->level->stage + 1 == stage) return button;
    return nullptr;
}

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

DailyPuzzlePopup* OpenDaily(std::string& error) {
    auto* popup = dynamic_cast<DailyPuzzlePopup*>(PopupManager::CurrentPopup());
    if (!popup || !popup->Ready())
        Fail(error,
             "the daily puzzle is not open (the topmost popup is \"" +
                 std::string(PopupManager::CurrentPopup() ? PopupManager::CurrentPopup()->Name() : "none") +
                 "\")");
    return popup && popup->Ready() ? popup : nullptr;
}

DailyDate* DayCell(DailyPuzzlePopup& popup, int day) {
    for (DailyDate* cell : popup.dateItems)
        if (cell->root->ActiveSelf() && cell->GetDate() == day) return cell;
    return nullptr;
}

// Waits out a page fade so a step acts on the page that is shown.
void Steady(eng::TestDriver& driver) {
    for (int i = 0; i < 240 && TransitionManager::Locked(); ++i) driver.Frames(1);
}
}  // namespace

bool SwipePager(eng::TestDriver& driver, PackagePage& page, bool toNext, std::string& error) {
    Steady(driver);
    ScrollPage* pager = page.page;
    int from = pager->CurrentIndex();
    eng::Rect v = ScreenRect(pager->GetTransform());
    float y = v.y + v.height * 0.5f;
    float reach = v.width * 0.3f;
    eng::Vector2 start{v.x + v.width * 0.5f + (toNext ? reach : -reach) * 0.5f, y};
    eng::Vector2 end{start.x + (toNext ? -reach : reach), y};
    // A quick flick: the pager moves one screen on even short of the half-way point.
    driver.Drag(start, end, 6);
    for (int i = 0; i < 180; ++i) {
        driver.Frames(1);
        if (eng::Vector3::Distance(pager->content->LocalPosition(), pager->destination) < 0.01f) break;
    }
    int to = pager->CurrentIndex();
    int last = static_cast<int>(pager->pages.size()) - 1;
    int expected = std::clamp(from + (toNext ? 1 : -1), 0, last);
    if (to != expected)
        return Fail(error, "the pager went from screen " + std::to_string(from) + " to " +
                               std::to_string(to) + ", not " + std::to_string(expected));
    return true;
}

bool OpenPackage(eng::TestDriver& driver, PackagePage& page, const std::string& keyOrName,
                 std::string& error) {
    Steady(driver);
    PackagePrefab* entry = FindEntry(page, keyOrName);
    if (!entry) return Fail(error, "no entry for the package \"" + keyOrName + "\" on the package page");
    int screen = -1;
    for (int i = 0; i < 3; ++i)
        if (entry->GetTransform()->Parent() == page.Container(static_cast<PlayMode>(i))) screen = i;
    for (int guard = 0; guard < 3 && page.page->CurrentIndex() != screen; ++guard)
        if (!SwipePager(driver, page, page.page->CurrentIndex() < screen, error)) return false;
    eng::Transform* view = entry->GetTransform()->Parent()->Parent();
    if (!ScrollIntoView(driver, view, entry->GetTransform(), error)) return false;
    TapMiddle(driver, entry->GetTransform());
    return true;
}

bool OpenLevel(eng::TestDriver& driver, int stage, std::string& error) {
    Steady(driver);
    LevelPage* page = ShownLevelPage(error);
    if (!page) return false;
    LevelPrefab* button = FindButton(*page, stage);
    if (!button) return Fail(error, "no level " + std::to_string(stage) + " on the level page");
    if (!ScrollIntoView(driver, page->scrollRect, button->GetTransform(), error)) return false;
    TapMiddle(driver, button->GetTransform());
    return true;
}

void Register(eng::ScriptRunner& runner, eng::TestDriver& driver) {
    using Args = std::vector<std::string>;
    auto add = [&runner](const std::string& name, eng::ScriptRunner::Step step) {
        if (!runner.HasStep(name)) runner.Register(name, std::move(step));
    };
    eng::TestDriver* d = &driver;
    add("swipe-pager", [d](const Args& a, std::string& e) {
        if (a.size() != 1 || (a[0] != "left" && a[0] != "right")) return Fail(e, "expected left|right");
        PackagePage* page = ShownPackagePage(e);
        return page && SwipePager(*d, *page, a[0] == "left", e);
    });
    add("expect-pager", [d](const Args& a, std::string& e) {
        int want = 0;
        if (a.size() != 1 || !ParseInt(a[0], want)) return Fail(e, "expected N (0 Normal, 1 Fake, 2 Rotate)");
        Steady(*d);
        PackagePage* page = ShownPackagePage(e);
        if (!page) return false;
        int shown = page->page->CurrentIndex();
        return shown == want ||
               Fail(e, "expected screen " + a[0] + ", found screen " + std::to_string(shown));
    });
    add("open-package", [d](const Args& a, std::string& e) {
        if (a.size() != 1) return Fail(e, "expected KEY");
        PackagePage* page = ShownPackagePage(e);
        return page && OpenPackage(*d, *page, a[0], e);
    });
    add("expect-package", [d](const Args& a, std::string& e) {
        if (a.size() != 2) return Fail(e, "expected KEY TEXT");
        Steady(*d);
        PackagePage* page = ShownPackagePage(e);
        if (!page) return false;
        PackagePrefab* entry = FindEntry(*page, a[0]);
        if (!entry) return Fail(e, "no entry for the package \"" + a[0] + "\" on the package page");
        const std::string& shown = entry->starCount->text;
        return shown == a[1] ||
               Fail(e, "expected \"" + a[0] + "\" to show \"" + a[1] + "\", found \"" + shown + "\"");
    });
    add("open-level", [d](const Args& a, std::string& e) {
        int stage = 0;
        if (a.size() != 1 || !ParseInt(a[0], stage)) return Fail(e, "expected STAGE (from 1)");
        return OpenLevel(*d, stage, e);
    });
    add("expect-level", [d](const Args& a, std::string& e) {
        int stage = 0;
        if (a.size() != 2 || !ParseInt(a[0], stage) ||
            (a[1] != "locked" && a[1] != "open" && a[1] != "cleared"))
            return Fail(e, "expected STAGE locked|open|cleared");
        Steady(*d);
        LevelPage* page = ShownLevelPage(e);
        if (!page) return false;
        LevelPrefab* button = FindButton(*page, stage);
        if (!button) return Fail(e, "no level " + a[0] + " on the level page");
        std::string shown = LookName(button->ShownLook());
        return shown == a[1] || Fail(e, "expected level " + a[0] + " " + a[1] + ", found it " + shown);
    });
    add("open-daily", [d](const Args& a, std::string& e) {
        if (!a.empty()) return Fail(e, "expected no arguments");
        Steady(*d);
        if (!d->Tap("Page/MainPage/DailyButton")) return Fail(e, d->LastError());
        for (int i = 0; i < 180; ++i) {
            auto* popup = dynamic_cast<DailyPuzzlePopup*>(PopupManager::CurrentPopup());
            if (popup && popup->Ready() && !TransitionManager::Locked()) return true;
            d->Frames(1);
        }
        return OpenDaily(e) != nullptr;
    });
    add("tap-day", [d](const Args& a, std::string& e) {
        int day = 0;
        if (a.size() != 1 || !ParseInt(a[0], day)) return Fail(e, "expected N (a day of the month)");
        Steady(*d);
        DailyPuzzlePopup* popup = OpenDaily(e);
        if (!popup) return false;
        DailyDate* cell = DayCell(*popup, day);
        if (!cell) return Fail(e, "no cell shows day " + a[0]);
        TapMiddle(*d, cell->GetTransform());
        return true;
    });
    add("expect-day", [d](const Args& a, std::string& e) {
        int day = 0;
        static const std::vector<std::string> marks{"hidden", "future", "open", "gift", "check", "selected"};
        if (a.size() != 2 || !ParseInt(a[0], day) ||
            std::find(marks.begin(), marks.end(), a[1]) == marks.end())
            return Fail(e, "expected N hidden|future|open|gift|check|selected");
        Steady(*d);
        DailyPuzzlePopup* popup = OpenDaily(e);
        if (!popup) return false;
        DailyDate* cell = DayCell(*popup, day);
        if (a[1] == "hidden") return !cell || Fail(e, "day " + a[0] + " is shown");
        if (!cell) return Fail(e, "day " + a[0] + " is hidden");
        std::string found = cell->IsOpen() ? "open" : "future";
        if (cell->gift->ActiveSelf()) found += ", gift";
        if (cell->check->ActiveSelf()) found += ", check";
        if (cell->select->ActiveSelf()) found += ", selected";
        bool has = a[1] == "open"     ? cell->IsOpen()
                   : a[1] == "future" ? !cell->IsOpen()
                   : a[1] == "gift"   ? cell->gift->ActiveSelf()
                   : a[1] == "check"  ? cell->check->ActiveSelf()
                                      : cell->select->ActiveSelf();
        return has || Fail(e, "expected day " + a[0] + " " + a[1] + ", found it " + found);
    });
    add("expect-daily", [d](const Args& a, std::string& e) {
        if (a.size() != 1) return Fail(e, "expected Unlock|Video|GetReward|Complete");
        Steady(*d);
        DailyPuzzlePopup* popup = OpenDaily(e);
        if (!popup) return false;
        std::string state = DailyPuzzlePopup::StateName(popup->GetDailyState());
        if (state != a[0]) return Fail(e, "expected the state " + a[0] + ", found " + state);
        using State = DailyPuzzlePopup::DailyState;
        std::vector<std::pair<State, eng::GameObject*>> controls{{State::Unlock, popup->btnStart},
                                                                 {State::Video, popup->btnVideo},
                                                                 {State::GetReward, popup->btnReward},
                                                                 {State::Complete, popup->btnComplete}};
        for (const auto& [s, control] : controls)
            if (control->ActiveSelf() != (s == popup->GetDailyState()))
                return Fail(e, std::string("the control of ") + DailyPuzzlePopup::StateName(s) + " is " +
                                   (control->ActiveSelf() ? "shown" : "hidden"));
        return true;
    });
}

}  // namespace zellora::MenuSteps
