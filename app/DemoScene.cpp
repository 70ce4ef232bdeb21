/*
 * Puts the demonstration together in code: camera, event system and atlas first, then one canvas
 * layer each for pages, popups, toasts and the fade. StartDemo must follow BuildDemoScene, since
 * it changes to a page by name. The atlas is kept as a pointer, so the caller must hold it for as
 * long as the scene lives.
 */
#include "app/DemoScene.h"

#include <nlohmann/json.hpp>

#include "app/DemoPages.h"
#include "app/DemoPopups.h"
#include "app/DemoWidgets.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIFactory.h"
#include "ui/AtlasManager.h"
#include "ui/MessageManager.h"
#include "ui/PageManager.h"
#include "ui/PoolManager.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"
#include "ui/TransitionManager.h"

namespace zellora::demo {
namespace {
constexpr float kDragThresholdCM = 0.5f;
constexpr float kInchToCm = 2.54f;

// The order decides what covers what: pages 0, popups 10, toasts 900, the fade 1000.
eng::Canvas* Layer(const char* name, int order) {
    return eng::UIFactory::CreateCanvas(name, order, {Width, Height}, 0.5f);
}

// The toast: one bold line. The text sits on the pooled object itself, so each toast starts from
// the manager's own position.
void RegisterToastTemplate() {
    eng::Resources::RegisterTemplate("Prefab/Message", [] {
        eng::Text* text = eng::UIFactory::CreateText("Message", nullptr, "", {480, 64}, 30);
        text->bold = true;
        text->GetGameObject()->AddComponent<Message>()->text = text;
        return text->GetGameObject();
    });
}
}  // namespace

void BuildDemoScene(const media::Atlas& atlas) {
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>()->orthographicSize = 4.8f;
    cam->GetTransform()->SetLocalPosition({0, 0, -10});

    eng::EventSystem* events = eng::UIFactory::CreateEventSystem();
    // Truncated toward zero, as a drag threshold in whole pixels.
    events->pixelDragThreshold = static_cast<int>(kDragThresholdCM * eng::Screen::Dpi() / kInchToCm);

    eng::GameObject::Create("AtlasManager")->AddComponent<AtlasManager>()->atlases = {&atlas};

    eng::Transform* pages = Layer("Page", 0)->GetTransform();
    DemoHomePage::Build(pages);
    DemoModesPage::Build(pages);

    eng::Transform* popups = Layer("Popup", 10)->GetTransform();
    DemoOptionsPopup::Build(popups);
    DemoInfoPopup::Build(popups);

    // Toasts rise in the gap above the menu, over pages and popups.
    eng::Transform* toasts = Layer("Toast", 900)->GetTransform();
    Rect("MessageManager", toasts, {0, -38}, {460, 64})->GetGameObject()->AddComponent<MessageManager>();
    // A template already registered under this name is kept; the one built in code only fills the
    // gap.
    if (!eng::Resources::HasTemplate("Prefab/Message")) RegisterToastTemplate();
    // The demonstration's only pool; the game's screens bring the full list.
    eng::Resources::RegisterSettings("PoolManager", {{"items", {"Message"}}});

    eng::Transform* curtain = Layer("Transition", 1000)->GetTransform();
    // The manager sits on its own object, so it stays active while the panel is switched off.
    auto* transition = eng::GameObject::Create("TransitionManager")->AddComponent<TransitionManager>();
    transition->panel = Sprite("Panel", curtain, "white", {0, 0}, {0, 0}, eng::Color::Black());
    transition->panel->GetRectTransform()->Stretch();
    transition->panel->GetGameObject()->SetActive(false);
    transition->eventSystem = events->GetGameObject();
    transition->boxCollider = eng::GameObject::Create("Blocker");
    transition->boxCollider->AddComponent<eng::BoxCollider>()->size = {100, 100, 1};
    transition->boxCollider->SetActive(false);
    transition->fadeInTime = 0.25f;
    transition->fadeOutTime = 0.25f;

    // Both managers are initialised last, when all the pages and popups exist.
    PageManager::Init();
    PopupsOf(*transition).Init();
}

void StartDemo() {
    PageManager::ChangeTo("MainPage");
    // The home page does not start music itself; DemoModesPage brings this track back when it is
    // left.
    Sound::PlayBGM("mainbgm", 1);
}

}  // namespace zellora::demo
