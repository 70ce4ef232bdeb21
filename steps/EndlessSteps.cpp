/*
 * Registers the script steps that open endless levels and check what the play page shows.
 * open-endless and enter-code work the real interface through the TestDriver, and WaitForPage
 * stands between page changes so that no tap is sent while a fade locks input. play-code skips the
 * interface and calls PlayCode directly. The two expect steps send no input and run no frames;
 * they read the PlayPage component as it is at that moment, so a step that waits for the page
 * belongs before them.
 */
#include "steps/EndlessSteps.h"

#include "endless/page/CodeBox.h"
#include "endless/page/EndlessPlay.h"
#include "engine/GameObject.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/PlayPage.h"
#include "ui/PageManager.h"
#include "ui/TransitionManager.h"

namespace zellora::EndlessSteps {

namespace {
using eng::Fail;
using eng::Status;
using Args = eng::ScriptRunner::Args;

// Waits (at most four seconds) until `page` is shown and no fade holds the input.
Status WaitForPage(eng::TestDriver& driver, const std::string& page) {
    // The test comes before the frame, so a page already shown costs no time.
    for (int i = 0; i < 240; ++i) {
        if (PageManager::CurrentPageName() == page && !TransitionManager::Locked()) return {};
        driver.Frames(1);
    }
    return Fail("expected the page \"" + page + "\", found \"" + PageManager::CurrentPageName() + "\"");
}

// Turns the driver's true or false into a Status that carries its last error, so callers can pass
// it straight on.
Status TapOn(eng::TestDriver& driver, const std::string& path) {
    if (!driver.Tap(path)) return Fail(driver.LastError());
    return {};
}
}  // namespace

void Register(eng::ScriptRunner& runner, eng::TestDriver& driver) {
    // The steps keep a copy of this pointer after Register returns, so the driver must live as
    // long as the runner can run them.
    eng::TestDriver* d = &driver;
    runner.Register(
        "open-endless", {"normal|fake|rotate easy|medium|hard|expert", 2, 2}, [d](const Args& a) -> Status {
            // Both words are checked before the first tap, so a misspelt one fails with the page
            // untouched.
            std::optional<EndlessMode> mode = ModeNamed(a[0]);
            if (!mode) return Fail("\"" + a[0] + "\" is no mode (normal, fake or rotate)");
            std::optional<Difficulty> difficulty = DifficultyNamed(a[1]);
            if (!difficulty) return Fail("\"" + a[1] + "\" is no difficulty (easy, medium, hard or expert)");
            if (Status shown = WaitForPage(*d, "MainPage"); !shown) return shown;
            if (Status tapped = TapOn(*d, "Page/MainPage/EndlessButton"); !tapped) return tapped;
            if (Status shown = WaitForPage(*d, "EndlessPage"); !shown) return shown;
            // The control's name is built from the parsed value, not from the script's word. The
            // mode is tapped before the difficulty, as the difficulty tap is the one that leads to
            // the play page.
            if (Status tapped = TapOn(*d, "Page/EndlessPage/Mode" + ModeName(*mode)); !tapped) return tapped;
            if (Status tapped = TapOn(*d, "Page/EndlessPage/Difficulty" + DifficultyName(*difficulty));
                !tapped)
                return tapped;
            return WaitForPage(*d, "PlayPage");
        });
    runner.Register("play-code", {"CODE", 1, 1}, [d](const Args& a) -> Status {
        if (Status played = PlayCode(ScenePreparer(), a[0]); !played) return played;
        return WaitForPage(*d, "PlayPage");
    });
    runner.Register("enter-code", {"CODE", 1, 1}, [d](const Args& a) -> Status {
        if (Status shown = WaitForPage(*d, "EndlessPage"); !shown) return shown;
        if (Status tapped = TapOn(*d, "Page/EndlessPage/CodeBox"); !tapped) return tapped;
        // What an earlier code left in the box goes first, as a player would rub it out.
        for (size_t i = 0; i < CodeBox::kMaxLength; ++i) d->Key(eng::KeyCode::Backspace);
        d->GetPlatform().TypeText(a[0]);
        d->Frames(1);
        d->Key(eng::KeyCode::Return);
        // A code refused stays on the page with its reason; one taken fades to the play page.
        d->Frames(2);
        // Still here and unlocked after two frames means the code was refused, and the step passes
        // all the same; a script that needs the level must check for it afterwards.
        if (PageManager::CurrentPageName() == "EndlessPage" && !TransitionManager::Locked()) return {};
        return WaitForPage(*d, "PlayPage");
    });
    runner.Register("expect-fingerprint", {"HEX", 1, 1}, [](const Args& a) -> Status {
        eng::GameObject* page = eng::GameObject::Find("Page/PlayPage");
        auto* play = page ? page->GetComponent<PlayPage>() : nullptr;
        if (!play || !play->currentLevel) return Fail("the play page has no level");
        const std::string shown = LevelFingerprint(*play->currentLevel);
        if (shown == a[0]) return {};
        return Fail("expected the level with fingerprint " + a[0] + ", found " + shown);
    });
    runner.Register("expect-code", {"CODE|any", 1, 1}, [](const Args& a) -> Status {
        eng::GameObject* page = eng::GameObject::Find("Page/PlayPage");
        auto* play = page ? page->GetComponent<PlayPage>() : nullptr;
        // Finding the object is not enough here: the play page must also be the current one.
        if (!play || PageManager::CurrentPageName() != "PlayPage") return Fail("the play page is not shown");
        if (!play->source || !play->codeButton->GetGameObject()->ActiveInHierarchy())
            return Fail("the play page shows no code");
        const std::string shown = play->codeText->text;
        if (a[0] == "any") return {};
        // The wanted code is parsed and written out again, so it is compared in the form Text()
        // gives. One that does not parse ends in the same failure as a different code.
        eng::Result<EndlessCode> want = EndlessCode::Parse(a[0]);
        if (want && want->Text() == shown) return {};
        return Fail("expected the code " + a[0] + ", found " + shown);
    });
}

}  // namespace zellora::EndlessSteps
