/*
 * Runs the level editor's page: it builds a play view and a drawing view in one world, shows one
 * of them at a time and turns the panel's commands into changes of a package file. Commands that
 * write the file at once go through Change, which reads the content before, runs the generator's
 * operation and records an undo step; the package is then read again from disk. A generation is
 * spread over frames by Generate, StepGeneration and EndGeneration, and Busy refuses other package
 * commands meanwhile. Hand edits of a level stay in memory, marked by _editedPosition, until
 * SaveLevel writes them or LoadPackage drops them.
 */
#include "editor/page/EditPage.h"

#include <algorithm>
#include <chrono>

#include "core/HexGrid.h"
#include "core/PlayArea.h"
#include "core/PlayUICtrl.h"
#include "core/PuzzleCtrl.h"
#include "core/board/BoardModel.h"
#include "editor/BoardText.h"
#include "editor/LevelCommands.h"
#include "editor/LevelEdits.h"
#include "editor/PackageText.h"
#include "editor/solver/PackageFindings.h"
#include "core/RecordKeys.h"
#include "editor/page/EditCtrl.h"
#include "editor/page/EditGrid.h"
#include "editor/page/EditLevelConditions.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/imgui/ImGuiLayer.h"
#include "screens/MainPage.h"
#include "screens/ScreenWidgets.h"
#include "ui/PageManager.h"
#include "ui/ScreenSize.h"

namespace zellora {

namespace fs = std::filesystem;

namespace {
// The views' world, at the camera's reference size 10 (20 units of height): the board between
// the top and the tray, the tray along the bottom.
constexpr float kBoardTop = 8.6f;
constexpr float kTrayBottom = -9.4f;
// The view spans -10 to 10 in height, so the tray takes -9.4 to -4.4 and at most 13 units remain
// for the board up to 8.6.
constexpr float kTrayHeight = 5.0f;
constexpr int64_t kVerdictCap = 100;
constexpr size_t kMessageLines = 12;
// The work of a generation per frame: the page keeps drawing at about 60 frames a second.
constexpr std::chrono::milliseconds kGenerationSlice(12);
}  // namespace

// Creates the page's objects and wires them to each other. Nothing is subscribed to the panel's
// events here; OnEnter does that through Listen, and OnLeave undoes it.
EditPage* EditPage::Build(eng::Transform* pageRoot, const fs::path& workDir) {
    eng::RectTransform* shell = ui::PageShell("EditPage", pageRoot);
    auto* self = shell->GetGameObject()->AddComponent<EditPage>();
    self->generator.workDir = workDir;
    self->conditions = shell->GetGameObject()->AddComponent<EditLevelConditions>();

    // Built inactive: the views take the camera only when they are first shown.
    self->world = eng::GameObject::Create("EditWorld");
    self->world->SetActive(false);
    PlayAreaLayout layout;
    layout.top = kBoardTop;
    layout.bottom = kTrayBottom;
    layout.trayHeight = kTrayHeight;
    PlayArea area = BuildPlayArea(self->world->GetTransform(), layout);
    self->playView = area.root;
    self->puzzleCtrl = area.puzzleCtrl;
    self->playUICtrl = area.playUICtrl;

    self->editView = eng::GameObject::Create("EditView", self->world->GetTransform());
    eng::GameObject* board = eng::GameObject::Create("board", self->editView->GetTransform());
    auto* grid = self->editView->AddComponent<EditGrid>();
    grid->board = board->GetTransform();
    self->editCtrl = self->editView->AddComponent<EditCtrl>();
    self->editCtrl->editGrid = grid;
    // The layer is looked up at each call instead of being captured, so the view works without one
    // too: then no point counts as covered.
    self->editCtrl->covered = [](eng::Vector3 screen) {
        eng::ImGuiLayer* layer = eng::ImGuiLayer::Current();
        return layer && layer->Covers(screen);
    };
    // A whole stroke becomes one history step, so one undo takes back everything painted between
    // press and release.
    self->editCtrl->onStroke = [self](const IntGrid& before, const IntGrid& after) {
        WorkbenchHistory::Step step;
        step.what = "a stroke on the drawing";
        step.drawing = true;
        step.drawingBefore = before;
        step.drawingAfter = after;
        self->history.Add(std::move(step));
    };
    // The workbench's Ctrl+Z and Ctrl+Y undo its own changes, not the moves of a preview.
    self->puzzleCtrl->undoKeys = false;
    // Both views start inactive; entering the page shows the one `isCustom` names.
    self->playView->SetActive(false);
    self->editView->SetActive(false);
    return self;
}

void EditPage::OnDestroy() {
    StopListening();
    // At the scene's end the levels made so far are still written; nothing is shown any more.
    if (_run) {
        _run->cancel = true;
        // ContinueRun learns of the cancel through stopRequested, which reads _run; the run must
        // therefore stand until this call is back, and is reset after it.
        generator.ContinueRun(nullptr);
        _run.reset();
    }
}

void EditPage::ShowViews() {
    playView->SetActive(!isCustom);
    editView->SetActive(isCustom);
}

// Saves the camera's size and position on entering and puts them back on leaving, so the two calls
// must come in pairs. A saved size of 0 or less counts as nothing saved and leaves the camera
// alone.
void EditPage::ChangeCamera(bool entering) {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    eng::Transform* t = camera->GetTransform();
    if (entering) {
        _cameraSize = camera->orthographicSize;
        _cameraPosition = t->LocalPosition();
        camera->orthographicSize = 10;
        // The world's middle goes to the middle of the room left of the panel.
        float unitsPerPixel =
            2 * camera->orthographicSize / static_cast<float>(std::max(1, eng::Screen::Height()));
        // The camera moves right by half of the panel's width plus 16 pixels, which shifts the
        // world left on the screen. On a screen 1000 pixels high one pixel is 20 / 1000 = 0.02
        // units, so a panel of 384 pixels would give 400 * 0.5 * 0.02 = 4 units.
        t->SetLocalPosition({_cameraPosition.x + (kPanelWidth + 16) * 0.5f * unitsPerPixel, _cameraPosition.y,
                             _cameraPosition.z});
    } else if (_cameraSize > 0) {
        // The game's pages are laid out for the camera as the start-up left it.
        camera->orthographicSize = _cameraSize;
        t->SetLocalPosition(_cameraPosition);
    }
    // The measured visible area follows the camera.
    ScreenSize::Reset();
}

void EditPage::OnEnter(const std::any&) {
    // The camera must be saved before the views wake: EditCtrl::OnEnable sets its size to 10,
    // which would otherwise be taken for the size to restore on leaving.
    ChangeCamera(true);
    world->SetActive(true);
    ShowViews();
    Listen();
    InitMapInfo();
    // Inverted first, so the switch keeps the view while its other steps run.
    isCustom = !isCustom;
    // Flips isCustom back to its former value, and with isGetBoard set also copies a level kept
    // from an earlier visit into the drawing.
    OnClickEdit();
    if (!editPackage && !conditions->settings.packageName.empty())
        LoadPackage(conditions->settings.packageName);
    // The first visit opens the folder's first package, so the shipped levels are there at once.
    if (!editPackage) {
        // LoadPackage leaves a package behind even when it fails, an empty one, so this point is
        // reached only when no package name was set.
        std::vector<std::string> names = PackageNames();
        if (!names.empty()) OpenPackage(names.front());
    }
    if (!level && editPackage && !editPackage->levels.empty()) {
        level = editPackage->levels[0];
        LoadLevel();
    }
}

void EditPage::OnLeave() {
    // Cancelled while the views are still active, because EndGeneration loads the result into them
    // and LoadLevel does nothing once the play view is hidden.
    if (_run) CancelGeneration();
    StopListening();
    playView->SetActive(false);
    editView->SetActive(false);
    world->SetActive(false);
    // Comes after the views are switched off, since EditCtrl::OnDisable sets the camera size to 10
    // and would overwrite the restored one.
    ChangeCamera(false);
}

void EditPage::OnEscape() {
    // Escape in a text field of the panel leaves the field, not the page.
    if (eng::ImGuiLayer* layer = eng::ImGuiLayer::Current(); layer && layer->TypingText()) return;
    Say("Escape stays in the editor; Leave editor (beside Update info) goes to the main page", false, false);
}

void EditPage::LeaveEditor() {
    // The levels made so far go into the package first.
    if (_run) CancelGeneration();
    // Asked after the cancel: the end of a run reloads the package, and LoadPackage then reports
    // the dropped edits and clears the mark itself, so the message does not come twice.
    if (Edited()) Say("The unsaved hand edits of level " + std::to_string(_editedPosition) + " are dropped");
    _editedPosition = 0;
    PageManager::ChangeTo("MainPage", MainPage::MakeParam(false));
}

// Subscribes the page to the panel's commands, the puzzle's clear event and the panel drawing. It
// first drops what an earlier call subscribed, so a repeated call does not make a command run
// twice.
void EditPage::Listen() {
    StopListening();
    EditLevelConditions& c = *conditions;
    // StopListening asks these references whether the components still exist, since it also runs
    // from OnDestroy, when they may be gone before the page.
    _conditions = eng::Ref<EditLevelConditions>(conditions);
    _ctrl = eng::Ref<PuzzleCtrl>(puzzleCtrl);
    // The order is part of the contract with StopListening, which removes each token by its index
    // and expects seven; a new command has to be added in both places.
    _tokens = {
        c.OnLevelLoad.Add([this](int32_t i) { OnClickLoad(i); }),
        c.OnChangeLevel.Add([this](int32_t a, int32_t b) { OnClickChange(a, b); }),
        c.OnDeleteLevel.Add([this](int32_t i) { OnClickDelete(i); }),
        c.OnShuffleIndex.Add([this](int32_t i) { OnClickShuffleIndex(i); }),
        c.OnGeneratorLevel.Add([this](int32_t i) { OnClickGenerator(i); }),
        c.OnAddGeneratorLevel.Add([this](int32_t i) { OnClickAddGenerator(i); }),
        c.OnPackageInfoUpdate.Add([this] { OnClickPackageInfoUpdate(); }),
    };
    _clearToken = puzzleCtrl->OnPuzzleClear.Add([this] {
        Say("Level " + std::to_string(ShownPosition()) + " cleared");
        // The empty callback means nothing follows the animation: the editor does not go on to a
        // next level by itself.
        puzzleCtrl->ClearAnimation([] {});
    });
    if (eng::ImGuiLayer* layer = eng::ImGuiLayer::Current()) _panelToken = layer->AddPanel([this] { DrawPanel(); });
}

void EditPage::StopListening() {
    // The count shows that Listen has filled the list; after a first StopListening it is empty,
    // which makes further calls harmless to the indexing below.
    if (_tokens.size() == 7 && _conditions.Get()) {
        EditLevelConditions& c = *_conditions.Get();
        c.OnLevelLoad.Remove(_tokens[0]);
        c.OnChangeLevel.Remove(_tokens[1]);
        c.OnDeleteLevel.Remove(_tokens[2]);
        c.OnShuffleIndex.Remove(_tokens[3]);
        c.OnGeneratorLevel.Remove(_tokens[4]);
        c.OnAddGeneratorLevel.Remove(_tokens[5]);
        c.OnPackageInfoUpdate.Remove(_tokens[6]);
    }
    _tokens.clear();
    if (_clearToken && _ctrl.Get()) _ctrl->OnPuzzleClear.Remove(_clearToken);
    _clearToken = 0;
    if (_panelToken)
        if (eng::ImGuiLayer* layer = eng::ImGuiLayer::Current()) layer->RemovePanel(_panelToken);
    _panelToken = 0;
}

// Gives the play view's board the size of the shown level, or 9 x 6 while there is none.
void EditPage::InitMapInfo() {
    playUICtrl->grids.board.width = level ? level->width : 9;
    playUICtrl->grids.board.height = level ? level->height : 6;
}

// Switches between the play view and the drawing. It does not load the level into the play view,
// so a caller that needs the current one there calls LoadLevel afterwards, as EndGeneration does.
void EditPage::OnClickEdit() {
    isCustom = !isCustom;
    ShowViews();
    // Applies to a switch in either direction and replaces the whole drawing; without isGetBoard
    // the drawing is kept.
    if (conditions->isGetBoard && level) editCtrl->SetBoard(*level);
    if (isCustom) InitMapInfo();
}

// Shows the current level in the play view and copies its values to the panel. While the drawing
// is open it returns at once, so a command may choose another level there without changing the
// panel's settings.
void EditPage::LoadLevel() {
    if (!playView->ActiveInHierarchy() || !level) return;
    InitMapInfo();
    playUICtrl->Init(*level);
    if (!puzzleCtrl->LoadLevel(*level, playUICtrl)) Say("Level " + std::to_string(ShownPosition()) +
                                                        " cannot be played: " + BoardModel::Problem(*level), true);
    conditions->settings.isFake = level->isFake;
    conditions->settings.fakeCount = level->fakeCount;
    conditions->settings.isRotate = level->isRotate;
    auto pieces = static_cast<int32_t>(level->blocks.size());
    // The level's piece list includes the decoys, while blockCount is meant without them: 7 pieces
    // with a fakeCount of 2 set it to 5.
    conditions->settings.blockCount = level->isFake ? pieces - level->fakeCount : pieces;
    // ShownPosition gives 0 for a level outside the package; the panel's positions start at 1.
    conditions->levelIndex = std::max(1, ShownPosition());
}

// Reads a package file into editPackage and rebuilds all that is derived from it. A failure still
// ends with a package, an empty one, so callers need no null check afterwards. It leaves level
// alone: that still points to an object of the former package, and ShownPosition finds it nowhere
// until a level of the new one is chosen.
void EditPage::LoadPackage(const std::string& packageName) {
    if (_editedPosition > 0) Say("The unsaved hand edits of level " + std::to_string(_editedPosition) + " are dropped");
    _editedPosition = 0;
    auto package = std::make_shared<Package>();
    packageError.clear();
    packageUnreadable.clear();
    fs::path path = generator.PackagePath(packageName);
    std::error_code ec;
    if (std::string problem = PackageNameProblem(packageName); !problem.empty()) {
        packageError = problem;
    } else if (!fs::exists(path, ec)) {
        // A missing file is only logged and sets no error text, since a new package has no file
        // before its first change.
        eng::Log::Error("Package file " + path.string() + " does not exist");
    } else if (eng::Result<Package> read = ReadPackageFile(path); !read) {
        // Kept apart from packageError, which a bad name sets as well: Generate refuses to start
        // and InPackage gives its reason from this one, so it must stand for a file that exists
        // but does not parse.
        packageUnreadable = read.Error();
        packageError = read.Error() + "; the file is left as it is";
        Say(packageError, true);
    } else {
        package = std::make_shared<Package>(std::move(read).Value());
    }
    for (size_t i = 0; i < package->levels.size(); ++i)
        if (package->levels[i]) package->levels[i]->stage = static_cast<int32_t>(i);
    // Entries the file holds as null cannot be shown or played.
    std::erase(package->levels.All(), nullptr);
    editPackage = package;
    conditions->PackageDisplayName = package->name;
    conditions->PackageDesc = package->desc;
    conditions->levelLength = static_cast<int32_t>(package->levels.size());
    // Holds one solution count per level in the package's order, which lets ShowEdit replace a
    // single entry by position. It is filled after the null entries are gone, because each level
    // is dereferenced here.
    _unique.clear();
    for (const auto& l : package->levels) _unique.push_back(JudgeLevel(*l).solutions);
    UpdateFindings();
    _verdictLevel.reset();
    _judgedLevel.reset();
}

// Switches to another package and shows its first level. True means that the switch was made, not
// that the file could be read: a missing or unreadable one opens as an empty package.
bool EditPage::OpenPackage(const std::string& packageName) {
    if (Busy("Open " + packageName)) return false;
    if (std::string problem = PackageNameProblem(packageName); !problem.empty()) {
        Say(problem, true);
        return false;
    }
    conditions->settings.packageName = packageName;
    LoadPackage(packageName);
    // Remembers whether a level was on show, since only then does an empty package need the board
    // cleared.
    bool shown = level != nullptr;
    level = editPackage->levels.empty() ? nullptr : editPackage->levels[0];
    if (level) LoadLevel();
    // An empty level clears the board (the controller refuses it with a line in the log).
    else if (shown)
        puzzleCtrl->LoadLevel(Level{}, playUICtrl);
    return true;
}

std::vector<std::string> EditPage::PackageNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    // Any name serves to learn the folder from the path the generator would use. If the folder
    // cannot be opened, the error code form of the iterator starts at its end and the list comes
    // out empty.
    fs::path folder = generator.PackagePath("x").parent_path();
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    // The order of a directory listing is unspecified, and OnEnter opens the first name, so the
    // sort makes that choice repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// Finds the shown level by object identity, not by content, so two equal levels keep their own
// positions. The answer counts from 1, so an offset of 2 gives 3, and 0 means that no level of the
// package is shown.
int32_t EditPage::ShownPosition() const {
    if (!level || !editPackage) return 0;
    auto it = std::find(editPackage->levels.begin(), editPackage->levels.end(), level);
    return it == editPackage->levels.end() ? 0 : static_cast<int32_t>(it - editPackage->levels.begin()) + 1;
}

// Solves a level once and keeps the result for as long as the same object is shown. A level
// changed in place would keep its old result, which is why ShowEdit puts a new object in its
// stead.
const SolveResult& EditPage::Verdict() {
    if (level != _verdictLevel) {
        _verdictLevel = level;
        _verdict = level ? HexSolver::Solve(*level, kVerdictCap) : SolveResult{};
    }
    return _verdict;
}

// Cached by object in the same way as Verdict, but with a key of its own, so asking for one does
// not work out the other.
const LevelVerdict& EditPage::Judgement() {
    if (level != _judgedLevel) {
        _judgedLevel = level;
        _judgement = level ? JudgeLevel(*level) : LevelVerdict{};
    }
    return _judgement;
}

// Adds a line to the panel's messages and, unless log is false, to the log. Callers pass false for
// a text that the generator has logged already or that is of use only on the panel.
void EditPage::Say(const std::string& text, bool error, bool log) {
    if (log) eng::Log::Write(error ? eng::LogLevel::Error : eng::LogLevel::Info, "Editor: " + text);
    messages.push_back({text, error});
    // At most one line is over the limit here, as each call adds one, so dropping the oldest is
    // enough.
    if (messages.size() > kMessageLines) messages.erase(messages.begin());
}

// Runs one operation of the generator and reports its failure, and also a package file that came
// into being. The file is looked for both before and after, and the second look does not depend on
// success, since a failed operation may have written it too.
template <class F>
eng::Status EditPage::Run(F operation, bool sayFailure) {
    // A package without a file yet is a new one, not a fault: its first change makes the file.
    std::error_code ec;
    fs::path path = generator.PackagePath(conditions->settings.packageName);
    bool existed = fs::exists(path, ec);
    eng::Status done = operation();
    // The generator logged the reason already.
    if (!done && sayFailure) Say(done.Error(), true, false);
    if (!existed && fs::exists(path, ec)) Say("New package file " + conditions->settings.packageName + ".txt", false, false);
    return done;
}

// Checks a position counted from 1 and explains a refusal itself, so callers simply return on
// false. Once it is true, position - 1 is a valid index into the package's levels.
bool EditPage::InPackage(int32_t position, const char* what) {
    auto n = static_cast<int32_t>(editPackage ? editPackage->levels.size() : 0);
    if (position >= 1 && position <= n) return true;
    // An unreadable file shows as an empty package, but "no levels" would hide why.
    if (!packageUnreadable.empty()) {
        Say(std::string(what) + ": nothing changed: the package file does not parse (" + packageUnreadable + ")",
            true);
        return false;
    }
    std::string range = n == 0 ? "the package has no levels" : "positions are 1 to " + std::to_string(n);
    Say(std::string(what) + ": no level at position " + std::to_string(position) + " (" + range + "); nothing changed",
        true);
    return false;
}

void EditPage::OnClickLoad(int32_t index) {
    if (Busy("Load")) return;
    if (!InPackage(index, "Load")) return;
    level = editPackage->levels[static_cast<size_t>(index - 1)];
    LoadLevel();
}

void EditPage::OnClickChange(int32_t index1, int32_t index2) {
    if (Busy("Swap")) return;
    if (!InPackage(index1, "Swap") || !InPackage(index2, "Swap")) return;
    // The panel counts positions from 1 and the generator from 0, hence the subtraction here and
    // in the other commands.
    if (!Change("the swap of levels " + std::to_string(index1) + " and " + std::to_string(index2),
                [&] { return generator.ChangeLevel(conditions->settings.packageName, index1 - 1, index2 - 1); }))
        return;
    LoadPackage(conditions->settings.packageName);
    // The package has just been read anew from the file, so the position is checked again before
    // it serves as an index.
    if (InPackage(index1, "Swap")) {
        level = editPackage->levels[static_cast<size_t>(index1 - 1)];
        LoadLevel();
    }
    Say("Swapped levels " + std::to_string(index1) + " and " + std::to_string(index2));
}

void EditPage::OnClickShuffleIndex(int32_t index) {
    if (Busy("Shuffle")) return;
    if (!InPackage(index, "Shuffle")) return;
    if (!Change("the new colours of level " + std::to_string(index),
                [&] { return generator.ShuffleIndex(conditions->settings.packageName, index - 1); }))
        return;
    LoadPackage(conditions->settings.packageName);
    if (InPackage(index, "Shuffle")) {
        level = editPackage->levels[static_cast<size_t>(index - 1)];
        LoadLevel();
    }
    Say("New colours and tray order for level " + std::to_string(index));
}

void EditPage::OnClickDelete(int32_t index) {
    if (Busy("Delete")) return;
    if (!InPackage(index, "Delete")) return;
    if (!Change("the deletion of level " + std::to_string(index),
                [&] { return generator.Delete(conditions->settings.packageName, index - 1); }))
        return;
    LoadPackage(conditions->settings.packageName);
    const auto& levels = editPackage->levels;
    if (levels.empty()) {
        level.reset();
        puzzleCtrl->LoadLevel(Level{}, playUICtrl);
    } else {
        // Shows the level that moved into the gap. Deleting position 2 of 5 shows index 1, the
        // former third; deleting position 5 leaves 4 levels, and the min gives index 3, the new
        // last one.
        level = levels[std::min(static_cast<size_t>(index - 1), levels.size() - 1)];
        LoadLevel();
    }
    Say("Deleted level " + std::to_string(index));
}

void EditPage::OnClickPackageInfoUpdate() {
    if (Busy("Update info")) return;
    if (!Change("the package's name and description", [&] {
            return generator.PackageInfoUpdate(conditions->settings.packageName,
                                               conditions->PackageDisplayName, conditions->PackageDesc);
        }))
        return;
    // Reads back what was written, which also sets the panel's two text fields to the values in
    // the file.
    LoadPackage(conditions->settings.packageName);
    Say("Package name and description written");
}

// Starts a generation from a copy of the settings, so later changes on the panel do not reach the
// run. Both arguments count from 0: at is the position handed to the generator, with a negative
// one naming none, and shown is the level to display when the run is over.
void EditPage::Generate(int32_t at, int32_t shown) {
    if (Busy("Generate")) return;
    // The levels of a long run would be lost at its end on a file that cannot take them.
    if (!packageUnreadable.empty()) {
        Say("Generate: nothing made: the package file does not parse (" + packageUnreadable + ")", true);
        return;
    }
    GeneratorSettings settings = conditions->settings;
    // The open view decides where the board comes from: with the drawing on screen the drawn cells
    // are used, otherwise the settings' size ranges.
    settings.isCustomBoard = isCustom;
    if (isCustom) settings.customBoard = editCtrl->editGrid->GetBoard();
    GenerationRun run;
    run.package = conditions->settings.packageName;
    run.what = at < 0 ? "the levels generated" : "the levels generated at " + std::to_string(at + 1);
    run.asked = settings.levelCount;
    run.shown = shown;
    // EndGeneration compares the package's later size with this count to learn how many levels
    // were added.
    run.before = editPackage ? editPackage->levels.size() : 0;
    fs::path path = generator.PackagePath(run.package);
    std::error_code ec;
    // A package without a file yet is a new one, not a fault: its first change makes the file.
    run.fileExisted = fs::exists(path, ec);
    // Read before BeginRun, because undo needs the file as it was before the first level is
    // written.
    run.content = WorkbenchHistory::Read(path);
    // The run gets a random state of its own, seeded if a seed is set and otherwise taken from the
    // current one. The outside state is put back, so seeding a run does not make the rest of the
    // program repeat itself.
    eng::Random::State outside = eng::Random::Save();
    if (conditions->seed > 0) eng::Random::InitState(static_cast<uint32_t>(conditions->seed));
    run.random = eng::Random::Save();
    eng::Random::Restore(outside);
    // A filter left from an earlier run with onlyUnique would otherwise go on refusing levels.
    generator.acceptLevel = nullptr;
    if (conditions->onlyUnique) {
        generator.refusedWhy = "not unique, or undecided within the solver's budget";
        generator.acceptLevel = [](const Level& l) { return JudgeLevel(l).Unique(); };
    }
    generator.stopRequested = [this] { return _run && _run->cancel; };
    // Has to be in place before BeginRun: stopRequested looks at it, and EndGeneration takes the
    // run out of it even when the start fails.
    _run = std::move(run);
    eng::Status begun = generator.BeginRun(settings, at);
    if (!begun) return EndGeneration(begun);
    // A short run ends in this first slice, as the press that asked for it.
    StepGeneration();
}

// Advances the run by one slice of about 12 milliseconds. Update calls it every frame, and
// Generate and CancelGeneration call it for an immediate step; without a run it does nothing.
void EditPage::StepGeneration() {
    if (!_run) return;
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + kGenerationSlice;
    eng::Random::State outside = eng::Random::Save();
    // The run goes on from the random state its last slice ended with, so what other code draws
    // between two frames does not change the levels that a seed gives.
    eng::Random::Restore(_run->random);
    // An empty result means that the slice is used up and work remains; a status means that the
    // run is over, well or badly.
    std::optional<eng::Status> end = generator.ContinueRun([until] { return Clock::now() >= until; });
    _run->random = eng::Random::Save();
    eng::Random::Restore(outside);
    // Ended only after the outside random state is back, so loading and showing the result does
    // not draw from the run's numbers.
    if (end) EndGeneration(*end);
}

void EditPage::CancelGeneration() {
    if (!_run) return Say("Cancel: no generation is under way", true);
    _run->cancel = true;
    // Steps at once instead of waiting for the next frame, because OnLeave and LeaveEditor go on
    // to take the page down right after this call.
    StepGeneration();
}

// Tells whether a command must be refused because a generation is running, and says so itself. The
// undo step of a run rests on the file content read at its start, so a change made in between
// would be undone along with it.
bool EditPage::Busy(const std::string& what) {
    if (!_run) return false;
    Say(what + ": nothing changed: a generation is under way (" + std::to_string(GenerationMade()) + " of " +
            std::to_string(_run->asked) + " levels made); wait for it or cancel it",
        true);
    return true;
}

void EditPage::EndGeneration(const eng::Status& done) {
    // Taken out of the member first, so the page counts as free again while the rest of this
    // method reports and reloads.
    GenerationRun run = std::move(*_run);
    _run.reset();
    generator.stopRequested = nullptr;
    // Separates a cancel from a failure: a cancelled run is reported further down by what it kept,
    // not as an error here.
    const bool cancelled = generator.stopped;
    fs::path path = generator.PackagePath(run.package);
    std::error_code ec;
    // The generator logged the reason already.
    if (!done && !cancelled) Say(done.Error(), true, false);
    if (!run.fileExisted && fs::exists(path, ec)) Say("New package file " + run.package + ".txt", false, false);
    // A run that made some levels and then gave up or was cancelled changed the file too.
    if (!run.content)
        Say("This change cannot be undone: " + run.content.Error(), true);
    else if (eng::Status kept = history.AddFileChange(run.what, path, *run.content); !kept)
        Say(kept.Error(), true);
    // Uses the name stored at the start, since the name on the panel can be set to something else
    // while the run goes on.
    LoadPackage(run.package);
    // From 10 levels to 13 gives 3 made. If the reload failed and the package is empty, the min
    // turns the difference into 0 instead of a wrapped unsigned number.
    size_t made = editPackage->levels.size() - std::min(editPackage->levels.size(), run.before);
    std::string of = " of " + std::to_string(run.asked) + (run.asked == 1 ? " level" : " levels");
    if (cancelled) {
        Say("Generation cancelled: kept " + std::to_string(made) + of);
        // Made but not written: the reason is the file's.
        if (made < generator.generatorLevels.size()) Say(done.Error(), true, false);
    } else if (made > 0) {
        Say("Made " + std::to_string(made) + of);
    } else if (done) {
        Say("No level made");
    }
    if (made == 0) {
        // Nothing to look at: the drawing stays where it is, for another try.
        if (!isCustom) LoadLevel();
        return;
    }
    // A position outside the package leaves the shown level as it was.
    if (run.shown >= 0 && static_cast<size_t>(run.shown) < editPackage->levels.size())
        level = editPackage->levels[static_cast<size_t>(run.shown)];
    LoadLevel();
    // The new levels are shown in the play view; a switch away from the drawing loads the level
    // there too, or the play view would still show the one before.
    isCustom = true;
    // With isCustom set to true just before, the flip in OnClickEdit ends in the play view
    // whichever view was open.
    OnClickEdit();
    LoadLevel();
}

void EditPage::OnClickGenerator(int32_t index) {
    Generate(-1, index);
}

// Generates at a position counted from 1 and then shows that same position. In a package of 8
// levels 9 is still accepted and becomes index 8, just past the end.
void EditPage::OnClickAddGenerator(int32_t index) {
    auto n = static_cast<int32_t>(editPackage ? editPackage->levels.size() : 0);
    // One past the last level appends.
    if (index < 1 || index > n + 1) {
        Say("Generate at: position " + std::to_string(index) + " is not among 1 to " + std::to_string(n + 1) +
                "; nothing made",
            true);
        return;
    }
    Generate(index - 1, index - 1);
}

// Wraps an operation on the package file into an undo step: it reads the content, runs the
// operation and hands the old content to the history. The read has to come first, as the operation
// overwrites the file. If it fails, the operation still runs and only the undo is lost, which is
// said.
template <class F>
eng::Status EditPage::Change(const std::string& what, F operation, bool sayFailure) {
    fs::path path = generator.PackagePath(conditions->settings.packageName);
    eng::Result<WorkbenchHistory::Content> before = WorkbenchHistory::Read(path);
    eng::Status done = Run(operation, sayFailure);
    // A run that made some levels and then gave up changed the file too.
    if (!before)
        Say("This change cannot be undone: " + before.Error(), true);
    else if (eng::Status kept = history.AddFileChange(what, path, *before); !kept)
        Say(kept.Error(), true);
    return done;
}

// Reads the package again and shows the level at a position counted from 1, moved to the nearest
// valid one: 0 shows the first, and 7 in a package of 5 shows the fifth. The empty package is
// dealt with before the clamp, whose upper bound of 0 would lie below its lower bound of 1.
void EditPage::Reload(int32_t shown) {
    LoadPackage(conditions->settings.packageName);
    const auto& levels = editPackage->levels;
    if (levels.empty()) {
        level.reset();
        puzzleCtrl->LoadLevel(Level{}, playUICtrl);
        return;
    }
    level = levels[static_cast<size_t>(std::clamp<int32_t>(shown, 1, static_cast<int32_t>(levels.size())) - 1)];
    LoadLevel();
}

// Serves undo and redo for both kinds of step. A drawing step carries its two boards; for a file
// step the package is read again and shown.
void EditPage::StepHistory(bool back) {
    if (Busy(back ? "Undo" : "Redo")) return;
    eng::Result<WorkbenchHistory::Step> step = back ? history.Undo() : history.Redo();
    if (!step) {
        Say(step.Error(), true);
        return;
    }
    if (step->drawing) {
        // Goes straight to the grid, because the page's own SetDrawing would record the undo as a
        // new step.
        editCtrl->editGrid->SetDrawing(back ? step->drawingBefore : step->drawingAfter);
    } else {
        // The step may be another package's than the one open: it is opened, as the change shows there.
        std::string name = step->file.stem().string();
        // Worked out before the name is replaced and the package reloaded, as the comparison needs
        // the old name and ShownPosition the old objects.
        int32_t shown = name == conditions->settings.packageName ? ShownPosition() : 1;
        conditions->settings.packageName = name;
        Reload(shown);
    }
    Say(std::string(back ? "Undone: " : "Done again: ") + step->what);
}

void EditPage::OnClickUndo() {
    StepHistory(true);
}

void EditPage::OnClickRedo() {
    StepHistory(false);
}

void EditPage::OnClickDuplicate(int32_t index) {
    if (Busy("Duplicate")) return;
    if (!InPackage(index, "Duplicate")) return;
    if (!Change("the copy of level " + std::to_string(index), [&] {
            return generator.DuplicateLevel(conditions->settings.packageName, index - 1);
        }))
        return;
    // The copy stands right behind its original, so copying level 3 shows position 4.
    Reload(index + 1);
    Say("Level " + std::to_string(index) + " copied to position " + std::to_string(index + 1));
}

void EditPage::OnClickMove(int32_t from, int32_t to) {
    if (Busy("Move")) return;
    // Both ends must be existing positions; unlike Generate at, a move does not accept the place
    // one past the last level.
    if (!InPackage(from, "Move") || !InPackage(to, "Move")) return;
    if (!Change("the move of level " + std::to_string(from) + " to " + std::to_string(to), [&] {
            return generator.MoveLevel(conditions->settings.packageName, from - 1, to - 1);
        }))
        return;
    Reload(to);
    Say("Level " + std::to_string(from) + " moved to position " + std::to_string(to));
}

// Replaces the drawing as one undoable step. Whether the board fits is found by reading the grid
// back: cells outside it are dropped, so a cell in a sixteenth column makes the result differ from
// the input. The former drawing is then put back and no step is recorded.
eng::Status EditPage::SetDrawing(const IntGrid& board, const std::string& what) {
    EditGrid* grid = editCtrl->editGrid;
    IntGrid before = grid->GetBoard();
    grid->SetDrawing(board);
    IntGrid after = grid->GetBoard();
    // The grid is 15 x 10 cells: a board larger than that would lose cells without a word.
    if (after != board && !board.empty()) {
        grid->SetDrawing(before);
        return eng::Fail(what + ": the board does not fit the editor's grid of " + std::to_string(grid->grid.width) +
                         " x " + std::to_string(grid->grid.height) + " cells; the drawing is left as it was");
    }
    WorkbenchHistory::Step step;
    step.what = what;
    step.drawing = true;
    step.drawingBefore = std::move(before);
    step.drawingAfter = std::move(after);
    history.Add(std::move(step));
    return {};
}

// Failures go back to the caller to be shown, and only success is said here; LoadBoard, PasteBoard
// and SaveLevel keep to the same split.
eng::Status EditPage::SaveBoard(const fs::path& file) {
    IntGrid board = editCtrl->editGrid->GetBoard();
    if (board.empty()) return eng::Fail("Save board: nothing is drawn");
    if (eng::Status written = eng::Files::WriteAtomic(file.string(), BoardText(board)); !written)
        return written.Failed("Save board: ");
    Say("Board saved to " + file.string());
    return {};
}

// Reads, parses and only then touches the drawing, so an unreadable file or a faulty text leaves
// both the drawing and the history as they were.
eng::Status EditPage::LoadBoard(const fs::path& file) {
    eng::Result<std::vector<uint8_t>> bytes = eng::Files::ReadAll(file.string());
    if (!bytes) return bytes.Failed("Load board: ");
    eng::Result<IntGrid> board = ParseBoardText(std::string(bytes->begin(), bytes->end()));
    if (!board) return board.Failed("Load board: " + file.string() + ": ");
    if (eng::Status set = SetDrawing(*board, "the board read from " + file.filename().string()); !set) return set;
    Say("Board read from " + file.string());
    return {};
}

void EditPage::CopyBoard() {
    IntGrid board = editCtrl->editGrid->GetBoard();
    if (board.empty()) return Say("Copy board: nothing is drawn", true);
    if (eng::Engine* engine = eng::Engine::Instance()) engine->GetPlatform().SetClipboardText(BoardText(board));
    Say("Board copied as text");
}

eng::Status EditPage::PasteBoard() {
    eng::Engine* engine = eng::Engine::Instance();
    // Without an engine the text stays empty and goes to the parser like any other clipboard
    // content.
    std::string text = engine ? engine->GetPlatform().ClipboardText() : std::string();
    eng::Result<IntGrid> board = ParseBoardText(text);
    if (!board) return board.Failed("Paste board: the clipboard holds no board: ");
    if (eng::Status set = SetDrawing(*board, "the board pasted"); !set) return set;
    Say("Board pasted");
    return {};
}

void EditPage::Update() {
    using eng::Input;
    // Stands before the key checks, whose early returns would otherwise hold up the generation in
    // every frame without Ctrl pressed.
    StepGeneration();
    if (!Input::Control()) return;
    // Ctrl+Z in a text field of the panel is the field's.
    if (eng::ImGuiLayer* layer = eng::ImGuiLayer::Current(); layer && layer->TypingText()) return;
    // Shift turns the same key round: Ctrl+Z goes back, Ctrl+Shift+Z goes forward as Ctrl+Y does.
    if (Input::GetKeyDown(eng::KeyCode::Z))
        StepHistory(!Input::Shift());
    else if (Input::GetKeyDown(eng::KeyCode::Y))
        StepHistory(false);
}

// Collects the warnings for the panel from two sources: the open package as it is in memory, with
// hand edits, and the record keys of the packages in the work folder as they are on disk. A folder
// that cannot be read adds no lines.
void EditPage::UpdateFindings() {
    findings.clear();
    if (!editPackage) return;
    // Findings count levels from 0, while the panel's text counts from 1.
    for (const PackageFinding& f : FindPackageProblems(*editPackage, 1))
        findings.push_back("Level " + std::to_string(f.level + 1) + ": " + f.text);
    if (eng::Result<PackageList> folder = ReadPackageFolder(generator.workDir.string()); folder)
        for (const std::string& c : RecordKeyCollisions({{"the work folder", &*folder}})) findings.push_back(c);
}

// Takes the outcome of a hand edit and puts it in place of the shown level, in memory only. A
// refused edit is reported and changes nothing.
void EditPage::ShowEdit(eng::Result<Level> edited, const std::string& what) {
    if (Busy(what)) return;
    int32_t position = ShownPosition();
    if (position == 0) return Say(what + ": no level of the package is shown", true);
    if (!edited) return Say(what + ": " + edited.Error(), true);
    // A new object is needed, because Verdict and Judgement tell levels apart by pointer; changed
    // in place, the level would keep its old judgement.
    auto shown = std::make_shared<Level>(std::move(edited).Value());
    editPackage->levels[static_cast<size_t>(position - 1)] = shown;
    // Must be the same object as the one in the package, or ShownPosition would no longer find it.
    level = shown;
    _editedPosition = position;
    UpdateFindings();
    if (static_cast<size_t>(position - 1) < _unique.size()) _unique[static_cast<size_t>(position - 1)] = JudgeLevel(*shown).solutions;
    LoadLevel();
    Say(what + ": " + Judgement().Summary());
}

// The level is checked here because it is dereferenced to make the edit, before ShowEdit can look
// at anything. The edit works on a result of its own, so it is simply dropped when ShowEdit
// refuses; the edits below follow the same pattern.
void EditPage::EditCell(Point cell, int32_t piece) {
    if (!level) return Say("Move cell: no level is shown", true);
    ShowEdit(LevelEdits::MoveCell(*level, cell, piece),
             "Cell " + std::to_string(cell.x) + " " + std::to_string(cell.y) + " to piece " + std::to_string(piece));
}

void EditPage::SplitCell(Point cell) {
    if (!level) return Say("Split: no level is shown", true);
    ShowEdit(LevelEdits::SplitAt(*level, cell),
             "Split at cell " + std::to_string(cell.x) + " " + std::to_string(cell.y));
}

void EditPage::MergePieces(int32_t into, int32_t from) {
    if (!level) return Say("Merge: no level is shown", true);
    ShowEdit(LevelEdits::Merge(*level, into, from),
             "Piece " + std::to_string(from) + " merged into " + std::to_string(into));
}

void EditPage::TurnSlot(int32_t slot) {
    if (!level) return Say("Turn: no level is shown", true);
    ShowEdit(LevelEdits::TurnStart(*level, slot), "Tray slot " + std::to_string(slot) + " turned");
}

void EditPage::ToggleDecoy(int32_t piece) {
    if (!level) return Say("Decoy: no level is shown", true);
    // Decoys come after the pieces of the solution, so with 5 of those the pieces from index 5 on
    // are decoys. This is the state before the edit, and the message therefore names the opposite.
    bool decoy = piece >= level->SolutionCount();
    ShowEdit(LevelEdits::ToggleDecoy(*level, piece),
             "Piece " + std::to_string(piece) + (decoy ? " is a real piece" : " is a decoy"));
}

// Writes the hand edits to the package file after two checks: the level must have no structural
// problems, and its pieces must still fill the board. A refusal leaves the edits in memory.
eng::Status EditPage::SaveLevel() {
    if (_run) return eng::Fail("Save level: nothing changed: a generation is under way; wait for it or cancel it");
    if (_editedPosition == 0 || !level) return eng::Fail("Save level: the shown level has no hand edits to save");
    const LevelVerdict& v = Judgement();
    if (!v.Sound()) return eng::Fail("Save level: refused: " + v.problems.front());
    if (!v.Solvable()) return eng::Fail("Save level: refused: " + v.Summary() + " (its pieces no longer fill its board)");
    int32_t position = _editedPosition;
    Level edited = *level;
    // The caller says why a save failed.
    eng::Status saved = Change(
        "the hand edits of level " + std::to_string(position),
        [&] { return generator.ReplaceLevel(conditions->settings.packageName, position - 1, edited); }, false);
    // The mark of the edited position is still set here, so a failed save can be tried again.
    if (!saved) return saved;
    // Cleared before Reload, since LoadPackage would otherwise report the edits just saved as
    // dropped.
    _editedPosition = 0;
    Reload(position);
    Say("Level " + std::to_string(position) + " saved: " + Judgement().Summary());
    return {};
}

}  // namespace zellora
