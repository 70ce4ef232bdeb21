/*
 * Adds the level editor's steps to the script runner, so that a script can drive the edit page and
 * check what it shows. Register ties step names to handlers; a handler checks its arguments, finds
 * the page in the active scene, calls the page or feeds it pointer input, and then runs frames so
 * the page can react. The expect steps run no frames: they judge what earlier steps left behind.
 * Failures come back as a Status with a message for the script's author, and checks on the
 * arguments come before changes to the page.
 */
#include "steps/EditorSteps.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "editor/PackageText.h"
#include "editor/page/EditCtrl.h"
#include "editor/page/EditGrid.h"
#include "editor/page/EditLevelConditions.h"
#include "editor/page/EditPage.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/TestDriver.h"

namespace zellora {
namespace EditorSteps {

namespace {
using Args = eng::ScriptRunner::Args;
using Runner = eng::ScriptRunner;
using eng::Fail;
using eng::Status;
// Positions and cells an editor script names; the editor grid and a package are far smaller.
constexpr int kMaxNumber = 100000;
// The longest wait-generation waits, in seconds.
constexpr int kGenerationWait = 600;

// Looked up afresh by each step, so no page pointer is kept from one step to the next, where a
// scene change could leave it dangling.
eng::Result<EditPage*> Page() {
    eng::Scene* scene = eng::Scene::Active();
    if (EditPage* page = scene ? scene->FindObjectOfType<EditPage>(true) : nullptr) return page;
    return Fail("the scene has no editor page (start with --editor)");
}

// The whole-number arguments from `first` on, each from -kMaxNumber to kMaxNumber.
eng::Result<std::vector<int32_t>> Ints(const Args& a, size_t first, const char* what) {
    // Stops at the first argument that is not a whole number in range; `what` names the value in
    // that message. With nothing from `first` on, the list is empty and the result is a success,
    // as commands without numbers need.
    std::vector<int32_t> out;
    for (size_t i = first; i < a.size(); ++i) {
        eng::Result<int> n = Runner::Int(a[i], -kMaxNumber, kMaxNumber, what);
        if (!n) return n.Failed();
        out.push_back(*n);
    }
    return out;
}

// The screen point of an edit grid cell's centre.
eng::Result<eng::Vector2> CellPoint(EditPage& page, int32_t col, int32_t row) {
    eng::Camera* camera = eng::Camera::Main();
    EditGrid* grid = page.editCtrl ? page.editCtrl->editGrid : nullptr;
    if (!camera || !grid || !grid->board) return Fail("the edit view has no camera or grid");
    // Goes from cell to board space, through the board's transform to the world, and through the
    // main camera to the screen. The point therefore follows the board's and the camera's present
    // placement.
    eng::Vector3 world = grid->board->TransformPoint(grid->grid.PuzzleToWorld(col, row));
    eng::Vector3 screen = camera->WorldToScreenPoint(world);
    return eng::Vector2{screen.x, screen.y};
}

// Runs one editor-command step: a[0] is the command and the rest are its arguments. The count is
// checked against the table before an argument is read, so the indexing further down stays within
// the list.
Status Command(eng::TestDriver& driver, const Args& a) {
    eng::Result<EditPage*> found = Page();
    if (!found) return found.Failed();
    EditPage* page = *found;
    EditLevelConditions& c = *page->conditions;
    const std::string& name = a[0];
    // Each command's own arguments, said as the runner says them for a step.
    const std::map<std::string, std::string> forms = {
        {"switch-view", ""},  {"update-info", ""},     {"swap", " N M"},      {"load", " N"},
        {"delete", " N"},     {"shuffle", " N"},       {"generate", " N"},    {"generate-at", " N"},
        {"undo", ""},         {"redo", ""},            {"duplicate", " N"},   {"move", " N M"},
        {"copy-board", ""},   {"paste-board", ""},     {"save-board", " FILE"}, {"load-board", " FILE"},
        {"save-level", ""},   {"split", " COL ROW"},   {"merge", " N M"},     {"turn", " SLOT"},
        {"decoy", " PIECE"},  {"cancel", ""}};
    auto form = forms.find(name);
    if (form == forms.end()) return Fail("unknown editor command \"" + name + "\"");
    size_t given = a.size() - 1;
    // The forms put one space before each argument, so counting spaces counts arguments: " N M"
    // wants 2, " FILE" wants 1 and "" wants 0. A new form has to keep to this spelling.
    auto wanted = static_cast<size_t>(std::count(form->second.begin(), form->second.end(), ' '));
    if (given != wanted)
        return Fail("expected " + name + form->second + ", found " + std::to_string(given) +
                    (given == 1 ? " argument" : " arguments"));
    // Handled before the numbers are parsed, because a file name would be refused as a number. The
    // frame runs whether or not the page succeeded, and the page's own result is returned.
    if (name == "save-board" || name == "load-board") {
        Status done = name == "save-board" ? page->SaveBoard(a[1]) : page->LoadBoard(a[1]);
        driver.Frames(1);
        return done;
    }
    eng::Result<std::vector<int32_t>> n = Ints(a, 1, "a level position");
    if (!n) return n.Failed();
    if (name == "save-level") {
        Status saved = page->SaveLevel();
        driver.Frames(1);
        return saved;
    }
    // The name is known by now and matches one of these tests. The results of save-board,
    // load-board, save-level and paste-board reach the script; for the other commands, success
    // means that the command was handed to the page.
    if (name == "split") page->SplitCell(Point((*n)[0], (*n)[1]));
    if (name == "merge") page->MergePieces((*n)[0], (*n)[1]);
    if (name == "turn") page->TurnSlot((*n)[0]);
    if (name == "decoy") page->ToggleDecoy((*n)[0]);
    if (name == "undo") page->OnClickUndo();
    if (name == "redo") page->OnClickRedo();
    if (name == "duplicate") page->OnClickDuplicate((*n)[0]);
    if (name == "move") page->OnClickMove((*n)[0], (*n)[1]);
    if (name == "copy-board") page->CopyBoard();
    if (name == "paste-board") {
        Status pasted = page->PasteBoard();
        // Returns at once when the paste is refused, without running a frame.
        if (!pasted) return pasted;
    }
    if (name == "cancel") page->CancelGeneration();
    if (name == "switch-view") page->OnClickEdit();
    if (name == "update-info") c.PackageInfoUpdate();
    if (name == "swap") c.ChangeLevel((*n)[0], (*n)[1]);
    if (name == "load") c.LoadLevel((*n)[0]);
    if (name == "delete") c.DeleteLevel((*n)[0]);
    if (name == "shuffle") c.ShuffleIndex((*n)[0]);
    // The page counts this one from 0: the level shown after the run.
    if (name == "generate") c.GeneratorLevel((*n)[0] - 1);
    if (name == "generate-at") c.AddGeneratorLevel((*n)[0]);
    driver.Frames(1);
    return {};
}

// Drags a mouse button from one cell to another, or clicks a single cell when no second one is
// given, by pressing, moving and releasing through the injected platform.
Status Paint(eng::TestDriver& driver, const Args& a) {
    // The step is registered for 3 to 5 arguments, which lets 4 through: half of a second cell.
    if (a.size() == 4) return Fail("expected left|right|middle COL ROW [COL ROW], found 4 arguments");
    if (Status word = Runner::OneOf(a[0], {"left", "right", "middle"}); !word) return word;
    int button = a[0] == "left" ? 0 : a[0] == "right" ? 1 : 2;
    eng::Result<std::vector<int32_t>> cells = Ints(a, 1, "a column or row");
    if (!cells) return cells.Failed();
    int32_t c0 = (*cells)[0], r0 = (*cells)[1];
    // Without a second cell the stroke ends where it began: steps is 0, the loop below does not
    // run, and nothing is divided by 0.
    int32_t c1 = a.size() == 5 ? (*cells)[2] : c0, r1 = a.size() == 5 ? (*cells)[3] : r0;
    eng::Result<EditPage*> found = Page();
    if (!found) return found.Failed();
    EditPage* page = *found;
    if (!page->isCustom) return Fail("the edit view is not shown");
    eng::Result<eng::Vector2> at = CellPoint(*page, c0, r0);
    if (!at) return at.Failed();
    eng::InjectedPlatform& input = driver.GetPlatform();
    input.Press(at->x, at->y, button);
    driver.Frames(1);
    // From cell centre to cell centre, a frame each, stepping column and row evenly: a straight
    // screen line along a row would run on the edges between the half-shifted columns' cells.
    int steps = std::max(std::abs(c1 - c0), std::abs(r1 - r0));
    for (int i = 1; i <= steps; ++i) {
        // From (2, 3) to (6, 5) there are 4 steps. lround takes halves away from zero, so the rows
        // 3.5, 4, 4.5 and 5 become 4, 4, 5 and 5, and the stroke visits (3, 4), (4, 4), (5, 5) and
        // (6, 5).
        float t = static_cast<float>(i) / static_cast<float>(steps);
        auto col =
            static_cast<int32_t>(std::lround(static_cast<float>(c0) + static_cast<float>(c1 - c0) * t));
        auto row =
            static_cast<int32_t>(std::lround(static_cast<float>(r0) + static_cast<float>(r1 - r0) * t));
        at = CellPoint(*page, col, row);
        if (!at) return at.Failed();
        input.Move(at->x, at->y);
        driver.Frames(1);
    }
    // Released at the last point reached: the end cell, or the start cell for a click.
    input.Release(at->x, at->y, button);
    driver.Frames(1);
    return {};
}
}  // namespace

void Register(eng::ScriptRunner& runner, eng::TestDriver& driver) {
    // The handlers copy this pointer and run after Register has returned, so the driver must
    // outlive the runner's use of them.
    eng::TestDriver* d = &driver;
    const size_t any = Runner::Usage::kAny;
    runner.Register("editor-set", {"FIELD VALUE", 2, any}, [d](const Args& a) -> Status {
        eng::Result<EditPage*> page = Page();
        if (!page) return page.Failed();
        // A text value may hold spaces.
        std::string value = Runner::Rest(a, 1);
        // The package name is set apart from the other fields because changing it opens a package.
        // The name is checked first, so a refused one leaves the page as it was; the other fields
        // go to the conditions, which report a bad name or value themselves.
        if (a[0] == "packageName") {
            if (std::string problem = PackageNameProblem(value); !problem.empty()) return Fail(problem);
            (*page)->OpenPackage(value);
        } else if (Status set = (*page)->conditions->Set(a[0], value); !set) {
            return set;
        }
        d->Frames(1);
        return {};
    });
    runner.Register(
        "editor-command",
        {"switch-view|load N|swap N M|delete N|shuffle N|generate N|generate-at N|update-info|undo|redo|"
         "duplicate N|move N M|save-board FILE|load-board FILE|copy-board|paste-board|save-level|"
         "split COL ROW|merge N M|turn SLOT|decoy PIECE|cancel",
         1, 3},
        [d](const Args& a) { return Command(*d, a); });
    // A generation runs a slice per frame: this waits, frame by frame, until it has made MADE
    // levels or ended (without MADE, until it ends). No run under way is no wait.
    runner.Register("wait-generation", {"[MADE]", 0, 1}, [d](const Args& a) -> Status {
        eng::Result<EditPage*> page = Page();
        if (!page) return page.Failed();
        // Without MADE the limit is set so high that in practice the run's end stops the wait.
        int made = kMaxNumber;
        if (!a.empty()) {
            eng::Result<int> n = Runner::Int(a[0], 1, kMaxNumber, "a number of levels");
            if (!n) return n.Failed();
            made = *n;
        }
        // Real time, not frames: a frame of the headless driver takes no time at all.
        using Clock = std::chrono::steady_clock;
        const auto limit = Clock::now() + std::chrono::seconds(kGenerationWait);
        // Ends as soon as either test fails, so a run that stops short of MADE is a success too.
        // "wait-generation 3" returns once 3 levels are made, or earlier if the generation is
        // over.
        while ((*page)->Generating() && (*page)->GenerationMade() < made) {
            if (Clock::now() > limit)
                return Fail("the generation was still under way after " + std::to_string(kGenerationWait) + " s (" +
                            std::to_string((*page)->GenerationMade()) + " of " +
                            std::to_string((*page)->GenerationAsked()) + " levels made)");
            d->Frames(1);
        }
        return {};
    });
    runner.Register("edit-cell", {"COL ROW PIECE", 3, 3}, [d](const Args& a) -> Status {
        eng::Result<EditPage*> page = Page();
        if (!page) return page.Failed();
        // Reads the three numbers as column, row and piece; the first two name the cell and the
        // third goes to the page as given.
        eng::Result<std::vector<int32_t>> n = Ints(a, 0, "a column, row or piece");
        if (!n) return n.Failed();
        (*page)->EditCell(Point((*n)[0], (*n)[1]), (*n)[2]);
        d->Frames(1);
        return {};
    });
    runner.Register("expect-editor-verdict", {"unique|not-unique", 1, 1}, [](const Args& a) -> Status {
        if (Status word = Runner::OneOf(a[0], {"unique", "not-unique"}); !word) return word;
        eng::Result<EditPage*> page = Page();
        if (!page) return page.Failed();
        // Tested before Judgement is asked for, so a page without a level gives a plain message
        // and not a verdict.
        if (!(*page)->level) return Fail("no level is shown");
        const LevelVerdict& v = (*page)->Judgement();
        // Compares two truths, so one line serves both words: for "not-unique" the right side is
        // false, and the step passes when Unique() is false as well.
        if (v.Unique() == (a[0] == "unique")) return {};
        return Fail("expected the verdict " + a[0] + ", found " + v.Summary());
    });
    runner.Register("paint", {"left|right|middle COL ROW [COL ROW]", 3, 5},
                    [d](const Args& a) { return Paint(*d, a); });
    runner.Register("tap-panel", {"LABEL", 1, any}, [d](const Args& a) -> Status {
        eng::Result<EditPage*> page = Page();
        if (!page) return page.Failed();
        std::string label = Runner::Rest(a, 0);
        // Where the panel draws its controls now.
        d->Frames(1);
        // The label must match a control's key exactly; LABEL may be several words, which Rest has
        // put back together.
        auto it = (*page)->panelControls.find(label);
        if (it == (*page)->panelControls.end()) return Fail("the panel shows no control \"" + label + "\"");
        // A copy, because the frames run below may redraw the panel and change the map the
        // iterator points into.
        eng::Vector2 at = it->second;
        // The panel sees the pointer arrive before the press, as a hand would move it there.
        d->Move(at);
        d->Frames(1);
        d->Press(at);
        d->Frames(1);
        d->Release(at);
        d->Frames(2);
        return {};
    });
    runner.Register("expect-editor-view", {"play|edit", 1, 1}, [](const Args& a) -> Status {
        if (Status word = Runner::OneOf(a[0], {"play", "edit"}); !word) return word;
        eng::Result<EditPage*> found = Page();
        if (!found) return found.Failed();
        EditPage* page = *found;
        std::string shown = page->isCustom ? "edit" : "play";
        // The flag alone is not enough: the object of the view it names must be active in the
        // hierarchy too. When just that part fails, the message names the expected view as found
        // and adds "(inactive)".
        bool active = page->isCustom ? page->editView->ActiveInHierarchy() : page->playView->ActiveInHierarchy();
        if (shown == a[0] && active) return {};
        return Fail("expected the " + a[0] + " view, found the " + shown + " view" +
                    (active ? "" : " (inactive)"));
    });
    runner.Register("expect-editor-cells", {"N", 1, 1}, [](const Args& a) -> Status {
        eng::Result<int> n = Runner::Int(a[0], 0, kMaxNumber, "a number of cells");
        if (!n) return n.Failed();
        eng::Result<EditPage*> page = Page();
        if (!page) return page.Failed();
        // Asks the grid that draws the edit view, so the number is what is drawn there and not
        // what a saved package holds.
        int32_t drawn = (*page)->editCtrl->editGrid->FreeCells();
        if (drawn == *n) return {};
        return Fail("expected " + std::to_string(*n) + " free cells drawn, found " + std::to_string(drawn));
    });
    runner.Register("expect-package-levels", {"N", 1, 1}, [](const Args& a) -> Status {
        eng::Result<int> n = Runner::Int(a[0], 0, kMaxNumber, "a number of levels");
        if (!n) return n.Failed();
        eng::Result<EditPage*> page = Page();
        if (!page) return page.Failed();
        // Counts the levels in the package's file and not those the page holds in memory, so a
        // script can use this to see what has been written. The path comes from the package name
        // now in the settings.
        auto path = (*page)->generator.PackagePath((*page)->conditions->settings.packageName);
        // A package without a file is empty, as the page loads it.
        std::error_code ec;
        // The form with an error code does not throw: a path that cannot be examined counts as
        // having no file, and so as 0 levels. A file that exists but cannot be read fails the
        // step.
        eng::Result<Package> package = std::filesystem::exists(path, ec) ? ReadPackageFile(path) : Package{};
        if (!package) return package.Failed();
        if (static_cast<int32_t>(package->levels.size()) == *n) return {};
        return Fail("expected " + std::to_string(*n) + " levels in " + path.string() + ", found " +
                    std::to_string(package->levels.size()));
    });
}

}  // namespace EditorSteps
}  // namespace zellora
