#include "screens/PlayPage.h"

#include <algorithm>
#include <vector>

#include "core/PackageInfo.h"
#include "core/PlayUICtrl.h"
#include "core/PuzzleCtrl.h"
#include "core/ResumeFile.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/Translate.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "persistence/GameInfoManager.h"
#include "persistence/PlayRecords.h"
#include "persistence/PlayerPrefsKey.h"
#include "persistence/WalletManager.h"
#include "screens/ClearPopup.h"
#include "screens/DailyReward.h"
#include "screens/HintFreePopup.h"
#include "screens/LevelPage.h"
#include "screens/MainPage.h"
#include "screens/PausePopup.h"
#include "screens/ScreenWidgets.h"
#include "screens/TutorialPopup.h"
#include "services/ScreenServices.h"
#include "services/ServerTime.h"
#include "ui/AtlasManager.h"
#include "ui/MessageManager.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenParam.h"
#include "ui/ScreenShape.h"
#include "ui/SoundManager.h"

namespace zellora {

namespace {
// World layout of the play area: the camera shows 9.6 units of height, 100 reference pixels a unit.
// The board fills the band between the title block and the tray; the tray sits over the buttons.
constexpr float kBoardTop = 3.15f;
constexpr float kTrayBottom = -3.45f;
constexpr float kTrayHeight = 2.75f;

eng::SpriteRenderer* WorldSprite(const char* name, eng::Transform* parent, const char* sprite,
                                 eng::Vector3 at, eng::Vector2 size, eng::Color tint, int order) {
    eng::GameObject* o = eng::GameObject::Create(name, parent);
    o->GetTransform()->SetLocalPosition(at);
    auto* r = o->AddComponent<eng::SpriteRenderer>();
    if (AtlasManager* atlas = AtlasManager::Instance()) r->sprite = atlas->GetSprite(sprite);
    r->size = size;
    r->color = tint;
    r->sortingOrder = order;
    return r;
}
}  // namespace

std::any PlayPage::MakeParam(std::shared_ptr<Package> package, std::shared_ptr<Level> level) {
    return std::vector<std::any>{std::any(std::move(package)), std::any(std::move(level))};
}

std::any PlayPage::MakeParam(std::shared_ptr<Package> package, std::shared_ptr<Level> level,
                             std::shared_ptr<PlaySource> source) {
    return std::vector<std::any>{std::any(std::move(package)), std::any(std::move(level)),
                                 std::any(std::move(source))};
}

eng::Result<PlayPage::Param> PlayPage::ReadParam(const std::any& param) {
    const size_t size = ParamArray(param, 3) ? 3 : 2;
    const auto* package = ParamElement<std::shared_ptr<Package>>(param, size, 0);
    const auto* level = ParamElement<std::shared_ptr<Level>>(param, size, 1);
    const auto* source = size == 3 ? ParamElement<std::shared_ptr<PlaySource>>(param, size, 2) : nullptr;
    if (!package || !level || !*package || !*level || (size == 3 && (!source || !*source)))
        return eng::Fail("PlayPage: entered without [package, level]; nothing to play");
    return Param{*package, *level, source ? *source : nullptr};
}

std::string PlayPage::ModeLabel(const Level& level) {
    std::string label = eng::Tr("Normal");
    if (level.isFake) label = "<color=#FFBB39>" + eng::Tr("Fake") + "</color>";
    if (level.isRotate) label = "<color=#FF7ADA>" + eng::Tr("Rotate") + "</color>";
    return label;
}

std::string PlayPage::AnalyticsName(const Package& package) {
    std::string out;
    for (char c : package.DisplayName())
        if (c != ' ') out.push_back(c);
    return out;
}

PlayPage* PlayPage::Build(eng::Transform* pageRoot) {
    eng::RectTransform* page = ui::PageShell("PlayPage", pageRoot);
    auto* self = page->GetGameObject()->AddComponent<PlayPage>();

    // Title block: back and pause at the corners, the level's name and mode between them.
    ui::Button(
        "BackButton", page, "blue_btn", "", {-213, 412}, {76, 76}, [self] { self->OnClickBack(); },
        "icon_back");
    ui::Button(
        "PauseButton", page, "blue_btn", "", {213, 412}, {76, 76}, [self] { self->OnClickPause(); },
        "icon_pause");
    self->title = ui::Label("Title", page, "", {0, 420}, {320, 60}, 44, eng::Color::White(), true);
    self->title->wrap = false;
    eng::Image* chip = ui::Sprite("ModeChip", page, "round_rect", {0, 368}, {150, 38}, ui::Hex(0x12172B));
    self->modeLabel = ui::Label("ModeLabel", chip->GetTransform(), eng::Tr("Normal"), {0, 1}, {150, 38}, 24,
                                ui::Hex(0xC9D3F5), true);
    // Beside the mode, for levels named by a code.
    self->codeButton = ui::Button("CodeButton", page, "round_rect", "", {88, 368}, {170, 38},
                                  [self] { self->OnClickCode(); });
    if (auto* image = self->codeButton->GetGameObject()->GetComponent<eng::Image>())
        image->color = ui::Hex(0x12172B);
    self->codeText = ui::Label("CodeText", self->codeButton->GetTransform(), "", {0, 1}, {170, 38}, 22,
                               ui::Hex(0xFFD36B), true);
    self->codeButton->GetGameObject()->SetActive(false);

    // Bottom bar: replay, hint with its count, free hint for a video.
    ui::Button(
        "ReplayButton", page, "blue_btn", "", {-170, -418}, {84, 84}, [self] { self->Replay(); },
        "icon_replay");
    eng::Button* hint = ui::Button(
        "HintButton", page, "yellow_btn", eng::Tr("Hint"), {0, -418}, {190, 84}, [self] { self->UseHint(); },
        "hint_icon");
    eng::Image* badge =
        ui::Sprite("HintBadge", hint->GetTransform(), "round_rect", {84, 34}, {46, 46}, ui::Hex(0xF24C5A));
    self->hintCount =
        ui::Label("HintCount", badge->GetTransform(), "+", {0, 1}, {46, 46}, 24, eng::Color::White(), true);
    eng::Button* free = ui::Button(
        "FreeHintButton", page, "green_btn", "", {170, -418}, {84, 84}, [self] { self->UseRewardHint(); },
        "icon_video");
    ui::Label("Free", free->GetTransform(), eng::Tr("FREE"), {0, -30}, {84, 24}, 16, eng::Color::White(), true);

    // Undo sits in the gap between board and tray, by the hand that plays.
    self->undoButton = ui::Button("UndoButton", page, "blue_btn", eng::Tr("Undo"), {-196, -44}, {120, 56},
                                  [self] { self->OnClickUndo(); });

    // The board and the tray live in the world, drawn under the page's controls. Their frames are
    // opaque (the colours are pre-blended over the background): opaque spans draw much faster.
    eng::GameObject* world = eng::GameObject::Create("PlayWorld");
    PlayAreaLayout layout;
    layout.top = kBoardTop;
    layout.bottom = kTrayBottom;
    layout.trayHeight = kTrayHeight;
    PlayArea area = BuildPlayArea(world->GetTransform(), layout);
    float boardMid = (kBoardTop + kTrayBottom + kTrayHeight) * 0.5f;
    float boardHeight = kBoardTop - (kTrayBottom + kTrayHeight);
    self->boardBack = WorldSprite("BoardBack", world->GetTransform(), "round_rect", {0, boardMid, 5},
                                  {5.1f, boardHeight + 0.1f}, ui::Hex(0x262D50), -20);
    self->trayBack = WorldSprite("TrayBack", world->GetTransform(), "round_rect",
                                 {0, kTrayBottom + kTrayHeight * 0.5f - 0.05f, 5}, {5.2f, kTrayHeight},
                                 ui::Hex(0x101429), -20);
    self->_layout.Remember(page, self->trayBack);
    world->SetActive(false);
    self->playArea = world;
    self->puzzleCtrl = area.puzzleCtrl;
    self->playUICtrl = area.playUICtrl;
    return self;
}

void PlayPage::OnEnter(const std::any& param) {
    Sound::StopBGM();
    Sound::PlayBGM("playbgm", 1);
    eng::Result<Param> given = ReadParam(param);
    if (!given) {
        eng::Log::Error(given.Error());
        return;
    }
    currentPackage = given->package;
    currentLevel = given->level;
    source = given->source;
    RemoveListeners();
    if (playArea) playArea->SetActive(true);
    _ctrl = eng::Ref<PuzzleCtrl>(puzzleCtrl);
    _clearToken = puzzleCtrl->OnPuzzleClear.Add([this] {
        ShowUndo();
        OnPuzzleClear();
    });
    _movesToken = puzzleCtrl->OnMovesChange.Add([this] {
        ShowUndo();
        KeepBoard();
    });
    _walletToken = WalletManager::Instance().OnChange.Add([this](const std::string&) { SetItemCount(); });
    SetItemCount();
    ApplyShape();
    LoadLevel();
}

void PlayPage::OnLeave() {
    // However the page is left, no piece stays held on the board behind it.
    if (_ctrl.Get()) _ctrl->LetGo();
    // Only closing the game (or a crash) interrupts a level; any way off the page ends it.
    if (_resumable) EndLevel();
    RemoveListeners();
    if (playArea) playArea->SetActive(false);
    Sound::StopBGM();
    Sound::PlayBGM("mainbgm", 1);
}

void PlayPage::OnDestroy() {
    // The game is closing: the level in play is kept with its clock.
    KeepClock();
    RemoveListeners();
}

void PlayPage::OnApplicationPause(bool paused) {
    // The game may not come back from the background (a browser tab closed, the system ending it).
    if (paused) KeepClock();
}

void PlayPage::Update() {
    if (ScreenShape::Generation() != _shapeGeneration) Relayout();
    // The clock stops while a popup (pause, tutorial, hint offer) covers the board.
    if (!currentLevel || !_ctrl.Get() || _ctrl->IsClear() || !PopupsOf(*this).OpenPopups().empty()) return;
    // Held to what the records can keep, so a level left open for a year still clears with a real time.
    _playSeconds = PlayRecords::StorableTime(_playSeconds + eng::Time::DeltaTime());
}

void PlayPage::RemoveListeners() {
    // At scene teardown the board may already be gone.
    if (_clearToken && _ctrl.Get()) _ctrl->OnPuzzleClear.Remove(_clearToken);
    if (_movesToken && _ctrl.Get()) _ctrl->OnMovesChange.Remove(_movesToken);
    _movesToken = 0;
    if (_walletToken) WalletManager::Instance().OnChange.Remove(_walletToken);
    _clearToken = 0;
    _walletToken = 0;
}

void PlayPage::SetItemCount() {
    int count = WalletManager::Instance().GetItemCount("hint");
    if (hintCount) hintCount->text = count <= 0 ? "+" : std::to_string(count);
}

void PlayPage::LoadLevel() {
    if (!currentPackage || !currentLevel) return;
    FitTitle();
    modeLabel->GetGameObject()->SetActive(true);
    modeLabel->text = ModeLabel(*currentLevel);
    ShowCode();
    KeepBoardClearOfControls();
    playUICtrl->Init(*currentLevel);
    _playSeconds = 0;
    GameInfoManager::GameInfo().isPlaying = true;
    GameInfoManager::GameInfo().Save();
    _resumable = false;
    _kept.reset();
    if (!puzzleCtrl->LoadLevel(*currentLevel, playUICtrl)) {
        MessageManager::ShowMessage(eng::Tr("This level cannot be played"));
        return;
    }
    ResumeBoard();
    FitBoardBack();
    ShowTutorial();
}

void PlayPage::FitTitle() {
    if (!currentPackage || !currentLevel) return;
    // Long names shrink, then lose their end, rather than run under the back and pause buttons.
    ui::FitText(title,
                source ? source->Title()
                       : currentPackage->ShownName() + "-" + std::to_string(currentLevel->stage + 1),
                source ? 38.0f : 44.0f, 26);
}

void PlayPage::ApplyShape() {
    _shapeGeneration = ScreenShape::Generation();
    if (playUICtrl) _layout.Apply(*playUICtrl, ScreenShape::LayoutSize(), ScreenShape::Wide());
    // The layout puts the mode chip back where it was built.
    _chipShift = 0;
    ShowCode();
}

void PlayPage::ShowCode() {
    if (!codeButton || !modeLabel) return;
    codeButton->GetGameObject()->SetActive(source != nullptr);
    if (source) codeText->text = source->Code();
    // A level with a code shows it beside its mode: the mode chip moves over to make room, from
    // wherever the screen's layout put it.
    auto* chip = dynamic_cast<eng::RectTransform*>(modeLabel->GetTransform()->Parent());
    const float shift = source ? -82.0f : 0.0f;
    if (!chip || shift == _chipShift) return;
    eng::Vector2 at = chip->AnchoredPosition();
    chip->SetAnchoredPosition({at.x + shift - _chipShift, at.y});
    _chipShift = shift;
}

void PlayPage::Relayout() {
    ApplyShape();
    if (!currentPackage || !currentLevel || !puzzleCtrl || !playUICtrl) return;
    FitTitle();
    // A cleared board stays as it is for the clear flow; the next level is laid out afresh.
    if (puzzleCtrl->IsClear() || puzzleCtrl->Model().PieceCount() == 0) return;
    KeepBoardClearOfControls();
    playUICtrl->Init(puzzleCtrl->CurrentLevel());
    if (puzzleCtrl->Relayout()) FitBoardBack();
}

namespace {
// The screen rectangle covering `t` and everything under it, grown by `into`.
void CoverOf(eng::Transform* t, eng::Rect& into, bool& any) {
    if (auto* r = dynamic_cast<eng::RectTransform*>(t)) {
        eng::Rect w = r->WorldRect();
        if (w.width > 0 && w.height > 0) {
            if (!any) {
                into = w;
            } else {
                float x1 = std::max(into.x + into.width, w.x + w.width);
                float y1 = std::max(into.y + into.height, w.y + w.height);
                into.x = std::min(into.x, w.x);
                into.y = std::min(into.y, w.y);
                into.width = x1 - into.x;
                into.height = y1 - into.y;
            }
            any = true;
        }
    }
    for (eng::Transform* child : t->Children()) CoverOf(child, into, any);
}
}  // namespace

void PlayPage::KeepBoardClearOfControls() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera || !playUICtrl) return;
    eng::Canvas::UpdateCanvases(GetGameObject()->GetScene());
    playUICtrl->keepClear.clear();
    // Hidden controls count too: one shown later must not land on the board either.
    for (eng::Transform* control : GetTransform()->Children()) {
        eng::Rect cover;
        bool any = false;
        CoverOf(control, cover, any);
        if (!any) continue;
        eng::Vector3 low = camera->ScreenToWorldPoint({cover.x, cover.y, 0});
        eng::Vector3 high = camera->ScreenToWorldPoint({cover.x + cover.width, cover.y + cover.height, 0});
        playUICtrl->keepClear.push_back({low.x, low.y, high.x, high.y});
    }
}

void PlayPage::FitBoardBack() {
    if (!boardBack) return;
    Hex::Bounds cells = puzzleCtrl->BoardBounds();
    if (cells.Empty()) return;
    // A cell's extent around its centre, plus a margin that frames the board.
    const Coordinate& board = playUICtrl->grids.board;
    eng::Vector3 scale = puzzleCtrl->boardParent->LossyScale();
    float padX = board.sizeX * scale.x * 0.5f + 0.3f;
    float padY = board.sizeY * scale.y * 0.5f + 0.3f;
    boardBack->GetTransform()->SetPosition({cells.MiddleX(), cells.MiddleY(), 5});
    boardBack->size = {cells.maxX - cells.minX + padX * 2, cells.maxY - cells.minY + padY * 2};
}

void PlayPage::ShowTutorial() {
    const Level& level = *currentLevel;
    std::string_view key;
    int page = 0;
    if (!eng::Prefs::HasKey(PlayerPrefsKey::FirstPlayKey) && !level.isFake && !level.isRotate) {
        key = PlayerPrefsKey::FirstPlayKey;
        page = 0;
    } else if (!eng::Prefs::HasKey(PlayerPrefsKey::FirstFakePlayKey) && level.isFake) {
        key = PlayerPrefsKey::FirstFakePlayKey;
        page = 2;
    } else if (!eng::Prefs::HasKey(PlayerPrefsKey::FirstRotatePlayKey) && level.isRotate) {
        key = PlayerPrefsKey::FirstRotatePlayKey;
        page = 3;
    } else {
        return;
    }
    PopupsOf(*this).QueuePopup("TutorialPopup", TutorialPopup::MakeParam(page));
    eng::Prefs::SetString(key, "false");
    eng::Prefs::Save();
}

bool PlayPage::NothingToReveal() {
    if (puzzleCtrl->Model().NextHint().kind == BoardModel::HintChoice::Kind::Reveal) return false;
    MessageManager::ShowMessage(eng::Tr(kNothingToReveal));
    return true;
}

void PlayPage::UseHint() {
    if (puzzleCtrl->IsClear()) return;
    // Neither a hint nor a video is spent on a board with nothing left to show.
    if (NothingToReveal()) return;
    // With no hints left the button offers one for a video instead.
    if (WalletManager::Instance().GetItemCount("hint") <= 0) {
        UseRewardHint();
        return;
    }
    if (puzzleCtrl->UseHint()) {
        Sound::Play("item_hint", 1);
        // Kept before it is paid for: a crash in between must not cost a hint that is not shown.
        KeepBoard();
        WalletManager::Instance().Use("hint", 1);
    }
}

void PlayPage::UseRewardHint() {
    if (puzzleCtrl->IsClear() || NothingToReveal()) return;
    eng::Ref<PlayPage> self(this);
    PopupsOf(*this).QueuePopup("HintFreePopup", {}, [self](const std::any& value) {
        eng::Result<bool> watched = HintFreePopup::ReadAnswer(value);
        if (!watched) eng::Log::Error(watched.Error());
        if (!self.Get() || !watched || !*watched) return;
        if (self->puzzleCtrl->UseHint()) {
            Sound::Play("item_hint", 1);
            self->KeepBoard();
        }
    });
}

void PlayPage::Replay() {
    if (puzzleCtrl->IsClear()) return;
    bool resumable = _resumable;
    _resumable = false;
    puzzleCtrl->UseReply();
    _resumable = resumable;
    if (!_resumable) return;
    // Replay starts the level over, for its next opening too; only hints already paid for stay.
    const std::vector<Move> settled = puzzleCtrl->Play().Settled();
    if (std::none_of(settled.begin(), settled.end(),
                     [](const Move& m) { return m.kind == Move::Kind::Hint; })) {
        _kept.reset();
        ResumeFile::Forget(*currentPackage, *currentLevel);
    } else {
        KeepBoard();
    }
}

void PlayPage::ResumeBoard() {
    std::optional<ResumeState> state = ResumeFile::Find(*currentPackage, *currentLevel);
    if (state && !puzzleCtrl->Resume(state->board, state->moves)) {
        eng::Log::Warning("The unfinished level " + ResumeFile::LevelKey(*currentPackage, *currentLevel) +
                          " was kept in a state it cannot be in; it starts afresh");
        ResumeFile::Forget(*currentPackage, *currentLevel);
        state.reset();
    }
    // From here on every step is kept.
    _resumable = true;
    if (!state) return;
    _playSeconds = state->seconds;
    _kept = std::move(state);
    MessageManager::ShowMessage(eng::Tr(kResumed));
}

void PlayPage::KeepBoard() {
    if (!_resumable || !currentPackage || !currentLevel || !_ctrl.Get()) return;
    const BoardModel& model = _ctrl->Model();
    // A full board is a clear, which ends the level instead.
    if (model.PieceCount() == 0 || _ctrl->IsClear() || model.IsCleared()) return;
    _kept = ResumeState::Of(_ctrl->Play(), _playSeconds, MoveCount());
    ResumeFile::Keep(*currentPackage, *currentLevel, *_kept);
}

void PlayPage::KeepClock() {
    if (!_resumable || !_kept || !currentPackage || !currentLevel) return;
    _kept->seconds = _playSeconds;
    // At scene teardown the board may already be gone, with the count kept by the last step.
    if (_ctrl.Get()) _kept->moves = MoveCount();
    ResumeFile::Keep(*currentPackage, *currentLevel, *_kept);
}

void PlayPage::EndLevel() {
    _resumable = false;
    _kept.reset();
    if (currentPackage && currentLevel) ResumeFile::Forget(*currentPackage, *currentLevel);
}

int PlayPage::MoveCount() const {
    return _ctrl.Get() ? std::min(_ctrl->Play().MovesMade(), PlayRecords::kMaxMoves) : 0;
}

void PlayPage::GiveKeys(bool forward) {
    if (puzzleCtrl) puzzleCtrl->TakeKeys(forward);
}

void PlayPage::OnClickCode() {
    if (!source) return;
    eng::Application::SetClipboardText(source->Code());
    MessageManager::ShowMessage(eng::Tr(kCodeCopied));
}

void PlayPage::OnClickUndo() {
    puzzleCtrl->Undo();
}

void PlayPage::ShowUndo() {
    if (!undoButton) return;
    bool can = puzzleCtrl->CanUndo();
    undoButton->interactable = can;
    if (auto* image = undoButton->GetGameObject()->GetComponent<eng::Image>())
        image->color.a = can ? 1.0f : 0.45f;
    if (eng::Text* text = ui::ButtonText(undoButton)) text->color.a = can ? 1.0f : 0.6f;
}

void PlayPage::OnClickPause() {
    // Once the board is full the clear flow moves the player on by itself; leaving now would let
    // its popup and the next level land on whatever page comes next.
    if (!currentPackage || puzzleCtrl->IsClear()) return;
    // A piece still under a finger goes back first, or its release would land it behind the popup.
    puzzleCtrl->LetGo();
    eng::Ref<PlayPage> self(this);
    PopupsOf(*this).QueuePopup(
        "PausePopup", PausePopup::MakeParam(false, currentPackage->isDaily), [self](const std::any& value) {
            eng::Result<PausePopup::PAUSESTATE> state = PausePopup::ReadAnswer(value);
            if (!state) eng::Log::Error(state.Error());
            if (!self.Get() || !state) return;
            switch (*state) {
                case PausePopup::PAUSESTATE::LEVEL:
                    self->EndLevel();
                    if (self->source)
                        PageManager::ChangeTo(self->source->BackPage());
                    else
                        PageManager::ChangeTo("LevelPage", LevelPage::MakeParam(self->currentPackage));
                    break;
                case PausePopup::PAUSESTATE::HOME:
                    self->EndLevel();
                    PageManager::ChangeTo("MainPage", MainPage::MakeParam(self->currentPackage->isDaily));
                    break;
                case PausePopup::PAUSESTATE::RETRY:
                case PausePopup::PAUSESTATE::NONE:
                    break;
            }
        });
}

void PlayPage::OnClickBack() {
    // See OnClickPause: the clear flow owns the page until it moves on.
    if (!currentPackage || puzzleCtrl->IsClear()) return;
    // A held piece goes back, so no drop (and no clear) can land during the fade.
    puzzleCtrl->LetGo();
    // Leaving by the back button ends the level: its next opening starts fresh.
    EndLevel();
    if (source)
        PageManager::ChangeTo(source->BackPage());
    else if (currentPackage->isDaily)
        PageManager::ChangeTo("MainPage", MainPage::MakeParam(true));
    else
        PageManager::ChangeTo("LevelPage", LevelPage::MakeParam(currentPackage));
}

void PlayPage::OnPuzzleClear() {
    EndLevel();
    // A level from beside the catalogue touches none of the catalogue's records.
    if (source) {
        GameInfoManager::GameInfo().isPlaying = false;
        GameInfoManager::GameInfo().Save();
        ShowClear(ClearPopup::MakeParam(0, source->RecordClear(_playSeconds, MoveCount())));
        return;
    }
    Level& level = *currentLevel;
    level.record().isClear = true;
    // A level started from the command line or a script may still be locked; once cleared it shows
    // as cleared on the level page, not locked.
    level.record().isLock = false;
    level.Save();
    const auto& levels = currentPackage->levels;
    size_t next = static_cast<size_t>(level.stage) + 1;
    if (next < levels.size()) {
        levels[next]->record().isLock = false;
        levels[next]->Save();
    } else {
        currentPackage->record().isClear = true;
        currentPackage->Save();
        DailyReward::NoteCompleted(currentPackage);
    }
    ClearLog();
    ShowClear(ClearPopup::MakeParam(static_cast<int32_t>(level.stage), RecordClear()));
}

void PlayPage::ShowClear(const std::any& clearParam) {
    Sound::Play("clear", 1);
    eng::Ref<PlayPage> self(this);
    PopupManager* popups = &PopupsOf(*this);
    puzzleCtrl->ClearAnimation([self, clearParam, popups] {
        popups->QueuePopup("ClearPopup", clearParam, [self](const std::any& value) {
            // The popup only ever answers NEXT; a missing answer moves on too rather than leave
            // the player on a finished board.
            eng::Result<ClearPopup::CLEARSTATE> answer = ClearPopup::ReadAnswer(value);
            if (!answer) eng::Log::Error(answer.Error());
            int state = static_cast<int>(answer.ValueOr(ClearPopup::CLEARSTATE::NEXT));
            ScreenServices::PacedBreak([self, state](bool isBreak) {
                if (self.Get()) self->StartRoutine(self->OnPuzzleClearAfter(state, isBreak));
            });
        });
    });
}

PlayRecords::ClearResult PlayPage::RecordClear() {
    const Level& level = *currentLevel;
    PlayRecords::ClearResult result =
        PlayRecords::RecordClear(PlayRecords::LevelKey(level.key, level.stage), _playSeconds, MoveCount());
    // A daily package counts for the streak when completed on its own day, or on the day after
    // the calendar offered it as today's.
    const PackageList& daily = PackageInfo::DailyPackageData;
    auto day = std::find(daily.begin(), daily.end(), currentPackage);
    ServerTime* clock = ServerTime::Instance();
    if (clock && currentPackage->isDaily && currentPackage->record().isClear && day != daily.end()) {
        int dayOfMonth = static_cast<int>(day - daily.begin()) + 1;
        if (auto credit = DailyReward::StreakDay(*currentPackage, dayOfMonth, clock->GetCurrentDateTime()))
            PlayRecords::RecordDailyCompleted(*credit);
    }
    return result;
}

void PlayPage::ClearLog() {
    GameInfoManager::GameInfo().isPlaying = false;
    GameInfoManager::GameInfo().Save();
    ScreenServices::LogEvent("ClearInfo", {{"stage", std::to_string(PackageInfo::GetAllClearCount())}});
    ScreenServices::LogEvent("PackageInfo", {{"package", AnalyticsName(*currentPackage)}});
}

eng::Task PlayPage::OnPuzzleClearAfter(int clearState, bool isBreak) {
    if (isBreak) co_await eng::NextFrame();
    switch (static_cast<ClearPopup::CLEARSTATE>(clearState)) {
        case ClearPopup::CLEARSTATE::HOME:
            PageManager::ChangeTo("MainPage", MainPage::MakeParam(currentPackage->isDaily));
            break;
        case ClearPopup::CLEARSTATE::NEXT: {
            size_t next = static_cast<size_t>(currentLevel->stage) + 1;
            if (source) {
                auto [package, level] = source->Next();
                if (package && level) {
                    currentPackage = std::move(package);
                    currentLevel = std::move(level);
                    LoadLevel();
                } else {
                    PageManager::ChangeTo(source->BackPage());
                }
            } else if (next < currentPackage->levels.size()) {
                currentLevel = currentPackage->levels[next];
                LoadLevel();
            } else if (currentPackage->isDaily) {
                PageManager::ChangeTo("MainPage", MainPage::MakeParam(true));
            } else {
                PageManager::ChangeTo("PackagePage");
            }
            break;
        }
        case ClearPopup::CLEARSTATE::DAILY:
            break;
    }
}

}  // namespace zellora
