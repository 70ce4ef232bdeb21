#pragma once
// The daily puzzle: a month calendar in which every day up to today offers one daily package.
// Today's is free, an earlier day's opens with a rewarded video, and a completed day pays hints
// into the wallet (twice as many after a video), shown by the reward animation. A new month wipes
// every daily package's and level's progress.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Level.h"
#include "engine/Result.h"
#include "engine/Task.h"
#include "screens/DailyReward.h"
#include "services/DateTime.h"
#include "ui/PoolObject.h"
#include "ui/PopupHandler.h"

namespace eng {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace eng

namespace zellora {

class DailyPuzzlePopup;

// One day cell of the calendar, from the pool "DailyDate".
class DailyDate : public PoolObject {
public:
    eng::GameObject* root = nullptr;
    eng::Text* date = nullptr;
    eng::Button* btn = nullptr;
    eng::GameObject* check = nullptr;
    eng::GameObject* select = nullptr;
    eng::GameObject* gift = nullptr;
    // A dot under the number of today's cell.
    eng::GameObject* today = nullptr;

    DailyPuzzlePopup* parent = nullptr;
    std::shared_ptr<Package> package;
    int32_t day = 0;
    std::string name;

    // What a cell is set up with: its calendar, the day's package and the day of the month.
    struct Data {
        DailyPuzzlePopup* popup = nullptr;
        std::shared_ptr<Package> package;
        int32_t day = 0;
    };
    // The value a cell is set up with: [the popup, the day's package, the day number].
    static std::any MakeData(DailyPuzzlePopup* popup, std::shared_ptr<Package> package, int32_t day);
    // Refuses anything but [popup, package, day] with the popup and package present.
    static eng::Result<Data> ReadData(const std::any& param);
    void SetData(const std::any& param);
    void ResetUI();
    void SetEnable(bool isEnable, bool isFutureDate);
    int32_t GetDate() const { return day; }
    void SetSelect(bool isEnable);
    void OnClickDate();
    // Shown and pressable: a past day or today.
    bool IsOpen() const;

    // The pool's template "Prefab/DailyDate".
    static void RegisterTemplate();
};

class DailyPuzzlePopup : public PopupHandler {
public:
    enum class DailyState : int32_t { Unlock = 0, Video = 1, Complete = 2, GetReward = 3 };
    static constexpr int _totalDateNum = 42;

    eng::Text* title = nullptr;
    eng::GameObject* btnStart = nullptr;
    eng::GameObject* btnVideo = nullptr;
    eng::GameObject* btnComplete = nullptr;
    eng::GameObject* btnReward = nullptr;
    eng::Text* btnText = nullptr;
    eng::Text* btnVideoText = nullptr;
    eng::Text* progressText = nullptr;
    eng::Text* progressText2 = nullptr;
    // The run of days whose daily package was completed on its own day.
    eng::Text* streakText = nullptr;
    eng::Transform* dateRoot = nullptr;

    std::vector<DailyDate*> dateItems;
    DateTime _dateTime;
    std::shared_ptr<Package> currentPackage;
    DailyDate* selectItem = nullptr;

    static DailyPuzzlePopup* Build(eng::Transform* popupRoot);
    static const char* StateName(DailyState state);
    // The month key of the preference "DailyPuzzle": year and month written together (20273).
    static std::string MonthKey(int year, int month);

    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override { OnClickClose(); }
    // The keys start on the selected day (today when the calendar opens).
    eng::GameObject* DefaultFocus() override;

    void OnClickStart();
    void OnClickVideo();
    void OnClickVideoReward();
    void OnClickGetReward();
    void OnClickClose();
    void OnClickDate(const std::shared_ptr<Package>& package, DailyDate* item);

    DailyState GetDailyState() const;
    // Set once the calendar has been built for the opening, until the popup closes.
    bool Ready() const { return _ready; }

    // "Daily streak: N days", or the invitation to start one.
    static std::string StreakText(int streak);

private:
    eng::Task InitAsync();
    void InitData();
    void ResetNewMonth();
    void ReturnCalendar();
    void InitCalendar();
    void CreateCalendar();
    void ResetCalendar();
    void ShowStreak();
    void SetBtnAndText();
    eng::Task GetReward(int count);
    // The reward animation of `count` hints already paid; the calendar is refreshed when it ends.
    eng::Task ShowReward(int count);
    // Pays nothing itself: shows what InitData paid for days finished as their month ended.
    eng::Task ShowLateReward();
    // Asks for a rewarded video and, a frame after a watched one, runs `then`; otherwise tells the
    // player that nothing changed.
    eng::Task WatchVideo(std::function<void()> then);

    // Days finished as their month ended, paid by the last InitData and not yet shown.
    std::vector<DailyReward::Late> _late;
    bool _ready = false;
    bool _busy = false;
};

}  // namespace zellora
