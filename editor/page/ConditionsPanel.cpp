// The conditions panel: one ImGui window down the right edge of the editor page.
#include <imgui.h>
#include <imgui_stdlib.h>

#include <map>
#include <string>

#include "editor/page/EditCtrl.h"
#include "editor/page/EditGrid.h"
#include "editor/page/EditLevelConditions.h"
#include "editor/page/EditPage.h"
#include "engine/Input.h"

namespace zellora {

namespace {
// Red marks problems and also any verdict other than unique; green is kept for a unique level, and
// the quiet tone for hints.
const ImVec4 kProblem(1.0f, 0.45f, 0.4f, 1.0f);
const ImVec4 kGood(0.55f, 0.9f, 0.55f, 1.0f);
const ImVec4 kQuiet(0.65f, 0.7f, 0.8f, 1.0f);

// A whole-number field with its problem, if any, in red on the next line.
void IntField(const char* label, int32_t& value, const std::string& problem) {
    ImGui::SetNextItemWidth(130);
    int v = value;
    // The field works on a copy, which is written back only when ImGui reports a change. Nothing
    // is clamped: a bad number is stored and merely shown with its problem.
    if (ImGui::InputInt(label, &v)) value = v;
    if (!problem.empty()) ImGui::TextColored(kProblem, "%s", problem.c_str());
}

// Two fields for a range "MIN .. MAX" on one line.
void RangeField(const char* label, int32_t& low, int32_t& high, const std::string& problem) {
    // Every range uses the same hidden names "##min" and "##max". The label pushed here keeps
    // their ImGui ids apart; without it the ranges would share one editing state.
    ImGui::PushID(label);
    ImGui::SetNextItemWidth(110);
    int a = low, b = high;
    if (ImGui::InputInt("##min", &a)) low = a;
    ImGui::SameLine();
    ImGui::SetNextItemWidth(110);
    if (ImGui::InputInt("##max", &b)) high = b;
    ImGui::SameLine();
    ImGui::TextUnformatted(label);
    if (!problem.empty()) ImGui::TextColored(kProblem, "%s", problem.c_str());
    ImGui::PopID();
}

// Remembers where the last item was drawn, so scripts can press it through the pointer.
void Note(std::map<std::string, eng::Vector2>& controls, const std::string& label) {
    // Must be called straight after the item, as ImGui only knows the last one. Its y runs down
    // from the top while the stored one runs up from the bottom: in a window 720 high, a button
    // from y 100 to 120 has its centre at 720 - 110 = 610.
    ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
    controls[label] = {(a.x + b.x) * 0.5f, ImGui::GetIO().DisplaySize.y - (a.y + b.y) * 0.5f};
}

// Puts the problems of a range's two ends on one line, and shows a message that both ends share
// only once.
std::string Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty() || b == a) return a;
    return a + "; " + b;
}

// Rotate is tested first, so a level that both turns and has decoys is listed as "Rotate".
const char* Mode(const Level& level) {
    if (level.isRotate) return "Rotate";
    if (level.isFake) return "Fake";
    return "Normal";
}
}  // namespace

// Draws the whole window anew on each call, and each control acts at the moment it is drawn. A
// press therefore takes effect halfway through, and the controls after it already see the changed
// state. The Begin and End, Push and Pop calls have to stay paired on every path.
void EditPage::DrawPanel() {
    EditLevelConditions& c = *conditions;
    // The label is also the key in `panelControls`, so renaming a button changes the name a script
    // has to use for it.
    auto button = [this](const char* label) {
        bool pressed = ImGui::Button(label);
        Note(panelControls, label);
        return pressed;
    };
    const ImGuiIO& io = ImGui::GetIO();
    // Fixed to the right edge: dragged or widened, the panel would cover the drawing, and a stroke
    // under it paints nothing.
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - kPanelWidth - 8, 8), ImGuiCond_Always);
    // The height leaves the same margin of 8 above and below: a window 720 high gives a panel of
    // 704.
    ImGui::SetNextWindowSize(ImVec2(kPanelWidth, io.DisplaySize.y - 16), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.92f);
    ImGui::Begin("Level conditions", nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize);

    // A generation under way: how far it has come, and the way to end it keeping what it made.
    // The other controls wait until it ends.
    const bool generating = Generating();
    if (generating) {
        int32_t made = GenerationMade(), asked = GenerationAsked();
        std::string progress = std::to_string(made) + " of " + std::to_string(asked) + " levels made";
        ImGui::Text("Generating: %s, %lld boards tried", progress.c_str(), static_cast<long long>(generator.attempts));
        // The share is worked out only when something was asked for, which avoids dividing by
        // zero; 3 made of 10 asked fills 0.3 of the bar.
        ImGui::ProgressBar(asked > 0 ? static_cast<float>(made) / static_cast<float>(asked) : 0.0f, ImVec2(-1, 0),
                           progress.c_str());
        // Drawn before the disabled part begins, so it can still be pressed while the rest cannot.
        if (button("Cancel")) CancelGeneration();
        ImGui::SameLine();
        ImGui::TextColored(kQuiet, "keeps the levels made so far");
        ImGui::Separator();
    }
    // Called with false too, so the EndDisabled near the end of the panel has its partner whether
    // or not a generation runs.
    ImGui::BeginDisabled(generating);

    // Undo and redo of every change, each button saying what it would take back or do again.
    auto historyButton = [&](const char* label, const WorkbenchHistory::Step* step, bool back) {
        ImGui::BeginDisabled(step == nullptr);
        if (button(label)) StepHistory(back);
        ImGui::EndDisabled();
        // A button with a step is still greyed while a generation runs, and ImGui reports no hover
        // on a greyed item without this flag; with it the tooltip stays readable.
        if (step && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
            ImGui::SetTooltip("%s %s", back ? "Undo" : "Redo", step->what.c_str());
    };
    historyButton("Undo", history.NextUndo(), true);
    ImGui::SameLine();
    historyButton("Redo", history.NextRedo(), false);
    ImGui::SameLine();
    ImGui::TextColored(kQuiet, "%s", history.NextUndo() ? ("last: " + history.NextUndo()->what).c_str() : "nothing to undo");

    // Package: which file, its name and description.
    // The field follows the package opened elsewhere (a script, the file list) unless it is being typed in.
    if (c.settings.packageName != _nameOpened && !ImGui::IsAnyItemActive())
        _nameEdit = _nameOpened = c.settings.packageName;
    ImGui::SetNextItemWidth(200);
    // With this flag the field returns true on Enter only, so typing a name does not try to open a
    // package at each letter.
    bool open = ImGui::InputText("##package", &_nameEdit, ImGuiInputTextFlags_EnterReturnsTrue);
    Note(panelControls, "package");
    ImGui::SameLine();
    // The button comes first in the test so that it is drawn even when Enter has set `open`; the
    // other way round, the short circuit would leave it out for that frame.
    open = button("Open") || open;
    ImGui::SameLine();
    if (ImGui::BeginCombo("##packages", "files", ImGuiComboFlags_NoPreview)) {
        for (const std::string& name : PackageNames())
            if (ImGui::Selectable(name.c_str(), name == c.settings.packageName)) {
                // Picking a file fills the field and then takes the same way as a typed name,
                // check included.
                _nameEdit = name;
                open = true;
            }
        ImGui::EndCombo();
    }
    ImGui::SameLine();
    ImGui::TextUnformatted("package");
    if (open) {
        // The problem is kept in a member because `open` is true for one frame only; the text
        // stays on show until the next attempt to open.
        _nameProblem = PackageNameProblem(_nameEdit);
        if (_nameProblem.empty()) OpenPackage(_nameEdit);
    }
    if (!_nameProblem.empty()) ImGui::TextColored(kProblem, "%s", _nameProblem.c_str());
    if (!packageError.empty()) ImGui::TextWrapped("%s", packageError.c_str());
    ImGui::SetNextItemWidth(260);
    ImGui::InputText("name", &c.PackageDisplayName);
    Note(panelControls, "name");
    ImGui::SetNextItemWidth(260);
    ImGui::InputText("description", &c.PackageDesc);
    Note(panelControls, "description");
    // Typing in the two fields above changes only the values held in `conditions`; this button is
    // what runs the command with them.
    if (button("Update info")) c.PackageInfoUpdate();
    ImGui::SameLine();
    // The only way out: Escape stays in the editor, where a stray press would lose the view.
    if (button("Leave editor")) LeaveEditor();

    // The level the commands work on.
    ImGui::Separator();
    int32_t n = c.levelLength;
    // Positions count from 1: with 5 levels, 0 and 6 both show "outside 1..5". An empty package
    // shows no problem, as no number could be right. The field only warns, and the buttons below
    // pass the number on as typed.
    IntField("level position", c.levelIndex,
             n == 0 ? "" : (c.levelIndex < 1 || c.levelIndex > n ? "outside 1.." + std::to_string(n) : ""));
    if (button("Load")) c.LoadLevel(c.levelIndex);
    ImGui::SameLine();
    if (button("Shuffle")) c.ShuffleIndex(c.levelIndex);
    ImGui::SameLine();
    if (button("Delete")) c.DeleteLevel(c.levelIndex);
    ImGui::SameLine();
    if (button("Swap with")) c.ChangeLevel(c.levelIndex, _swapWith);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(90);
    int other = _swapWith;
    if (ImGui::InputInt("##swap", &other)) _swapWith = other;
    if (button("Duplicate")) OnClickDuplicate(c.levelIndex);
    ImGui::SameLine();
    if (button("Move to")) OnClickMove(c.levelIndex, _moveTo);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(90);
    int to = _moveTo;
    if (ImGui::InputInt("##move", &to)) _moveTo = to;

    // Generation settings, each with its problem beside it.
    ImGui::Separator();
    // The checks run on a copy, so the drawn board can be put in without changing the stored
    // settings. The copy is taken before the fields are drawn, so the problem beside a field
    // follows an edit one frame later.
    GeneratorSettings settings = c.settings;
    settings.isCustomBoard = isCustom;
    if (isCustom) settings.customBoard = editCtrl->editGrid->GetBoard();
    auto problem = [&settings](const char* field) { return settings.ProblemWith(field); };
    IntField("levels per run", c.settings.levelCount, problem("levelCount"));
    // Size and holes are asked for only when no board is drawn; a drawn one brings its own cells,
    // which are counted here instead.
    if (!isCustom) {
        RangeField("width", c.settings.widthMin, c.settings.widthMax,
                   Join(problem("widthMin"), problem("widthMax")));
        RangeField("height", c.settings.heightMin, c.settings.heightMax,
                   Join(problem("heightMin"), problem("heightMax")));
        RangeField("holes", c.settings.shapeMin, c.settings.shapeMax,
                   Join(problem("shapeMin"), problem("shapeMax")));
    } else {
        ImGui::TextColored(kQuiet, "Drawn board: %d free, %d fixed cells", editCtrl->editGrid->FreeCells(),
                           editCtrl->editGrid->FixedCells());
        if (std::string p = problem("customBoard"); !p.empty()) ImGui::TextColored(kProblem, "%s", p.c_str());
    }
    RangeField("piece size", c.settings.minBlockTile, c.settings.maxBlockTile,
               Join(problem("minBlockTile"), problem("maxBlockTile")));
    IntField("pieces", c.settings.blockCount, problem("blockCount"));
    IntField("shape repeats", c.settings.overlapBlockCount, problem("overlapBlockCount"));
    ImGui::Checkbox("Fake", &c.settings.isFake);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(110);
    int fakes = c.settings.fakeCount;
    if (ImGui::InputInt("decoys", &fakes)) c.settings.fakeCount = fakes;
    ImGui::SameLine();
    ImGui::Checkbox("Rotate", &c.settings.isRotate);
    // Fake, decoys and Rotate share one row, so the decoy problem waits until the row is finished.
    if (std::string p = problem("fakeCount"); !p.empty()) ImGui::TextColored(kProblem, "%s", p.c_str());
    // Shown only while the package name is empty; a problem with a typed name appears up at the
    // package field.
    if (std::string p = problem("packageName"); !p.empty() && c.settings.packageName.empty())
        ImGui::TextColored(kProblem, "%s", p.c_str());
    ImGui::Checkbox("only unique levels", &c.onlyUnique);
    ImGui::SameLine();
    IntField("seed (0: none)", c.seed, c.seed < 0 ? "a seed is 0 or more" : "");
    if (button("Generate")) c.GeneratorLevel(c.levelLength);
    ImGui::SameLine();
    if (button("Generate at position")) c.AddGeneratorLevel(c.levelIndex);
    ImGui::SameLine();
    if (button(isCustom ? "Play view" : "Edit view")) OnClickEdit();
    ImGui::Checkbox("copy the shown level into the drawing", &c.isGetBoard);
    // The drawing as board text, shared with a text editor and `zellora-levels generate --board`.
    if (_boardFile.empty()) _boardFile = (generator.workDir / "board.txt").string();
    // An empty path has just been filled with board.txt in the work folder, so that default
    // returns whenever the path is cleared.
    ImGui::SetNextItemWidth(200);
    ImGui::InputText("##boardfile", &_boardFile);
    Note(panelControls, "board file");
    ImGui::SameLine();
    // The button is drawn each frame, but the board is saved only on a press; a failure goes to
    // the messages as an error.
    if (button("Save board"))
        if (eng::Status s = SaveBoard(_boardFile); !s) Say(s.Error(), true);
    ImGui::SameLine();
    if (button("Load board"))
        if (eng::Status s = LoadBoard(_boardFile); !s) Say(s.Error(), true);
    if (button("Copy board")) CopyBoard();
    ImGui::SameLine();
    if (button("Paste board"))
        if (eng::Status s = PasteBoard(); !s) Say(s.Error(), true);

    // The shown level and the solver's verdict on it.
    ImGui::Separator();
    if (level) {
        const SolveResult& v = Verdict();
        ImGui::Text("Level %d: %d x %d, %zu pieces, %s", ShownPosition(), level->width, level->height,
                    level->blocks.size(), Mode(*level));
        // The order of the tests matters. After an error the counts say nothing, and a search that
        // gave up with 0 found has not shown that there is no solution, so "undecided" comes
        // before "no solution". In the last case 1 reads "1 solution (unique)", while a capped
        // count of 50 reads "50+ solutions - NOT UNIQUE".
        if (!v.error.empty())
            ImGui::TextColored(kProblem, "cannot be solved: %s", v.error.c_str());
        else if (v.undecided)
            ImGui::TextColored(kProblem, "undecided: the search gave up after %lld steps, %lld solution%s found",
                               static_cast<long long>(v.nodes), static_cast<long long>(v.solutions),
                               v.solutions == 1 ? "" : "s");
        else if (v.solutions == 0)
            ImGui::TextColored(kProblem, "no solution (effort %lld)", static_cast<long long>(v.nodes));
        else
            ImGui::TextColored(v.solutions == 1 ? kGood : kProblem, "%lld%s solution%s%s, effort %lld",
                               static_cast<long long>(v.solutions), v.capped ? "+" : "", v.solutions == 1 ? "" : "s",
                               v.solutions == 1 ? " (unique)" : " - NOT UNIQUE", static_cast<long long>(v.nodes));
        const LevelVerdict& j = Judgement();
        if (j.Unique())
            ImGui::TextColored(kGood, "verdict: unique; %d forced placements, %d guesses", j.forced,
                               j.guesses);
        else
            ImGui::TextColored(kProblem, "verdict: %s", j.Summary().c_str());
        // Hand edits of the shown level; the verdict above follows every one.
        auto small = [](const char* label, int32_t& v) {
            ImGui::SetNextItemWidth(76);
            int x = v;
            if (ImGui::InputInt(label, &x)) v = x;
        };
        // These numbers are not checked here but go to the edit calls as typed. LevelEdits counts
        // columns, rows and pieces from 0, unlike the level position above.
        small("col", _editColumn);
        ImGui::SameLine();
        small("row", _editRow);
        ImGui::SameLine();
        small("piece", _editPiece);
        Point cell(_editColumn, _editRow);
        if (button("Cell to piece")) EditCell(cell, _editPiece);
        ImGui::SameLine();
        if (button("Split at cell")) SplitCell(cell);
        ImGui::SameLine();
        if (button("Merge in piece")) MergePieces(_editPiece, _editOther);
        ImGui::SameLine();
        small("##other", _editOther);
        // The "piece" number is read as a tray slot here: with a tray order of 2 0 1, entering 0
        // turns the slot that holds piece 2. On a level without turns the button is not drawn at
        // all.
        if (level->isRotate && button("Turn slot")) TurnSlot(_editPiece);
        // Needed only when the turn button was drawn; otherwise the decoy button would be pulled
        // up to the end of the row above.
        if (level->isRotate) ImGui::SameLine();
        if (button("Decoy on/off")) ToggleDecoy(_editPiece);
        ImGui::SameLine();
        ImGui::BeginDisabled(!Edited());
        if (button("Save level"))
            if (eng::Status s = SaveLevel(); !s) Say(s.Error(), true);
        ImGui::EndDisabled();
        // Asked again after the button, so the note reflects the state a press on "Save level" has
        // left.
        if (Edited()) {
            ImGui::SameLine();
            ImGui::TextColored(kProblem, "unsaved hand edits");
        }
    } else {
        ImGui::TextColored(kQuiet, "No level shown");
    }

    // What a designer should look at before shipping the package.
    ImGui::PushStyleColor(ImGuiCol_Text, kProblem);
    for (const std::string& f : findings) ImGui::TextWrapped("%s", f.c_str());
    ImGui::PopStyleColor();

    // The package's levels; a row loads its level.
    if (editPackage && ImGui::BeginTable("levels", 5,
                                         ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollY | ImGuiTableFlags_BordersInnerV,
                                         ImVec2(0, 170))) {
        // Keeps the heading row in view while the list scrolls; ImGui wants this set before the
        // first row.
        ImGui::TableSetupScrollFreeze(0, 1);
        ImGui::TableSetupColumn("#");
        ImGui::TableSetupColumn("size");
        ImGui::TableSetupColumn("pieces");
        ImGui::TableSetupColumn("mode");
        ImGui::TableSetupColumn("unique");
        ImGui::TableHeadersRow();
        for (size_t i = 0; i < editPackage->levels.size(); ++i) {
            const Level& l = *editPackage->levels[i];
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            // The shown level is found by comparing pointers, so of two levels with the same
            // content only the one on show gets the mark. The row number keeps the labels, and
            // with them the ImGui ids, distinct.
            std::string label = (editPackage->levels[i] == level ? "> " : "  ") + std::to_string(i + 1);
            // The selectable spans all columns, so a press anywhere in the row loads the level;
            // the row for i = 0 asks for position 1.
            if (ImGui::Selectable(label.c_str(), editPackage->levels[i] == level, ImGuiSelectableFlags_SpanAllColumns))
                c.LoadLevel(static_cast<int32_t>(i) + 1);
            ImGui::TableNextColumn();
            ImGui::Text("%d x %d", l.width, l.height);
            ImGui::TableNextColumn();
            ImGui::Text("%zu", l.blocks.size());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(Mode(l));
            ImGui::TableNextColumn();
            // 1 shows "yes", 0 "none" and any other count "no". `_unique` may be shorter than the
            // list, and a row beyond its end reads as 0.
            int64_t s = i < _unique.size() ? _unique[i] : 0;
            if (s == 1) ImGui::TextColored(kGood, "yes");
            else ImGui::TextColored(kProblem, "%s", s == 0 ? "none" : "no");
        }
        ImGui::EndTable();
    }

    // Ends the part that is greyed during a generation, so the messages below keep their normal
    // colours.
    ImGui::EndDisabled();

    // What the last commands said.
    ImGui::Separator();
    for (const Message& m : messages) {
        if (m.error) ImGui::TextColored(kProblem, "%s", m.text.c_str());
        else ImGui::TextWrapped("%s", m.text.c_str());
    }
    // ImGui requires End for every Begin, whatever Begin returned, so no early return may be added
    // above.
    ImGui::End();
}

}  // namespace zellora
