/*
 * Pages and popups write to one shared list of strings, so a test can check the order of calls
 * across both kinds of screen. The handlers hold plain pointers to that list, and pages also hold
 * the transition, whose curtain and lock they read at the moment of each enter or leave. The
 * fixture's constructor creates the objects, wires those pointers, and only then initialises the
 * managers. Tests then drive the managers, step frames with the base fixture's Wait and take the
 * calls made since the last look.
 */
#pragma once
// A small scene of pages and popups over a headless engine: "Page" with MainPage and ShopPage,
// "Popup" with PausePopup, TutorialPopup and FlatPopup (no slide), and the transition with its
// curtain, event system and blocker. Every enter, leave and back-key call is written to `calls`.
#include <any>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"
#include "ui/TransitionManager.h"

namespace uitest {

// The pointer form of any_cast gives null on a type mismatch instead of throwing, and it matches
// exact types only. So int 3 gives "3", an empty value gives "none", and a long or a string gives
// "?".
inline std::string Show(const std::any& v) {
    if (auto* i = std::any_cast<int>(&v)) return std::to_string(*i);
    if (auto* b = std::any_cast<bool>(&v)) return *b ? "true" : "false";
    if (!v.has_value()) return "none";
    return "?";
}

class TestPage : public zellora::PageHandler {
public:
    std::vector<std::string>* calls = nullptr;
    zellora::TransitionManager* transition = nullptr;
    std::string Tag() const {
        // The curtain's alpha and the lock, as the page sees them.
        if (!transition) return "";
        float a = transition->panel->color.a;
        // Adding 0.5 before the cast rounds a non-negative alpha to the nearest whole number: 0.4
        // shows as " a=0" and 0.6 as " a=1", so small steps of a fade don't change the text.
        return " a=" + std::to_string(static_cast<int>(a + 0.5f)) + (transition->isLock ? " locked" : "");
    }
    void OnEnter(const std::any& p) override { calls->push_back(Name() + ".Enter(" + Show(p) + ")" + Tag()); }
    void OnDidEnter(const std::any& p) override {
        calls->push_back(Name() + ".DidEnter(" + Show(p) + ")" + Tag());
    }
    void OnLeave() override { calls->push_back(Name() + ".Leave" + Tag()); }
    void OnEscape() override { calls->push_back(Name() + ".Escape"); }
};

class TestPopup : public zellora::PopupHandler {
public:
    std::vector<std::string>* calls = nullptr;
    bool closeOnEscape = false;
    void OnEnter(const std::any& p) override { calls->push_back(Name() + ".Enter(" + Show(p) + ")"); }
    void OnLeave() override { calls->push_back(Name() + ".Leave"); }
    void OnDidEnter() override { calls->push_back(Name() + ".DidEnter"); }
    void OnDidLeave() override { calls->push_back(Name() + ".DidLeave"); }
    void OnEscape() override {
        calls->push_back(Name() + ".Escape");
        // The call is logged before the close is asked for, so ".Escape" comes ahead of anything
        // that closing adds to the list.
        if (closeOnEscape) zellora::PopupsOf(*this).ClosePopup(Name());
    }
};

class ScreenTest : public UiTest {
protected:
    // The base class is constructed first, so the engine already runs and has a scene when these
    // objects are made.
    ScreenTest() {
        using namespace eng::UIFactory;
        eventSystem = CreateEventSystem();
        eng::Transform* pageRoot = CreateCanvas("Page", 0)->GetTransform();
        for (const char* name : {"MainPage", "ShopPage"}) {
            eng::RectTransform* r = CreateRect(name, pageRoot);
            r->Stretch();
            TestPage* p = r->GetGameObject()->AddComponent<TestPage>();
            p->calls = &calls;
            pages.push_back(p);
        }
        eng::Transform* popupRoot = CreateCanvas("Popup", 10)->GetTransform();
        for (const char* name : {"PausePopup", "TutorialPopup", "FlatPopup"}) {
            eng::RectTransform* r = CreateRect(name, popupRoot, {540, 960});
            // Each popup carries a canvas of its own, which is where Order reads its sorting
            // order.
            r->GetGameObject()->AddComponent<eng::Canvas>();
            CreateImage("Form", r, {400, 300});
            TestPopup* p = r->GetGameObject()->AddComponent<TestPopup>();
            p->calls = &calls;
            p->isPopupAnimation = std::string(name) != "FlatPopup";
            popups.push_back(p);
        }
        eng::Transform* top = CreateCanvas("Transition", 1000)->GetTransform();
        eng::GameObject* tmObject = eng::GameObject::Create("TransitionManager");
        transition = tmObject->AddComponent<zellora::TransitionManager>();
        transition->panel = CreateImage("Panel", top, {540, 960}, eng::Color::Black());
        transition->panel->GetRectTransform()->Stretch();
        transition->panel->GetGameObject()->SetActive(false);
        transition->eventSystem = eventSystem->GetGameObject();
        transition->boxCollider = eng::GameObject::Create("Blocker");
        transition->boxCollider->SetActive(false);
        // The pages were made before the transition existed, so they receive it here; until then
        // Tag returns an empty string.
        for (TestPage* p : pages) p->transition = transition;
        // Init comes after the wiring because the handlers write through `calls` without a null
        // check.
        zellora::PageManager::Init();
        Popups().Init();
    }
    ~ScreenTest() override {}
    // Gives -1 when no popup of the scene has that name.
    int Order(const char* popup) {
        for (TestPopup* p : popups)
            if (p->Name() == popup) return p->GetComponent<eng::Canvas>()->sortingOrder;
        return -1;
    }
    TestPopup* PopupNamed(const char* name) {
        for (TestPopup* p : popups)
            if (p->Name() == name) return p;
        return nullptr;
    }
    // Hands over the calls so far and leaves the list empty, so the next check sees only newer
    // ones. The vector object itself stays in place, which keeps the handlers' pointers to it
    // valid.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    eng::EventSystem* eventSystem = nullptr;
    std::vector<TestPage*> pages;
    std::vector<TestPopup*> popups;
    zellora::TransitionManager* transition = nullptr;
};

}  // namespace uitest
