/*
 * Builds the title screen and keeps its daily puzzle button in step with the server clock. Build
 * puts two components on one object: MainPage handles entry, pause and the back key, while Main
 * runs the play and daily buttons. Entering the page refreshes the daily button first and then
 * decides which popups are due. The button stays hidden until the clock has its time; from then on
 * Update watches for a change of day.
 */
#include "screens/MainPage.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "art/GameArt.h"
#include "core/PackageInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Translate.h"
#include "persistence/PlayerPrefsKey.h"
#include "screens/PackagePage.h"
#include "screens/PageColumn.h"
#include "screens/PausePopup.h"
#include "screens/ScreenWidgets.h"
#include "services/ServerTime.h"
#include "ui/MessageManager.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenParam.h"

namespace zellora {

MainPage* MainPage::Build(eng::Transform* pageRoot) {
    eng::RectTransform* page = ui::ColumnPageShell("MainPage", pageRoot);
    auto* self = page->GetGameObject()->AddComponent<MainPage>();
    ui::Backdrop(page, ui::Hex(0x1C2247));
    // A honeycomb of piece colours behind the name.
    const int colours[] = {2, 5, 7, 9, 11, 13, 16};
    // Seven hexagons run from x = -180 to 180 in steps of 60, with the odd ones 26 higher: i = 3
    // lands at (0, 326).
    for (int i = 0; i < 7; ++i) {
        float x = -180.0f + static_cast<float>(i) * 60.0f;
        float y = 300.0f + (i % 2 == 1 ? 26.0f : 0.0f);
        ui::Hexagon("Deco", page, art::BlockSpriteName(colours[i]), {x, y}, 68);
    }
    ui::Label("Title", page, "Zellora", {0, 190}, {480, 110}, 86, eng::Color::White(), true);
    ui::Label("Subtitle", page, eng::Tr("Fill the board with hex pieces"), {0, 125}, {480, 40}, 26, ui::Hex(0xC9D3F5));

    // The click handlers below capture main and self as raw pointers, so both components must live
    // as long as the buttons under this page.
    auto* main = page->GetGameObject()->AddComponent<Main>();
    self->main = main;
    self->focusDefault = ui::Button(
                             "PlayButton", page, "green_btn", eng::Tr("Play"), {0, -10}, {300, 96},
                             [main] { main->StartGame(); }, "icon_play")
                             ->GetGameObject();
    eng::Button* daily = ui::Button("DailyButton", page, "pink_btn", eng::Tr("Daily Puzzle"), {0, -130}, {300, 96},
                                    [main] { main->OnClickDailyPuzzle(); });
    // The label makes room for the calendar leaf. Measured from centres, the leaf spans x from
    // -138 to -66, and the label, 200 wide around 36, begins at -64.
    if (eng::Text* label = ui::ButtonText(daily)) {
        label->GetRectTransform()->SetAnchoredPosition({36, 4});
        label->GetRectTransform()->SetSizeDelta({200, 96});
        label->fontSize = 28;
    }
    // A tear-off calendar leaf: the month over the day.
    eng::Image* leaf = ui::Sprite("Calendar", daily->GetTransform(), "round_rect", {-102, 2}, {72, 72});
    ui::Sprite("Band", leaf->GetTransform(), "round_rect", {0, 22}, {72, 28}, ui::Hex(0xF24C5A));
    // Month and day start empty; SetDailyPuzzle fills them once the clock has its time.
    main->monthText =
        ui::Label("Month", leaf->GetTransform(), "", {0, 22}, {72, 28}, 18, eng::Color::White(), true);
    main->dayText =
        ui::Label("Day", leaf->GetTransform(), "", {0, -10}, {72, 40}, 32, ui::Hex(ui::Ink), true);
    main->btnDailyPuzzle = daily->GetGameObject();
    ui::Button("SoonButton", page, "blue_btn", eng::Tr("More levels"), {0, -245}, {300, 76},
               [main] { main->TobeContinue(); });
    // Endless puzzles live on a page of their own, built beside the game's pages and opened by name.
    ui::Button("EndlessButton", page, "yellow_btn", eng::Tr("Endless"), {0, -345}, {300, 76},
               [] { PageManager::ChangeTo("EndlessPage"); });
    ui::Button(
        "PauseButton", page, "blue_btn", "", {213, 412}, {76, 76}, [self] { self->OnClickPause(); },
        "icon_pause");
    return self;
}

// Coming back from a daily puzzle always makes the popup due. Otherwise it takes more than 10
// cleared levels while the first-daily key is unset: 10 clears are not enough, 11 are.
bool MainPage::DailyPopupDue(bool isDaily) {
    return isDaily ||
           (!eng::Prefs::HasKey(PlayerPrefsKey::FirstDailyPuzzleKey) && PackageInfo::GetAllClearCount() > 10);
}

std::any MainPage::MakeParam(bool isDaily) {
    return isDaily;
}

eng::Result<MainPage::Param> MainPage::ReadParam(const std::any& param) {
    const auto* isDaily = ParamAs<bool>(param);
    if (!isDaily) return eng::Fail("MainPage: entered without the boolean isDaily; taken as false");
    return Param{*isDaily};
}

// A wrong parameter is logged and read as false, so the page still opens. The daily button is set
// up before any popup is asked for, and the update notice comes last.
void MainPage::OnEnter(const std::any& param) {
    eng::Result<Param> given = ReadParam(param);
    if (!given) eng::Log::Error(given.Error());
    bool isDaily = given && given->isDaily;
    if (main) main->Init();
    if (DailyPopupDue(isDaily) && main) main->ShowDailyPopup();
    ShowUpdatePopup();
}

// The notice appears when the first-play key exists and the stored count is not yet 1. The count
// is then written as 1 in either case, so a player without the first-play key gets no notice now
// and none later while that count stands.
void MainPage::ShowUpdatePopup() {
    if (eng::Prefs::HasKey(PlayerPrefsKey::FirstPlayKey)) {
        std::string count = eng::Prefs::GetString(PlayerPrefsKey::UpdateCountKey);
        int value = 0;
        auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
        // The whole string has to be the number 1: "2" has the wrong value, and "1x" stops the
        // parse before the end.
        bool done = error == std::errc() && end == count.data() + count.size() && value == 1;
        if (eng::Prefs::HasKey(PlayerPrefsKey::UpdateCountKey) && done) return;
        PopupsOf(*this).ShowPopup("UpdatePopup");
    }
    eng::Prefs::SetString(PlayerPrefsKey::UpdateCountKey, "1");
    eng::Prefs::Save();
}

void MainPage::OnClickPause() {
    PopupsOf(*this).QueuePopup("PausePopup", PausePopup::MakeParam(true, false), [](const std::any&) {});
}

void MainPage::OnEscape() {
    PopupsOf(*this).QueuePopup("ExitPopup");
}

void Main::Init() {
    GetGameObject()->SetActive(true);
    // Hidden at once while the clock has no time yet; shown when it has.
    SetDailyPuzzle();
    StartRoutine(InitEvents());
}

eng::Task Main::InitEvents() {
    // The clock is looked up again on each check, so the wait also covers a clock object that does
    // not exist yet.
    co_await eng::WaitUntil([] { return ServerTime::Instance() && ServerTime::Instance()->IsTimeLoaded; });
    SetDailyPuzzle();
}

void Main::SetDailyPuzzle() {
    ServerTime* clock = ServerTime::Instance();
    if (!clock || !clock->IsTimeLoaded) {
        if (btnDailyPuzzle) btnDailyPuzzle->SetActive(false);
        // With -1 Update does nothing, which leaves the first showing to Init and InitEvents.
        _shownDay = -1;
        return;
    }
    if (btnDailyPuzzle) btnDailyPuzzle->SetActive(true);
    // Day number, month and day come from one reading of the clock, so they cannot fall on
    // different sides of midnight.
    DateTime now = clock->GetCurrentDateTime();
    _shownDay = now.DayNumber();
    if (monthText) monthText->text = clock->ShownMonthName(now.Month());
    if (dayText) dayText->text = std::to_string(now.Day());
}

// Compares day numbers and rewrites the texts only when they differ. If the clock has no time, the
// button keeps what it shows.
void Main::Update() {
    ServerTime* clock = ServerTime::Instance();
    if (_shownDay < 0 || !clock || !clock->IsTimeLoaded) return;
    if (clock->GetCurrentDateTime().DayNumber() != _shownDay) SetDailyPuzzle();
}

void Main::StartGame() {
    // Screen 0 is the Normal list.
    PageManager::ChangeTo("PackagePage", PackagePage::MakeParam(0));
}

void Main::TobeContinue() {
    MessageManager::ShowMessage(eng::Tr("Levels added soon."));
}

void Main::OnClickDailyPuzzle() {
    ShowDailyPopup();
}

// Used by both the button and the page entry, so the popup is queued in the same way from either.
void Main::ShowDailyPopup() {
    PopupsOf(*this).QueuePopup("DailyPuzzlePopup", {}, [](const std::any&) {});
}

}  // namespace zellora
