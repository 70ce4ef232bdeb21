#pragma once
// The level designers' workbench: a play view that shows one level of the package with the play
// controller, playable there and then, and an edit view where a board is drawn by hand; exactly one
// is active. The conditions panel (an ImGui window over the page) edits the generation settings and
// package data and runs the commands: generate (appended or at a position), load, swap, delete,
// reshuffle and the package info update. Every change is written to the package file first and the
// page then reads the file again, so the file is always the truth.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/PuzzleCtrl.h"
#include "editor/EditGenerator.h"
#include "editor/WorkbenchHistory.h"
#include "editor/page/EditLevelConditions.h"
#include "editor/solver/HexSolver.h"
#include "editor/solver/LevelVerdict.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "ui/PageHandler.h"

namespace zellora {

class EditCtrl;
class EditGrid;
class EditLevelConditions;
class PuzzleCtrl;
class PlayUICtrl;

class EditPage : public PageHandler {
public:
    // The panel's width in screen pixels; the views are centred in the room beside it.
    static constexpr float kPanelWidth = 420;

    EditCtrl* editCtrl = nullptr;
    PuzzleCtrl* puzzleCtrl = nullptr;
    PlayUICtrl* playUICtrl = nullptr;
    EditLevelConditions* conditions = nullptr;
    // The play controller's object and the edit view's object.
    eng::GameObject* playView = nullptr;
    eng::GameObject* editView = nullptr;
    // Both views' world objects; shown only while the page is.
    eng::GameObject* world = nullptr;

    std::shared_ptr<Package> editPackage;
    std::shared_ptr<Level> level;
    EditGenerator generator;
    // True while the edit view is shown.
    bool isCustom = false;

    // One line the panel shows, newest last.
    struct Message {
        std::string text;
        bool error = false;
    };
    std::vector<Message> messages;
    // Why the loaded package file could not be read (it is left as it was), or empty.
    std::string packageError;
    // The read failure alone when the file is there but does not parse, for the messages of the
    // operations it stops.
    std::string packageUnreadable;
    // The package's findings, as `zellora-levels check` says them: levels of another mode, repeated
    // tilings, look-alike decoys, and record files the work folder's packages would share.
    std::vector<std::string> findings;
    // Where the panel's buttons and fields were drawn last, by label: screen pixels, origin bottom-left.
    std::map<std::string, eng::Vector2> panelControls;

    // Builds the page under the page root (named "EditPage") and its views in the world. Packages
    // are the files under `workDir`/Assets/LevelData/Level/.
    static EditPage* Build(eng::Transform* pageRoot, const std::filesystem::path& workDir);

    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    // Escape does not leave the editor (the panel's Leave editor does): it leaves a text field, or
    // says where the way out is.
    void OnEscape() override;
    void LeaveEditor();

    // The view switch.
    void OnClickEdit();
    void InitMapInfo();
    // Positions from 1, except OnClickGenerator's, which counts from 0 (the first new level is at
    // the package's old length).
    void OnClickLoad(int32_t index);
    void OnClickChange(int32_t index1, int32_t index2);
    void OnClickShuffleIndex(int32_t index);
    void OnClickDelete(int32_t index);
    void OnClickPackageInfoUpdate();
    void OnClickGenerator(int32_t index);
    void OnClickAddGenerator(int32_t index);
    // Positions from 1. A copy of the level goes right after it; a moved level shifts the ones
    // between.
    void OnClickDuplicate(int32_t index);
    void OnClickMove(int32_t from, int32_t to);
    // Takes back or does again the last change of the drawing or the package file; a package file
    // changed outside the editor since is left as it is, and the panel says so.
    void OnClickUndo();
    void OnClickRedo();

    // The drawing as board text (the form `zellora-levels generate --board` reads): saved to a
    // file, read from one, copied to the clipboard and pasted back. Reading one is a drawing step.
    eng::Status SaveBoard(const std::filesystem::path& file);
    eng::Status LoadBoard(const std::filesystem::path& file);
    void CopyBoard();
    eng::Status PasteBoard();

    // Hand edits of the shown level (cells as column and row of its board, pieces and tray slots
    // from 0): the play view and the verdict show the edited level at once; Save level writes it
    // into the package at its position, refused with the reason while it breaks a rule or has no
    // solution. Another command that reads the package again drops unsaved edits, saying so.
    void EditCell(Point cell, int32_t piece);
    void SplitCell(Point cell);
    void MergePieces(int32_t into, int32_t from);
    void TurnSlot(int32_t slot);
    void ToggleDecoy(int32_t piece);
    eng::Status SaveLevel();
    // Whether the shown level has hand edits not yet saved.
    bool Edited() const { return _editedPosition > 0; }

    // Every change the workbench made, for undo and redo.
    WorkbenchHistory history;

    // Generation runs a slice of work per frame, so the page keeps drawing and the panel shows the
    // levels made so far with a Cancel button. Cancel ends the run with the levels made so far
    // written into the package, one step of the history as a whole run is. While a run is under
    // way the other commands wait (they say so and change nothing).
    bool Generating() const { return _run.has_value(); }
    // Levels made so far by the run under way, and how many it was asked for.
    int32_t GenerationMade() const { return static_cast<int32_t>(generator.generatorLevels.size()); }
    int32_t GenerationAsked() const { return _run ? _run->asked : 0; }
    void CancelGeneration();

    // Shows `level` in the play view (nothing while the play view is inactive).
    void LoadLevel();
    // Reads the package for display; a missing file is an empty package, a file that does not
    // parse leaves an empty display and names the file in `packageError`.
    void LoadPackage(const std::string& packageName);
    // Opens another package by name, refusing names that are not file names; shows its first level.
    bool OpenPackage(const std::string& packageName);

    // The package files of the work folder, by name, sorted.
    std::vector<std::string> PackageNames() const;
    // Position (from 1) of the shown level in the package, or 0.
    int32_t ShownPosition() const;
    // The solver's verdict on the shown level: tilings up to 100 and the search effort.
    const SolveResult& Verdict();
    // The designers' verdict on the shown level, as `zellora-levels check` gives it: unique or not,
    // and how a player meets it (forced placements and guesses).
    const LevelVerdict& Judgement();
    // Adds a line to the panel and to the log.
    void Say(const std::string& text, bool error = false, bool log = true);

    // The panel drawn over the page (ImGui); registered while the page is shown.
    void DrawPanel();

protected:
    void OnDestroy() override;

private:
    void Listen();
    void StopListening();
    void ShowViews();
    // Runs a generator operation; the panel shows the reason it fails unless the caller will.
    template <class F>
    eng::Status Run(F operation, bool sayFailure);
    bool InPackage(int32_t position, const char* what);
    void Generate(int32_t at, int32_t shown);
    // One slice of the run under way, and the end of a run: the history step, the messages and
    // the package shown again.
    void StepGeneration();
    void EndGeneration(const eng::Status& done);
    // True, saying so, while a generation is under way.
    bool Busy(const std::string& what);
    // Runs a command that rewrites the package file and keeps it as a step of the history.
    template <class F>
    eng::Status Change(const std::string& what, F operation, bool sayFailure = true);
    // Shows the package again after its file changed, keeping the shown position where it can.
    void Reload(int32_t shown);
    void StepHistory(bool back);
    // Shows an edited level in place of the shown one, or says why the edit was refused.
    void ShowEdit(eng::Result<Level> edited, const std::string& what);
    // The findings of the package as shown (hand edits included) and of the work folder's files.
    void UpdateFindings();
    // Replaces the drawing, as one step of the history.
    eng::Status SetDrawing(const IntGrid& board, const std::string& what);
    void Update() override;
    void ChangeCamera(bool entering);

    // The listened objects, which may go first at scene teardown.
    eng::Ref<PuzzleCtrl> _ctrl;
    eng::Ref<EditLevelConditions> _conditions;
    std::vector<int> _tokens;
    int _clearToken = 0;
    int _panelToken = 0;
    float _cameraSize = 0;
    eng::Vector3 _cameraPosition{};
    std::shared_ptr<Level> _verdictLevel;
    SolveResult _verdict;
    std::shared_ptr<Level> _judgedLevel;
    LevelVerdict _judgement;
    // Per level of the package: its tilings up to 2 (0 also for a level that breaks the data rules),
    // for the list.
    std::vector<int64_t> _unique;
    // The panel's edit buffers.
    std::string _nameEdit;
    std::string _nameOpened;
    int32_t _swapWith = 1;
    int32_t _moveTo = 1;
    // The position (from 1) whose level has unsaved hand edits, or 0.
    int32_t _editedPosition = 0;
    // The panel's hand-edit fields.
    int32_t _editColumn = 0, _editRow = 0, _editPiece = 0, _editOther = 1;
    std::string _boardFile;
    std::string _nameProblem;
    // The generation under way: where it goes, what the file held before it, and its own stream
    // of random draws (a seeded run draws the same whatever the frames between its slices draw).
    struct GenerationRun {
        std::string package;
        std::string what;
        int32_t asked = 0;
        int32_t shown = 0;
        size_t before = 0;
        bool fileExisted = false;
        eng::Result<WorkbenchHistory::Content> content = WorkbenchHistory::Content();
        eng::Random::State random{};
        bool cancel = false;
    };
    std::optional<GenerationRun> _run;
};

}  // namespace zellora
