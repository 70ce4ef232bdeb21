/*
 * Shows a month of daily puzzles and leads the player from a chosen day to playing, watching a
 * video or collecting hints. OnEnter starts InitAsync, which waits for the server clock, lets
 * InitData settle payments and the month, and builds or refreshes the pooled cells. A pressed cell
 * reports back to OnClickDate, which sets selectItem and currentPackage together, and
 * GetDailyState turns that package's record into the one button to show. Payments go through
 * DailyReward, and closing the reward animation runs InitAsync again, so the cells follow the
 * changed records. While _busy is set by a video or a payment, presses on days and buttons are
 * ignored and the popup stays open.
 */
#include "screens/DailyPuzzlePopup.h"

#include <cstdint>
#include <optional>

#include "core/PackageInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Translate.h"
#include "engine/ui/Layout.h"
#include "persistence/PlayRecords.h"
#include "persistence/PlayerPrefsKey.h"
#include "persistence/WalletManager.h"
#include "screens/DailyReward.h"
#include "screens/PlayPage.h"
#include "screens/RewardAniPopup.h"
#include "screens/ScreenWidgets.h"
#include "services/ScreenServices.h"
#include "services/ServerTime.h"
#include "ui/ButtonTween.h"
#include "ui/MessageManager.h"
#include "ui/PageManager.h"
#include "ui/PoolManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenParam.h"
#include "ui/SoundManager.h"
#include "ui/TransitionManager.h"

namespace zellora {

namespace {
constexpr float kCell = 60;
constexpr float kGap = 6;

// Sunday 0 to Saturday 6 of a date (days since 1 January 1970, a Thursday).
int Weekday(const DateTime& d) {
    // Division rounds towards zero, so a moment before 1970 needs one day less: -1 microsecond
    // gives 0 and is corrected to -1. Day 0 then yields (0 + 7 + 4) % 7 = 4, Thursday, and day -1
    // yields 10 % 7 = 3, Wednesday.
    int64_t days = d.Micros() / 86'400'000'000LL;
    if (d.Micros() < 0 && d.Micros() % 86'400'000'000LL != 0) --days;
    int w = static_cast<int>(((days % 7) + 7 + 4) % 7);
    return w >= 0 && w <= 6 ? w : 0;
}

}  // namespace

void DailyDate::RegisterTemplate() {
    eng::Resources::RegisterTemplate("Prefab/DailyDate", [] {
        eng::Image* face =
            ui::Sprite("DailyDate", nullptr, "white", {0, 0}, {kCell, kCell}, eng::Color::Clear());
        // The face is fully clear and stays active even when Root is hidden, so it carries the
        // button and the cell's place in the grid while Root carries what is seen.
        face->raycastTarget = true;
        auto* self = face->GetGameObject()->AddComponent<DailyDate>();
        self->btn = face->GetGameObject()->AddComponent<eng::Button>();
        self->btn->onClick.AddListener([self] { self->OnClickDate(); });
        auto* tween = face->GetGameObject()->AddComponent<ButtonTween>();
        tween->soundDown = "button_down";
        tween->soundUp = "button_up";
        eng::Transform* t = face->GetTransform();
        // A sibling of Root rather than its child: hiding Root does not hide the highlight, which
        // is why SetEnable switches it off separately.
        self->select =
            ui::Sprite("Select", t, "round_rect", {0, 0}, {kCell + 4, kCell + 4}, ui::Hex(0x2F6FE0))
                ->GetGameObject();
        eng::RectTransform* root = ui::Rect("Root", t, {0, 0}, {kCell, kCell});
        self->root = root->GetGameObject();
        ui::Sprite("Back", root, "round_rect", {0, 0}, {kCell - 6, kCell - 6}, ui::Hex(0xEEF1FA));
        self->date = ui::Label("Date", root, "", {0, 2}, {kCell, 40}, 26, ui::Hex(ui::Ink), true);
        self->date->wrap = false;
        self->check = ui::Sprite("Check", root, "check", {17, -17}, {26, 26})->GetGameObject();
        self->gift = ui::Sprite("Gift", root, "gift", {17, -17}, {28, 28})->GetGameObject();
        self->today =
            ui::Sprite("Today", root, "round_rect", {0, -20}, {14, 5}, ui::Hex(0xF24C5A))->GetGameObject();
        self->today->SetActive(false);
        self->select->SetActive(false);
        self->check->SetActive(false);
        self->gift->SetActive(false);
        return face->GetGameObject();
    });
}

std::any DailyDate::MakeData(DailyPuzzlePopup* popup, std::shared_ptr<Package> package, int32_t day) {
    return std::vector<std::any>{std::any(popup), std::any(std::move(package)), std::any(day)};
}

eng::Result<DailyDate::Data> DailyDate::ReadData(const std::any& param) {
    const auto* popup = ParamElement<DailyPuzzlePopup*>(param, 3, 0);
    const auto* p = ParamElement<std::shared_ptr<Package>>(param, 3, 1);
    const auto* d = ParamElement<int32_t>(param, 3, 2);
    // Each element is checked twice, once for being there with the right type and once for not
    // being null, because SetData uses the package straight away.
    if (!popup || !*popup || !p || !*p || !d)
        return eng::Fail("DailyDate: SetData needs [popup, package, day]");
    return Data{*popup, *p, *d};
}

// Refused data is logged and leaves the cell as it was. Otherwise the package must be stored
// before ResetUI, which reads its record, and the highlight goes off, so a selection has to be
// made after this call.
void DailyDate::SetData(const std::any& param) {
    eng::Result<Data> given = ReadData(param);
    if (!given) {
        eng::Log::Error(given.Error());
        return;
    }
    parent = given->popup;
    package = given->package;
    day = given->day;
    date->text = std::to_string(day);
    name = package->key;
    ResetUI();
    select->SetActive(false);
}

// An unfinished day shows neither icon, a finished one the gift, and a collected one the check.
// Both icons are set on every call, so a cell reused from the pool keeps nothing of its former
// day.
void DailyDate::ResetUI() {
    if (!package) return;
    const Package::Record& r = package->record();
    gift->SetActive(r.isClear && !r.isDailyReceived);
    check->SetActive(r.isClear && r.isDailyReceived);
}

// Three looks come out of the two flags: hidden, shown and pressable, or shown but dimmed and not
// pressable for a day still to come.
void DailyDate::SetEnable(bool isEnable, bool isFutureDate) {
    root->SetActive(isEnable);
    btn->SetEnabled(isEnable && !isFutureDate);
    date->color.a = isFutureDate ? 0.4f : 1.0f;
    if (!isEnable) {
        // A hidden cell keeps its place in the grid but shows and answers nothing.
        package.reset();
        day = 0;
        select->SetActive(false);
    }
}

bool DailyDate::IsOpen() const {
    return root->ActiveSelf() && btn->Enabled();
}

void DailyDate::SetSelect(bool isEnable) {
    select->SetActive(isEnable);
}

// A hidden cell has lost its package in SetEnable, so a press on it ends here.
void DailyDate::OnClickDate() {
    if (parent && package) parent->OnClickDate(package, this);
}

const char* DailyPuzzlePopup::StateName(DailyState state) {
    switch (state) {
        case DailyState::Unlock:
            return "Unlock";
        case DailyState::Video:
            return "Video";
        case DailyState::Complete:
            return "Complete";
        case DailyState::GetReward:
            return "GetReward";
    }
    return "?";
}

// No padding and no separator: March 2027 is "20273", December "202712".
// DailyReward::NoteCompleted puts the same text together itself, and payments compare their month
// with the stored key as text, so both must keep one format.
std::string DailyPuzzlePopup::MonthKey(int year, int month) {
    return std::to_string(year) + std::to_string(month);
}

DailyPuzzlePopup* DailyPuzzlePopup::Build(eng::Transform* popupRoot) {
    eng::Transform* form = ui::PopupShell("DailyPuzzlePopup", popupRoot, {500, 800});
    // The component sits on the form's parent, the popup object itself, while the widgets below
    // are children of the form.
    auto* self = form->Parent()->GetGameObject()->AddComponent<DailyPuzzlePopup>();
    self->title = ui::Label("Title", form, "", {0, 340}, {320, 60}, 42, ui::Hex(ui::Ink), true);
    ui::Button(
        "CloseButton", form, "pink_btn", "", {206, 348}, {64, 64}, [self] { self->OnClickClose(); },
        "icon_close");
    // Each letter in the context of its day: Tuesday's "T" is not Thursday's in every language.
    const char* weekdays[][2] = {{"Sunday", TRC_NOOP("Sunday", "S")},     {"Monday", TRC_NOOP("Monday", "M")},
                                 {"Tuesday", TRC_NOOP("Tuesday", "T")},   {"Wednesday", TRC_NOOP("Wednesday", "W")},
                                 {"Thursday", TRC_NOOP("Thursday", "T")}, {"Friday", TRC_NOOP("Friday", "F")},
                                 {"Saturday", TRC_NOOP("Saturday", "S")}};
    // The centre of the first column: -(420 + 36) / 2 + 30 = -198. Steps of 66 bring the seventh
    // to 198, so the letters stand over the columns of the grid, which is 456 wide as well.
    float left = -(7 * kCell + 6 * kGap) / 2 + kCell / 2;
    for (int i = 0; i < 7; ++i)
        ui::Label(std::string("Weekday") + std::to_string(i), form, eng::TrC(weekdays[i][0], weekdays[i][1]),
                  {left + static_cast<float>(i) * (kCell + kGap), 282}, {kCell, 30}, 22,
                  ui::Hex(i == 0 ? 0xF24C5A : ui::SoftInk), true);
    eng::RectTransform* grid = ui::Rect("Dates", form, {0, 62}, {7 * kCell + 6 * kGap, 6 * kCell + 5 * kGap});
    auto* layout = grid->GetGameObject()->AddComponent<eng::GridLayout>();
    layout->cellSize = {kCell, kCell};
    layout->spacing = {kGap, kGap};
    layout->columns = 7;
    self->dateRoot = grid;

    ui::Label("ProgressLabel", form, eng::Tr("Levels cleared"), {-50, -186}, {240, 40}, 26, ui::Hex(ui::SoftInk),
              true);
    self->progressText = ui::Label("Progress", form, "", {110, -186}, {100, 40}, 28, ui::Hex(ui::Ink), true);
    self->streakText = ui::Label("Streak", form, "", {0, -146}, {420, 34}, 24, ui::Hex(0xE08A00), true);
    self->streakText->wrap = false;

    eng::Button* start = ui::Button(
        "StartButton", form, "green_btn", eng::Tr("Play"), {0, -290}, {300, 90}, [self] { self->OnClickStart(); },
        "icon_play");
    // The start, video, reward and complete widgets share the place at (0, -290). SetBtnAndText
    // shows exactly one of them, and CreateCalendar hides all four when no day can be chosen.
    self->btnStart = start->GetGameObject();
    self->btnText = ui::ButtonText(start);
    eng::Image* badge = ui::Sprite("ProgressBadge", start->GetTransform(), "round_rect", {136, 38}, {76, 40},
                                   ui::Hex(0xF24C5A));
    self->progressText2 =
        ui::Label("Progress", badge->GetTransform(), "", {0, 1}, {76, 40}, 20, eng::Color::White(), true);
    eng::Button* video = ui::Button(
        "VideoButton", form, "blue_btn", eng::Tr("Play"), {0, -290}, {300, 90}, [self] { self->OnClickVideo(); },
        "icon_video");
    self->btnVideo = video->GetGameObject();
    self->btnVideoText = ui::ButtonText(video);
    eng::RectTransform* reward = ui::Rect("Reward", form, {0, -290}, {460, 90});
    self->btnReward = reward->GetGameObject();
    // The "+2" here and the "+4" below are plain text. The amounts paid are the arguments of
    // GetReward in OnClickGetReward and OnClickVideoReward, so each pair has to change together.
    ui::Button(
        "RewardButton", reward, "yellow_btn", "+2", {-116, 0}, {214, 90},
        [self] { self->OnClickGetReward(); }, "hint_icon");
    ui::Button(
        "VideoRewardButton", reward, "green_btn", "+4", {116, 0}, {214, 90},
        [self] { self->OnClickVideoReward(); }, "icon_video");
    eng::Button* complete =
        ui::Button("CompleteButton", form, "gray_btn", eng::Tr("Completed"), {0, -290}, {300, 90}, {});
    self->btnComplete = complete->GetGameObject();
    return self;
}

void DailyPuzzlePopup::OnEnter(const std::any&) {
    Sound::Play("popup_in", 1);
    // Ready stays false until InitAsync has got through, which can take a while if the server time
    // is not loaded yet.
    _ready = false;
    StartRoutine(InitAsync());
    if (!eng::Prefs::HasKey(PlayerPrefsKey::FirstDailyPuzzleKey)) {
        eng::Prefs::SetString(PlayerPrefsKey::FirstDailyPuzzleKey, "false");
        eng::Prefs::Save();
    }
}

void DailyPuzzlePopup::OnLeave() {
    Sound::Play("popup_out", 1);
    _ready = false;
}

eng::Task DailyPuzzlePopup::InitAsync() {
    // InitData reads year, month and day from the clock without checking it, so nothing may run
    // before the time is there.
    co_await eng::WaitUntil([] { return ServerTime::Instance() && ServerTime::Instance()->IsTimeLoaded; });
    InitData();
    ShowStreak();
    _ready = true;
    // A routine of its own, since it waits for the popup to stand open and then for the animation.
    // It takes the list out of _late, so the InitAsync that follows the animation does not show
    // the same days again.
    if (!_late.empty()) StartRoutine(ShowLateReward());
}

// The order of the first steps matters. Recover has to come before PayLate, because a new payment
// overwrites the stored one under way, and both come before the month key changes, because a
// payment marks its day only while the stored month is still its own.
void DailyPuzzlePopup::InitData() {
    // A payment that a kill or a failed save broke off is finished before any day is shown.
    DailyReward::Recover();
    // Days finished as their month ended, never shown here, are paid before a new month wipes them.
    _late = DailyReward::PayLate();
    ServerTime* clock = ServerTime::Instance();
    std::string key = MonthKey(clock->GetYear(), clock->GetMonth());
    if (eng::Prefs::HasKey(PlayerPrefsKey::DailyPuzzleKey)) {
        std::string stored = eng::Prefs::GetString(PlayerPrefsKey::DailyPuzzleKey);
        // Months are compared as year * 12 + month - 1, not as keys: as text "20273" would come
        // after "202712", and as a number 202712 would exceed 20281. December 2027 is 24335 and
        // January 2028 is 24336.
        std::optional<int> storedMonth = DailyReward::MonthIndex(stored);
        if (stored != key && storedMonth && *storedMonth > clock->GetYear() * 12 + clock->GetMonth() - 1) {
            // A clock set back is no new month: wiping would let the same days pay again, and the
            // next start in the right month would wipe once more.
            eng::Log::Warning("DailyPuzzle: the clock reads a month before the calendar's (" + stored +
                              "); every daily record is kept");
        } else if (stored != key) {
            // A stored value that cannot be read as a month also lands here, since the test for a
            // clock set back needs a month to compare with.
            if (!storedMonth)
                eng::Log::Warning("DailyPuzzle: the stored month \"" + stored +
                                  "\" is not a month; the daily puzzles start anew");
            // The records are wiped before the new key is saved. If the game ends in between, the
            // old key is still there and the next opening wipes again; the other way round, last
            // month's results would stand in the new month.
            ResetNewMonth();
            eng::Prefs::SetString(PlayerPrefsKey::DailyPuzzleKey, key);
            eng::Prefs::Save();
            ReturnCalendar();
            InitCalendar();
            return;
        }
    } else {
        // With no stored month there is nothing to compare with, so the records are left as they
        // are and only the key is written.
        eng::Prefs::SetString(PlayerPrefsKey::DailyPuzzleKey, key);
        eng::Prefs::Save();
    }
    // A calendar built on another day would offer that day as today's.
    if (dateItems.empty() || clock->GetCurrentDateTime().DayNumber() != _dateTime.DayNumber()) {
        ReturnCalendar();
        InitCalendar();
    } else {
        // Same day, cells still in place: only the icons and buttons are refreshed, and the day
        // the player selected stays selected.
        ResetCalendar();
    }
}

// Besides the results this locks every package again, so in the new month an earlier day asks for
// a video once more. Empty entries in the catalogue or in a package are skipped.
void DailyPuzzlePopup::ResetNewMonth() {
    for (const auto& package : PackageInfo::DailyPackageData) {
        if (!package) continue;
        for (const auto& level : package->levels) {
            if (!level) continue;
            level->record().isClear = false;
            level->Save();
        }
        Package::Record& r = package->record();
        r.isClear = false;
        r.isDailyReceived = false;
        r.isLock = true;
        package->Save();
    }
}

// Has to run before InitCalendar, which empties the list without giving the cells back to the
// pool.
void DailyPuzzlePopup::ReturnCalendar() {
    for (DailyDate* item : dateItems) Pool::Return(item);
    dateItems.clear();
}

void DailyPuzzlePopup::InitCalendar() {
    dateItems.clear();
    // Six full weeks are enough for any month: 31 days starting on a Saturday need 6 + 31 = 37 of
    // the 42 cells.
    for (int i = 1; i <= _totalDateNum; ++i) {
        auto* item = Pool::Get<DailyDate>("DailyDate", dateRoot);
        if (!item) return;
        item->GetGameObject()->SetName("dailyDate_" + std::to_string(i));
        dateItems.push_back(item);
    }
    // The date is taken once per build. The cells, GetDailyState, the streak and NoteStarted all
    // use this copy, so they agree with the calendar on screen even when midnight passes while it
    // is open.
    _dateTime = ServerTime::Instance()->GetCurrentDateTime();
    CreateCalendar();
}

void DailyPuzzlePopup::CreateCalendar() {
    // Going back by the day of the month less one gives the first: from the 17th it adds -16. Its
    // weekday is also the number of cells left blank before day 1.
    DateTime first = _dateTime.AddDays(1 - _dateTime.Day());
    int lead = Weekday(first);
    int today = _dateTime.Day();
    selectItem = nullptr;
    currentPackage.reset();
    const PackageList& daily = PackageInfo::DailyPackageData;
    int missing = 0;
    int k = 0;
    for (int c = 0; c < static_cast<int>(dateItems.size()); ++c) {
        DailyDate* item = dateItems[static_cast<size_t>(c)];
        // Every cell is cleared first, as one from the pool may still hold a package, a highlight
        // or the dot of an earlier calendar.
        item->SetEnable(false, false);
        item->today->SetActive(false);
        if (c < lead) continue;
        // In a 30-day month k = 30 falls on the first of the next month. k is not raised after
        // that, so all the remaining cells stop here too.
        if (first.AddDays(k).Month() != first.Month()) continue;
        // This index counts from 0 and today counts from 1, so "day < today" includes today
        // itself. On the 5th, indexes 0 to 4 are days 1 to 5, and index 5, day 6, is the first one
        // treated as future.
        int day = k;
        ++k;
        std::shared_ptr<Package> package =
            static_cast<size_t>(day) < daily.size() ? daily[static_cast<size_t>(day)] : nullptr;
        // Without its package the day stays hidden.
        if (!package) {
            // k has already moved on, so a missing package does not shift the later days onto the
            // wrong ones.
            ++missing;
            continue;
        }
        if (day < today) {
            // Ends on the latest unfinished day up to today, or on the first available one if all
            // are finished. With days 1, 4 and 5 of five cleared, the choice goes from 1 to 2 to 3
            // and stays there.
            if (!package->record().isClear || !selectItem) {
                selectItem = item;
                currentPackage = package;
            }
        }
        item->SetEnable(true, day >= today);
        item->today->SetActive(day + 1 == today);
        item->SetData(DailyDate::MakeData(this, package, static_cast<int32_t>(day + 1)));
    }
    if (missing > 0)
        eng::Log::Error("DailyPuzzle: the daily catalogue lacks " + std::to_string(missing) +
                        " of this month's packages; those days are hidden");
    // Done after the loop because SetData switches the highlight of its cell off. No day is
    // selected when every day up to today lacks its package.
    if (selectItem) {
        SetBtnAndText();
        selectItem->SetSelect(true);
    } else {
        for (eng::GameObject* b : {btnStart, btnVideo, btnComplete, btnReward}) b->SetActive(false);
        progressText->text = "";
        progressText2->text = "";
    }
    ServerTime* clock = ServerTime::Instance();
    // TRANSLATORS: the calendar's title: {0} the month's name, {1} the year.
    title->text = eng::Fill(eng::Tr("{0} {1}"), {clock->ShownMonthName(-1), _dateTime.Year()});
}

// Uses the date of the built calendar, so InitData has to come first.
void DailyPuzzlePopup::ShowStreak() {
    int streak = PlayRecords::DailyStreak(_dateTime.DayNumber());
    streakText->text = StreakText(streak);
}

std::string DailyPuzzlePopup::StreakText(int streak) {
    if (streak <= 0) return eng::Tr("Daily streak: none yet");
    return eng::Fill(eng::TrN("Daily streak: {0} day", "Daily streak: {0} days", streak), {streak});
}

void DailyPuzzlePopup::ResetCalendar() {
    for (DailyDate* item : dateItems) item->ResetUI();
    if (selectItem) {
        SetBtnAndText();
        selectItem->SetSelect(true);
    }
}

// The order of the tests decides. A collected day is normally marked as cleared too, so asking for
// isClear first would offer its reward again. Today is playable whatever its lock says; an earlier
// day only once a watched video has cleared isLock.
DailyPuzzlePopup::DailyState DailyPuzzlePopup::GetDailyState() const {
    if (!currentPackage || !selectItem) return DailyState::Video;
    const Package::Record& r = currentPackage->record();
    if (r.isDailyReceived) return DailyState::Complete;
    if (r.isClear) return DailyState::GetReward;
    if (selectItem->GetDate() == _dateTime.Day()) return DailyState::Unlock;
    if (!r.isLock) return DailyState::Unlock;
    return DailyState::Video;
}

void DailyPuzzlePopup::SetBtnAndText() {
    if (!currentPackage || !selectItem) return;
    DailyState state = GetDailyState();
    btnStart->SetActive(state == DailyState::Unlock);
    btnVideo->SetActive(state == DailyState::Video);
    btnComplete->SetActive(state == DailyState::Complete);
    btnReward->SetActive(state == DailyState::GetReward);
    std::string play = eng::Fill(eng::Tr("Play {0}"), {selectItem->GetDate()});
    btnText->text = play;
    btnVideoText->text = play;
    // Cleared levels over all levels of the package, for example "2/5"; the line above the button
    // and the badge on it show the same text.
    std::string progress = std::to_string(PackageInfo::GetClearCount(*currentPackage)) + "/" +
                           std::to_string(currentPackage->levels.size());
    progressText->text = progress;
    progressText2->text = progress;
}

void DailyPuzzlePopup::OnClickDate(const std::shared_ptr<Package>& package, DailyDate* item) {
    // The selection stays put while a video or a payment runs, so the buttons and the package
    // being paid keep belonging to one day.
    if (_busy) return;
    selectItem = item;
    currentPackage = package;
    for (DailyDate* d : dateItems) d->SetSelect(false);
    SetBtnAndText();
    item->SetSelect(true);
}

void DailyPuzzlePopup::OnClickStart() {
    if (!currentPackage || _busy) return;
    int index = PackageInfo::GetLastLevelIndex(*currentPackage);
    if (index < 0) {
        MessageManager::ShowMessage(eng::Tr("This day has no levels."));
        return;
    }
    std::shared_ptr<Package> package = currentPackage;
    // Only a start of today's own puzzle is noted. StreakDay accepts the note until the next day,
    // so a puzzle begun on day 100 and finished on day 101 still counts for day 100.
    if (selectItem && selectItem->GetDate() == _dateTime.Day())
        DailyReward::NoteStarted(*package, _dateTime.DayNumber());
    PackageInfo::currentPackage = package;
    PopupsOf(*this).ClosePopup("DailyPuzzlePopup");
    PageManager::ChangeTo("PlayPage",
                          PlayPage::MakeParam(package, package->levels[static_cast<size_t>(index)]));
}

eng::Task DailyPuzzlePopup::WatchVideo(std::function<void()> then) {
    if (_busy) co_return;
    _busy = true;
    // -1 means no answer yet, 0 no reward, 1 rewarded. The value is shared with the callback, so
    // an answer that comes after the wait has given up still has somewhere to go.
    auto answer = std::make_shared<int>(-1);
    ScreenServices::ShowRewardAd([answer](bool rewarded) { *answer = rewarded ? 1 : 0; });
    // The video network shows its own screen; closing it before the reward gives no answer at all.
    // A video screen that never shows up counts as closed too.
    bool seen = false;
    // More than 30 checks in a row without the screen, once seen, end the wait, which leaves time
    // for an answer that arrives shortly after it closes. The count starts over if the screen
    // shows again. The limit of 180 applies only until the screen is first seen.
    int goneFrames = 0;
    int unseenFrames = 0;
    co_await eng::WaitUntil([&] {
        if (*answer >= 0) return true;
        eng::Scene* scene = eng::Scene::Active();
        eng::GameObject* screen = scene ? scene->Find("RewardedVideo") : nullptr;
        bool showing = screen && screen->ActiveInHierarchy();
        seen |= showing;
        goneFrames = seen && !showing ? goneFrames + 1 : 0;
        unseenFrames = seen ? 0 : unseenFrames + 1;
        return goneFrames > 30 || unseenFrames > 180;
    });
    // The answer may come from outside the frame loop: screens and records change a frame later.
    co_await eng::NextFrame();
    // Cleared before the continuation runs: after OnClickVideoReward that is GetReward, which
    // returns at once while _busy is set.
    _busy = false;
    if (*answer == 1) {
        then();
    } else if (*answer == 0) {
        MessageManager::ShowMessage(eng::Tr("No video right now. Nothing changed."));
    } else {
        MessageManager::ShowMessage(eng::Tr("The video was closed early. Nothing changed."));
    }
}

void DailyPuzzlePopup::OnClickVideo() {
    eng::Ref<DailyPuzzlePopup> self(this);
    // The package is held from the moment of the press, so the video unlocks that day even if the
    // popup is gone or the calendar was rebuilt by then. Only the buttons depend on the popup
    // still showing it.
    std::shared_ptr<Package> package = currentPackage;
    if (!package) return;
    StartRoutine(WatchVideo([self, package] {
        package->record().isLock = false;
        package->Save();
        if (self.Get() && self->currentPackage == package) self->SetBtnAndText();
    }));
}

void DailyPuzzlePopup::OnClickGetReward() {
    if (_busy || !currentPackage) return;
    StartRoutine(GetReward(2));
}

// Nothing is paid before the video has been watched. GetReward then runs as a routine of its own,
// and only if the popup still exists.
void DailyPuzzlePopup::OnClickVideoReward() {
    eng::Ref<DailyPuzzlePopup> self(this);
    StartRoutine(WatchVideo([self] {
        if (self.Get()) self->StartRoutine(self->GetReward(4));
    }));
}

eng::Task DailyPuzzlePopup::GetReward(int count) {
    if (_busy || !currentPackage) co_return;
    _busy = true;
    std::shared_ptr<Package> package = currentPackage;
    co_await eng::NextFrame();
    // Paid and marked before the animation, so closing the game during it loses nothing.
    if (!DailyReward::Pay(package, count)) {
        // Pay returned false, so the day was not marked as collected and its reward buttons stay
        // for another try.
        _busy = false;
        MessageManager::ShowMessage(eng::Tr("The reward could not be saved. Nothing was paid; try again."));
        co_return;
    }
    // _busy stays set until the animation has closed, which keeps the popup open and a second
    // collection out.
    co_await ShowReward(count);
    _busy = false;
}

eng::Task DailyPuzzlePopup::ShowLateReward() {
    if (_busy || _late.empty()) co_return;
    _busy = true;
    std::vector<DailyReward::Late> late = std::move(_late);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. The days live on
    // in the local list, because closing the animation runs InitData, which fills _late anew.
    _late.clear();
    // Over the calendar once it stands open, or its own opening would cover the animation.
    co_await eng::WaitUntil(
        [this] { return PopupsOf(*this).CurrentPopup() == this && !TransitionManager::Locked(); });
    int total = 0;
    std::string days;
    for (const DailyReward::Late& l : late) {
        total += l.amount;
        // The month is an index of year * 12 + month - 1, so the remainder plus one gives the
        // calendar month: 24326 % 12 + 1 = 3, March.
        std::string name = ServerTime::Instance()->ShownMonthName(l.month % 12 + 1);
        // TRANSLATORS: one day in a list of days: {0} the month's name, {1} the day of the month.
        days += (days.empty() ? "" : ", ") + eng::Fill(eng::TrC("month and day", "{0} {1}"), {name, l.day});
    }
    // Told once the animation has closed: over it, the toast covered the counter and the icon's way.
    co_await ShowReward(total);
    MessageManager::ShowMessage(eng::Fill(eng::TrN("{0} was finished as the month ended: +{1} hints",
                                                   "{0} were finished as the month ended: +{1} hints",
                                                   static_cast<int64_t>(late.size())),
                                          {days, total}));
    _busy = false;
}

// Returns only when the animation has closed. The callback refreshes the calendar first; as the
// payment is already recorded, the gift becomes a check and the button reads as completed.
eng::Task DailyPuzzlePopup::ShowReward(int count) {
    std::any reward = RewardAniPopup::MakeParam({DailyReward::kItem}, {count});
    auto closed = std::make_shared<bool>(false);
    eng::Ref<DailyPuzzlePopup> self(this);
    PopupsOf(*this).ShowPopup("RewardAniPopup", reward, [self, closed](const std::any&) {
        if (self.Get()) self->StartRoutine(self->InitAsync());
        *closed = true;
    });
    // If the popup did not open, its closing callback would not come and the wait below would hold
    // _busy for good. The refresh and the flag are then done here instead.
    bool opened = false;
    for (const auto& open : PopupsOf(*this).OpenPopups()) opened |= open->name == "RewardAniPopup";
    if (!opened) {
        *closed = true;
        StartRoutine(InitAsync());
    }
    // The wait reads the flag through a plain pointer: the frame keeps `closed` alive, and the
    // awaited condition then holds nothing that needs destroying.
    bool* done = closed.get();
    co_await eng::WaitUntil([done] { return *done; });
}

eng::GameObject* DailyPuzzlePopup::DefaultFocus() {
    return selectItem ? selectItem->GetGameObject() : nullptr;
}

void DailyPuzzlePopup::OnClickClose() {
    // Escape comes through here as well, so neither way closes the popup during a video or a
    // payment.
    if (_busy) return;
    PopupsOf(*this).ClosePopup("DailyPuzzlePopup");
}

}  // namespace zellora
