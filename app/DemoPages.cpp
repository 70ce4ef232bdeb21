/*
 * Builds the home page and the modes page as object trees in code and handles what happens on
 * them. Each Build makes a page object, hangs widgets below it, gives the buttons lambdas and adds
 * the page's handler component. The lambdas reach pages and popups by name, so the object names
 * given here must match those strings. The modes page receives its first mode as a std::any; its
 * dots then follow the pager, which is read on every Update.
 */
#include "app/DemoPages.h"

#include "app/DemoPopups.h"
#include "app/DemoWidgets.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "ui/AtlasManager.h"
#include "ui/MessageManager.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"
#include "ui/SafeArea.h"
#include "ui/ScreenParam.h"
#include "ui/SoundManager.h"
#include "ui/UIMoveHandler.h"

namespace zellora::demo {
namespace {
eng::RectTransform* PageObject(const char* name, eng::Transform* root, uint32_t background) {
    eng::RectTransform* page = eng::UIFactory::CreateRect(name, root);
    page->Stretch();
    eng::Image* bg = Sprite("Background", page, "white", {0, 0}, {0, 0}, Hex(background));
    bg->GetRectTransform()->Stretch();
    return page;
}

// Seven cells: one in the middle and its six neighbours.
void HexFlower(eng::Transform* parent, eng::Vector2 at, float width, const int colors[7]) {
    // Columns of flat-topped cells stand three quarters of a width apart and shift by half a
    // height. For width 80 the height is 70, so the upper right neighbour lies at (60, 35).
    float h = width * 84.0f / 96.0f;
    // Centre first, then clockwise from the cell above; colors[i] belongs to offsets[i].
    const eng::Vector2 offsets[7] = {{0, 0},
                                     {0, h},
                                     {0.75f * width, h / 2},
                                     {0.75f * width, -h / 2},
                                     {0, -h},
                                     {-0.75f * width, -h / 2},
                                     {-0.75f * width, h / 2}};
    // The cells are drawn a little smaller than their spacing, 76.8 wide for a width of 80, which
    // leaves a thin gap between them.
    for (int i = 0; i < 7; ++i)
        Hexagon(parent, colors[i], {at.x + offsets[i].x, at.y + offsets[i].y}, width * 0.96f);
}

// The mode number indexes this table, the next two, the pager's pages and the dots, so all of them
// must keep one order and one length.
const char* const kModeNames[3] = {"Normal", "<color=#FFBB39>Fake</color>", "<color=#FF7ADA>Rotate</color>"};
const char* const kModeText[3] = {"Cover every free cell of the board with the pieces of the tray.",
                                  "Some pieces in the tray belong to no solution. Find the decoys.",
                                  "Pieces start turned. Tap one in the tray to turn it by 60 degrees."};
// Colours in HexFlower's order: the first flower has 0 in the middle, then pairs of 2, 5 and 9
// around it.
const int kModeColors[3][7] = {{0, 2, 2, 5, 5, 9, 9}, {3, 3, 8, 8, 16, 16, 1}, {12, 14, 14, 6, 6, 10, 10}};
}  // namespace

DemoHomePage* DemoHomePage::Build(eng::Transform* pageRoot) {
    eng::RectTransform* page = PageObject("MainPage", pageRoot, 0x1B2250);
    eng::RectTransform* safe = eng::UIFactory::CreateRect("Safe", page);
    safe->Stretch();
    safe->GetGameObject()->AddComponent<SafeArea>();
    // Looked up once and captured by the buttons as a pointer, so the manager must outlive them.
    PopupManager* popups = &PopupsOf(*page);

    // Top bar: leaves upwards while a popup is open.
    eng::Image* bar = Sprite("TopBar", safe, "round_rect", {0, 425}, {500, 76}, Hex(0x2C3878));
    Sprite("HintIcon", bar->GetTransform(), "hint_icon", {-205, 0}, {46, 46})->raycastTarget = false;
    Label("Hints", bar->GetTransform(), "Hints  3", {-110, 0}, {150, 50}, 26, Hex(0xFFE08A), true)
        ->alignment = eng::TextAnchor::MiddleLeft;
    Button(
        "OptionsButton", bar->GetTransform(), "blue_btn", "", {205, 2}, {64, 64},
        [popups] { popups->ShowPopup("OptionsPopup"); }, "icon_music");
    bar->GetGameObject()->AddComponent<UIMoveHandler>()->state = UIMoveHandler::State::TOP;

    const int colors[7] = {4, 0, 2, 5, 9, 12, 15};
    HexFlower(safe, {0, 255}, 84, colors);
    Label("Title", safe, "Zellora", {0, 95}, {480, 90}, 72, eng::Color::White(), true);
    Label("Subtitle", safe, "Fill the board with hex pieces", {0, 42}, {480, 40}, 24, Hex(0xAEB9E8));

    // Rows 78 high stand 90 apart, which leaves 12 between them.
    eng::RectTransform* buttons = Rect("Buttons", safe, {0, -230}, {340, 360});
    // The mode number must be passed: without it OnEnter logs an error and leaves the pager where
    // it was.
    Button("PlayButton", buttons, "green_btn", "Play", {0, 135}, {320, 78},
           [] { PageManager::ChangeTo("ModesPage", DemoModesPage::MakeParam(0)); });
    // The empty third string is the cancel text, which makes the info popup hide its left button
    // and centre the other.
    Button("DailyButton", buttons, "yellow_btn", "Daily Puzzle", {0, 45}, {320, 78}, [popups] {
        popups->QueuePopup(
            "InfoPopup",
            DemoInfoPopup::MakeParam(
                {"Daily Puzzle", "A new puzzle every day arrives with the next update.", "", "OK"}));
    });
    Button("StackButton", buttons, "blue_btn", "Two Popups", {0, -45}, {320, 78}, [popups] {
        popups->ShowPopup(
            "InfoPopup",
            DemoInfoPopup::MakeParam(
                {"Two popups", "The options wait in the queue until this one closes.", "", "Next"}));
        // Queued after the message is shown, so that the options follow it instead of covering it.
        popups->QueuePopup("OptionsPopup");
    });
    Button("ToastButton", buttons, "pink_btn", "Show a Toast", {0, -135}, {320, 78},
           [] { MessageManager::ShowMessage("Levels added soon."); });

    eng::Text* hint =
        Label("Footer", safe, "Back key: leave the game", {0, -445}, {480, 36}, 20, Hex(0x7E89BF));
    hint->GetGameObject()->AddComponent<UIMoveHandler>()->state = UIMoveHandler::State::BOTTOM;
    return page->GetGameObject()->AddComponent<DemoHomePage>();
}

void DemoHomePage::OnEscape() {
    // Stay is the left button and answers false, Leave is the right one and answers true.
    PopupsOf(*this).QueuePopup(
        "InfoPopup", DemoInfoPopup::MakeParam({"Leave Zellora?", "Your progress is kept.", "Stay", "Leave"}),
        [](const std::any& answer) {
            // An unreadable answer is logged and counts as staying; only a true answer quits.
            eng::Result<bool> leave = DemoInfoPopup::ReadAnswer(answer);
            if (!leave) eng::Log::Error(leave.Error());
            if (leave && *leave) eng::Application::Quit();
        });
}

DemoModesPage* DemoModesPage::Build(eng::Transform* pageRoot) {
    eng::RectTransform* page = PageObject("ModesPage", pageRoot, 0x1F1C46);
    Button(
        "BackButton", page, "blue_btn", "", {-215, 425}, {70, 70}, [] { PageManager::ChangeTo("MainPage"); },
        "icon_back");
    Label("Title", page, "Modes", {0, 425}, {300, 70}, 44, eng::Color::White(), true);

    // The pager: a viewport pinned at its upper-left corner holds the row of pages.
    eng::RectTransform* pagerRect = Rect("Pager", page, {0, 10}, {540, 660});
    eng::Image* viewport = Sprite("Viewport", pagerRect, "white", {0, 0}, {0, 0}, eng::Color::Clear());
    viewport->GetRectTransform()->Stretch();
    viewport->GetRectTransform()->SetPivot({0, 1});
    viewport->GetGameObject()->AddComponent<eng::RectMask>();
    eng::RectTransform* content = eng::UIFactory::CreateRect("Content", viewport->GetTransform());
    for (int i = 0; i < 3; ++i) {
        eng::RectTransform* modePage =
            eng::UIFactory::CreateRect(std::string("Mode") + std::to_string(i), content, {540, 660});
        eng::Image* card = Sprite("Card", modePage, "panel", {0, 0}, {440, 600});
        Label("Name", card->GetTransform(), kModeNames[i], {0, 230}, {400, 70}, 48, Hex(0x2A2F55), true);
        HexFlower(card->GetTransform(), {0, 50}, 80, kModeColors[i]);
        eng::Text* text =
            Label("Text", card->GetTransform(), kModeText[i], {0, -120}, {360, 100}, 24, Hex(0x4A5078));
        (void)text;
        Button("StartButton", card->GetTransform(), "yellow_btn", "Start", {0, -225}, {240, 76},
               [] { MessageManager::ShowMessage("Levels added soon."); });
    }
    auto* scroll = pagerRect->GetGameObject()->AddComponent<eng::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport->GetRectTransform();
    scroll->vertical = false;
    // With no glide and no limits of its own, the ScrollRect leaves the resting position to
    // ScrollPage.
    scroll->inertia = false;
    scroll->movementType = eng::ScrollRect::MovementType::Unrestricted;
    auto* pager = pagerRect->GetGameObject()->AddComponent<ScrollPage>();
    pager->pageGap = 0;

    auto* self = page->GetGameObject()->AddComponent<DemoModesPage>();
    self->pager = pager;
    eng::RectTransform* dots = Rect("Dots", page, {0, -345}, {160, 30});
    for (int i = 0; i < 3; ++i) {
        // The dots sit at x -40, 0 and 40 and all start unlit; the first ShowDot lights one.
        self->dots[i] =
            Sprite("Dot" + std::to_string(i), dots, "indicate_off", {-40.0f + 40.0f * i, 0}, {22, 22});
        self->dots[i]->raycastTarget = false;
    }
    Label("Footer", page, "Swipe to change the mode", {0, -420}, {480, 36}, 22, Hex(0x8C86C8));
    return self;
}

// Swaps the sprites of all three dots, but only when the index differs from the last one, since
// Update calls this every frame. _shownDot starts at -1, so even index 0 counts as a change the
// first time.
void DemoModesPage::ShowDot(int index) {
    if (index == _shownDot) return;
    _shownDot = index;
    AtlasManager* atlas = AtlasManager::Instance();
    if (!atlas) return;
    for (int i = 0; i < 3; ++i)
        dots[i]->sprite = atlas->GetSprite(i == index ? "indicate_on" : "indicate_off");
}

void DemoModesPage::Update() {
    if (pager) ShowDot(pager->CurrentIndex());
}

std::any DemoModesPage::MakeParam(int mode) {
    return mode;
}

// Only the type is checked here; callers keep the number within 0 to 2.
eng::Result<DemoModesPage::Param> DemoModesPage::ReadParam(const std::any& param) {
    const int* mode = ParamAs<int>(param);
    if (!mode) return eng::Fail("ModesPage: entered without a mode number; the pager stays");
    return Param{*mode};
}

void DemoModesPage::OnEnter(const std::any& param) {
    eng::Result<Param> given = ReadParam(param);
    if (!given) eng::Log::Error(given.Error());
    // A refused parameter skips just this step; the music below still changes.
    if (pager && given) pager->SetCurrentIndex(given->mode);
    Sound::StopBGM();
    Sound::PlayBGM("playbgm", 1);
}

void DemoModesPage::OnLeave() {
    // The home page has no music code of its own, so its track is put back here.
    Sound::StopBGM();
    Sound::PlayBGM("mainbgm", 1);
}

void DemoModesPage::OnEscape() {
    PageManager::ChangeTo("MainPage");
}

}  // namespace zellora::demo
