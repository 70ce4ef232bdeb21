#pragma once
// The two pages of the demonstration: the home page with its menu, and the modes page with a
// swiping pager of the three modes.
#include <any>

#include "engine/Result.h"
#include "engine/Transform.h"
#include "ui/PageHandler.h"
#include "ui/ScrollPage.h"

namespace eng {
class Image;
}

namespace zellora::demo {

// "MainPage": the title, the menu and a top bar that slides away while a popup is open.
class DemoHomePage : public PageHandler {
public:
    static DemoHomePage* Build(eng::Transform* pageRoot);
    // Asks before leaving the game.
    void OnEscape() override;
};

// "ModesPage": Normal, Fake and Rotate side by side on a pager, with page dots.
class DemoModesPage : public PageHandler {
public:
    // What the page is entered with: the mode the pager shows first.
    struct Param {
        int mode = 0;
    };
    static std::any MakeParam(int mode);
    // Refuses anything but a mode number.
    static eng::Result<Param> ReadParam(const std::any& param);

    static DemoModesPage* Build(eng::Transform* pageRoot);
    // A wrong parameter leaves the pager where it is.
    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override;

    ScrollPage* pager = nullptr;
    eng::Image* dots[3] = {};

protected:
    void Update() override;

private:
    void ShowDot(int index);
    int _shownDot = -1;
};

}  // namespace zellora::demo
