#include "screens/GameScene.h"

#include <nlohmann/json.hpp>

#include "core/Director.h"
#include "core/MouseManager.h"
#include "core/PackageInfo.h"
#include "core/PuzzlePrefabs.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/SaveStatus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyNavigator.h"
#include "engine/ui/UIFactory.h"
#include "persistence/GameInfoManager.h"
#include "persistence/WalletManager.h"
#include "screens/ClearPopup.h"
#include "screens/ColourMarks.h"
#include "screens/DailyPuzzlePopup.h"
#include "screens/DailyReward.h"
#include "screens/ExitPopup.h"
#include "screens/HintFreePopup.h"
#include "screens/LevelPage.h"
#include "screens/MainPage.h"
#include "screens/PackagePage.h"
#include "screens/PausePopup.h"
#include "screens/PlayPage.h"
#include "screens/RewardAniPopup.h"
#include "screens/SaveWarning.h"
#include "screens/ScreenWidgets.h"
#include "screens/TutorialPopup.h"
#include "screens/UpdatePopup.h"
#include "services/AdManager.h"
#include "services/AdReward.h"
#include "services/AnalyticsManager.h"
#include "services/GDPRManager.h"
#include "services/NotifyManager.h"
#include "services/ScreenServices.h"
#include "services/ServerTime.h"
#include "services/SocialManager.h"
#include "services/StatsManager.h"
#include "services/VideoAds.h"
#include "ui/AtlasManager.h"
#include "ui/MessageManager.h"
#include "ui/PageManager.h"
#include "ui/PoolManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenShape.h"
#include "ui/ScreenSize.h"
#include "ui/SoundManager.h"
#include "ui/TransitionManager.h"

namespace zellora {

namespace {
eng::Canvas* Layer(const char* name, int order) {
    return eng::UIFactory::CreateWholeCanvas(name, order, {ui::Width, ui::Height});
}

// A pool needs two entries: its name in the settings list and a template to make its objects from.
// "DailyDate" in the list goes with "Prefab/DailyDate", and "Message" with "Prefab/Message". A new
// pooled type has to be added in both places.
void RegisterPools() {
    nlohmann::json items = nlohmann::json::array();
    for (const char* name : PuzzlePoolNames) items.push_back(name);
    items.push_back("Message");
    items.push_back("Package");
    items.push_back("Level");
    items.push_back("DailyDate");
    items.push_back("RewardIcon");
    eng::Resources::RegisterSettings("PoolManager", {{"items", items}});
    RegisterPuzzlePrefabs();
    PackagePrefab::RegisterTemplate();
    LevelPrefab::RegisterTemplate();
    DailyDate::RegisterTemplate();
    RewardIcon::RegisterTemplate();
    // A toast is bold text (up to two lines) on a dark panel, so it reads over the board and the
    // title alike.
    eng::Resources::RegisterTemplate("Prefab/Message", [] {
        eng::Image* backing =
            ui::Sprite("Message", nullptr, "round_rect", {0, 0}, {500, 96}, ui::Hex(0x12172B, 0.9f));
        eng::Text* text =
            ui::Label("Text", backing->GetTransform(), "", {0, 0}, {470, 90}, 28, eng::Color::White(), true);
        Message* message = backing->GetGameObject()->AddComponent<Message>();
        message->text = text;
        message->backing = backing;
        return backing->GetGameObject();
    });
}
}  // namespace

GameScene BuildGameScene(const media::Atlas& atlas, const GameSceneOptions& options) {
    GameScene scene;
    RegisterPools();

    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    scene.camera = cam->AddComponent<eng::Camera>();
    // 9.6 world units of height: 100 reference pixels a unit.
    scene.camera->orthographicSize = 4.8f;
    cam->GetTransform()->SetLocalPosition({0, 0, -10});
    // Keeps that scale on a screen of any shape, the camera's view following the window's size.
    cam->AddComponent<ScreenShape>();

    scene.eventSystem = eng::UIFactory::CreateEventSystem();
    // On the event system's object, so locked input locks the keys too.
    scene.eventSystem->GetGameObject()->AddComponent<eng::KeyNavigator>();
    eng::GameObject::Create("AtlasManager")->AddComponent<AtlasManager>()->atlases = {&atlas};
    // Before any page is built, so every piece cell starts with the player's choice of marks.
    ColourMarks::ApplySaved();
    eng::GameObject::Create("MouseManager")->AddComponent<MouseManager>();
    eng::GameObject::Create("ServerTime")->AddComponent<ServerTime>();
    eng::GameObject::Create("AdManager")->AddComponent<AdManager>();
    eng::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    eng::GameObject::Create("StatsManager")->AddComponent<StatsManager>();
    eng::GameObject::Create("SocialManager")->AddComponent<SocialManager>();
    eng::GameObject::Create("NotifyManager")->AddComponent<NotifyManager>();

    eng::Transform* pages = Layer("Page", 0)->GetTransform();
    MainPage::Build(pages);
    PackagePage::Build(pages);
    LevelPage::Build(pages);
    scene.playPage = PlayPage::Build(pages);
    if (options.extraPages) options.extraPages(pages);

    eng::Transform* popups = Layer("Popup", 10)->GetTransform();
    ClearPopup::Build(popups);
    PausePopup::Build(popups);
    TutorialPopup::Build(popups);
    HintFreePopup::Build(popups);
    ExitPopup::Build(popups);
    UpdatePopup::Build(popups);
    DailyPuzzlePopup::Build(popups);
    RewardAniPopup::Build(popups);

    // Toasts rise over pages and popups.
    eng::Transform* toasts = Layer("Toast", 900)->GetTransform();
    ui::Rect("MessageManager", toasts, {0, 120}, {460, 64})->GetGameObject()->AddComponent<MessageManager>();
    eng::GameObject::Create("SaveWarning")->AddComponent<SaveWarning>();

    eng::Transform* curtain = Layer("Transition", 1000)->GetTransform();
    auto* transition = eng::GameObject::Create("TransitionManager")->AddComponent<TransitionManager>();
    transition->panel = ui::Sprite("Panel", curtain, "white", {0, 0}, {0, 0}, eng::Color::Black());
    transition->panel->GetRectTransform()->Stretch();
    transition->panel->raycastTarget = true;
    transition->panel->GetGameObject()->SetActive(false);
    transition->eventSystem = scene.eventSystem->GetGameObject();
    // While locked, the board's ray casts meet this wall first and pick nothing.
    transition->boxCollider = eng::GameObject::Create("Blocker");
    transition->boxCollider->GetTransform()->SetLocalPosition({0, 0, -50});
    transition->boxCollider->AddComponent<eng::BoxCollider>()->size = {100, 100, 1};
    transition->boxCollider->SetActive(false);

    // Made last and inactive, so its start-up sees the whole scene and its fields set.
    eng::GameObject* directorObject = eng::GameObject::Create("Director");
    directorObject->SetActive(false);
    scene.director = directorObject->AddComponent<Director>();
    scene.director->eventSystem = scene.eventSystem;
    scene.director->firstPage = options.firstPage;
    // The designers' editor page takes no parameter.
    if (options.firstPage == "MainPage") scene.director->firstParam = MainPage::MakeParam(false);
    if (options.askConsent)
        scene.director->consentDialog = [](std::function<void()> done) {
            ScreenServices::ShowConsent(std::move(done));
        };
    directorObject->SetActive(true);
    // Before anything can spend hints: a daily reward broken off by a kill is finished first.
    DailyReward::Recover();
    return scene;
}

}  // namespace zellora
