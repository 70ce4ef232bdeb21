/*
 * Drives button tweens, toggles, bars that follow popups and a navigation icon through a simulated
 * engine, then reads transforms, colours and played sounds. The fixture registers two sound clips
 * and creates one canvas, which most of the tested controls sit under. A test fills in a
 * component's public fields, triggers it through input, a direct call or a popup, and lets frames
 * or seconds pass before checking, because the effects are spread over time.
 */
#include "ScreenFixture.h"

#include <nlohmann/json.hpp>
#include "engine/Tween.h"
#include "engine/ui/UIFactory.h"
#include "ui/ButtonToggle.h"
#include "ui/ButtonTween.h"
#include "ui/NavigationAni.h"
#include "ui/UIMoveHandler.h"

using zellora::PopupManager;

namespace {
class ControlsTest : public uitest::ScreenTest {
protected:
    ControlsTest() {
        // The same two clip names go into the library and the SoundManager settings, and the
        // button test assigns them to soundDown and soundUp, so a rename has to reach all of these
        // places.
        zellora::SoundManager::SetClipLibrary({uitest::Clip("down"), uitest::Clip("up")});
        eng::Resources::RegisterSettings("SoundManager",
                                         {{"audioClips", {{{"audio", "down"}}, {{"audio", "up"}}}}});
        ui = eng::UIFactory::CreateCanvas("Controls", 5)->GetTransform();
    }
    eng::Transform* ui = nullptr;
};

float ScaleX(eng::Transform* t) {
    return t->LocalScale().x;
}
}  // namespace

TEST_F(ControlsTest, ButtonTweenGrowsAndSoundsWhilePressedUnlessItsButtonIsDisabled) {
    eng::Button* button = eng::UIFactory::CreateButton("Play", ui, {200, 80}, "Play");
    auto* bt = button->GetGameObject()->AddComponent<zellora::ButtonTween>();
    bt->soundDown = "down";
    bt->soundUp = "up";
    engine.RunFrames(1);
    platform.Press(0, 270, 480);
    engine.RunFrames(1);
    ASSERT_EQ(platform.audio.played.size(), 1u);
    EXPECT_EQ(platform.audio.played[0].name, "down");
    Wait(0.1f);
    EXPECT_FLOAT_EQ(ScaleX(button->GetTransform()), 1.1f);
    EXPECT_TRUE(eng::Tweens::IsTweening("Play") == false);
    platform.Release(0, 270, 480);
    engine.RunFrames(1);
    EXPECT_EQ(platform.audio.played.back().name, "up");
    Wait(0.1f);
    EXPECT_FLOAT_EQ(ScaleX(button->GetTransform()), 1.0f);

    button->SetEnabled(false);
    // Drops the sounds recorded by the first press, so the empty check below covers only the press
    // on the disabled button.
    platform.audio.played.clear();
    platform.Press(0, 270, 480);
    engine.RunFrames(1);
    Wait(0.1f);
    platform.Release(0, 270, 480);
    engine.RunFrames(2);
    EXPECT_TRUE(platform.audio.played.empty());
    EXPECT_FLOAT_EQ(ScaleX(button->GetTransform()), 1.0f);
}

TEST_F(ControlsTest, ButtonToggleAbandonsARunningSlideWhereItIs) {
    eng::Transform* knob = eng::UIFactory::CreateRect("Knob", ui)->GetTransform();
    eng::Image* on = eng::UIFactory::CreateImage("On", ui);
    eng::Image* off = eng::UIFactory::CreateImage("Off", ui);
    auto* toggle = eng::GameObject::Create("Toggle")->AddComponent<zellora::ButtonToggle>();
    toggle->targets = {knob};
    toggle->OnPosition = {40, 0, 0};
    toggle->OffPosition = {-40, 0, 0};
    toggle->enableImages = {on};
    toggle->disableImages = {off};
    // Init applies the off state at once: no frame runs before the checks, yet the knob is already
    // at -40 and the images have their final alpha.
    toggle->Init(false);
    EXPECT_FLOAT_EQ(knob->LocalPosition().x, -40);
    EXPECT_FLOAT_EQ(on->color.a, 0);
    EXPECT_FLOAT_EQ(off->color.a, 1);
    toggle->SetToggle(true);
    // Short enough to catch the knob on its way, strictly between -40 and 40; a longer wait could
    // let the slide finish and leave nothing to interrupt.
    Wait(0.1f);
    float mid = knob->LocalPosition().x;
    EXPECT_GT(mid, -40);
    EXPECT_LT(mid, 40);
    toggle->SetToggle(false);
    engine.RunFrames(1);
    // From where the first slide stopped, not from the on position.
    EXPECT_LT(knob->LocalPosition().x, mid);
    Wait(0.25f);
    EXPECT_FLOAT_EQ(knob->LocalPosition().x, -40);
    EXPECT_FLOAT_EQ(on->color.a, 0);
    EXPECT_FLOAT_EQ(off->color.a, 1);
}

TEST_F(ControlsTest, UIMoveHandlerStaysAwayUntilTheLastPopupHasClosed) {
    using State = zellora::UIMoveHandler::State;
    // Each case moves 200 units along one axis and keeps the other: TOP goes from y 50 to 250,
    // LEFT from x -150 to -350.
    struct Case {
        State side;
        eng::Vector3 rest;
        eng::Vector3 away;
    };
    // Bars resting off the middle go further out on their own side.
    for (Case c :
         {Case{State::TOP, {0, 50, 0}, {0, 250, 0}}, Case{State::BOTTOM, {0, -400, 0}, {0, -600, 0}},
          Case{State::LEFT, {-150, 50, 0}, {-350, 50, 0}}, Case{State::RIGHT, {150, 50, 0}, {350, 50, 0}}}) {
        eng::RectTransform* bar = eng::UIFactory::CreateRect("Bar", ui);
        bar->SetLocalPosition(c.rest);
        auto* mover = bar->GetGameObject()->AddComponent<zellora::UIMoveHandler>();
        mover->state = c.side;
        Popups().ShowPopup("PausePopup");
        // A second popup must not push the bar out twice: TOP has to stop at 250, not 450. It also
        // leaves one popup open after the first close.
        Popups().ShowPopup("TutorialPopup");
        Wait(0.6f);
        EXPECT_EQ(bar->LocalPosition(), c.away);
        Popups().ClosePopup("TutorialPopup");
        // A return wrongly started by this first close would already have pulled the bar off its
        // away position by now.
        Wait(0.6f);
        EXPECT_EQ(bar->LocalPosition(), c.away);
        // The close slides for 0.25 s, then the bar takes 0.5 s to come back.
        Popups().ClosePopup("PausePopup");
        // The two stages add up to 0.75 s, so 0.9 s leaves a margin of 0.15 s before the exact
        // comparison.
        Wait(0.9f);
        EXPECT_EQ(bar->LocalPosition(), c.rest);
        // Disabled, it no longer follows the popups.
        bar->GetGameObject()->SetActive(false);
        Popups().ShowPopup("FlatPopup");
        Popups().ClosePopup("FlatPopup");
        // No frame has run since the bar was disabled, so the handler must drop its listener as
        // part of being disabled.
        EXPECT_EQ(Popups().showPopupCallback.ListenerCount(), 0);
        eng::GameObject::Destroy(bar->GetGameObject());
        engine.RunFrames(1);
    }
}

TEST_F(ControlsTest, UIMoveHandlerShrinksAwayAndBack) {
    eng::RectTransform* badge = eng::UIFactory::CreateRect("Badge", ui);
    badge->SetLocalScale({2, 2, 2});
    auto* mover = badge->GetGameObject()->AddComponent<zellora::UIMoveHandler>();
    (void)mover;
    // The animation is changed while the object is inactive, so the handler is enabled again with
    // SCALE already set. Keep the order: off, assign, on.
    badge->GetGameObject()->SetActive(false);
    mover->_animation = zellora::UIMoveHandler::Animation::SCALE;
    badge->GetGameObject()->SetActive(true);
    Popups().ShowPopup("FlatPopup");
    Wait(0.6f);
    // The badge shrinks to a tiny scale rather than to zero, and the tolerance is tight enough to
    // tell 0.0001 from 0.
    EXPECT_NEAR(badge->LocalScale().y, 0.0001f, 1e-6f);
    Popups().ClosePopup("FlatPopup");
    Wait(0.6f);
    // The way back ends at a scale of 1, not at the 2 the badge started with.
    EXPECT_EQ(badge->LocalScale(), (eng::Vector3{1, 1, 1}));
}

TEST_F(ControlsTest, NavigationShowAndHideRunAtTwoHundredUnitsPerSecond) {
    auto* nav = eng::GameObject::Create("Nav", ui)->AddComponent<zellora::NavigationAni>();
    nav->icon = eng::UIFactory::CreateImage("Icon", nav->GetTransform());
    nav->text = eng::UIFactory::CreateRect("Label", nav->GetTransform())->GetTransform();
    // The icon has to be assigned before this call, which sets its scale to 0.8 without waiting
    // for a frame.
    nav->Init();
    EXPECT_FLOAT_EQ(nav->icon->GetTransform()->LocalScale().x, 0.8f);
    nav->Show();
    // The icon rises 50 units, and 50 / 200 gives 0.25 s, so the 0.3 s wait below outlasts the
    // sequence.
    EXPECT_FLOAT_EQ(nav->seq.Duration(), 0.25f);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(nav->icon->GetTransform()->LocalPosition().y, 50);
    EXPECT_FLOAT_EQ(nav->icon->color.a, 0.5f);
    EXPECT_FLOAT_EQ(nav->text->LocalScale().x, 1);
    // Already up: nothing left to travel.
    nav->Show();
    EXPECT_FLOAT_EQ(nav->seq.Duration(), 0);
    // The empty sequence gets one frame to finish before it is expected to be inactive.
    engine.RunFrames(1);
    EXPECT_FALSE(nav->seq.IsActive());
    nav->Hide();
    Wait(0.3f);
    EXPECT_FLOAT_EQ(nav->icon->GetTransform()->LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(nav->text->LocalScale().x, 0);
}
