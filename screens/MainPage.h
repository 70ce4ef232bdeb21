#pragma once
// The title screen: the play button (to the package page), the daily puzzle button with today's
// month and day, the pause button (options and rating), the button for levels still to come, and
// the back key (exit question). Its entry opens the daily puzzle popup and the update notice when
// they are due.
#include <any>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Result.h"
#include "engine/Task.h"
#include "ui/PageHandler.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace zellora {

// The component that owns the main page's buttons.
class Main : public eng::Component {
public:
    eng::GameObject* btnDailyPuzzle = nullptr;
    eng::Text* monthText = nullptr;
    eng::Text* dayText = nullptr;

    void Init();
    // Shows the daily button with today's month and day, or hides it while the clock has no time.
    void SetDailyPuzzle();
    void StartGame();
    void TobeContinue();
    void OnClickDailyPuzzle();
    void ShowDailyPopup();

protected:
    // The button follows the clock: its month and day change at midnight while the page is shown.
    void Update() override;

private:
    eng::Task InitEvents();

    // DateTime::DayNumber of the day the button shows; -1 while it shows none.
    int64_t _shownDay = -1;
};

class MainPage : public PageHandler {
public:
    Main* main = nullptr;

    // What the page is entered with: whether the player comes back from a daily puzzle.
    struct Param {
        bool isDaily = false;
    };
    static std::any MakeParam(bool isDaily);
    // Refuses anything but a boolean.
    static eng::Result<Param> ReadParam(const std::any& param);

    static MainPage* Build(eng::Transform* pageRoot);

    void OnEnter(const std::any& param) override;
    void OnClickPause();
    void OnEscape() override;

    // The two rules of an entry, public for the tests that read them.
    static bool DailyPopupDue(bool isDaily);
    void ShowUpdatePopup();
};

}  // namespace zellora
