#pragma once
// The page on which one level is played: title, mode label and hint count over the board, the hint,
// free-hint, replay, pause and back controls, first-play tutorials, and the clear flow (records,
// analytics, clear animation, clear popup, paced break, next level or another page). The level in
// play is kept in the resume file (core/ResumeFile.h) after every step, so that a level the game
// was closed on, or that a crash cut short, opens again as it was.
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "core/Level.h"
#include "core/PlayArea.h"
#include "core/ResumeFile.h"
#include "engine/GameObject.h"
#include "engine/Result.h"
#include "engine/Task.h"
#include "engine/Translate.h"
#include "screens/PlayLayout.h"
#include "persistence/PlayRecords.h"
#include "screens/PlaySource.h"
#include "ui/PageHandler.h"

namespace eng {
class Button;
class SpriteRenderer;
class Text;
}  // namespace eng

namespace zellora {

class PuzzleCtrl;
class PlayUICtrl;

class PlayPage : public PageHandler {
public:
    PuzzleCtrl* puzzleCtrl = nullptr;
    PlayUICtrl* playUICtrl = nullptr;
    eng::Text* title = nullptr;
    eng::Text* hintCount = nullptr;
    // The mode label, for every level.
    eng::Text* modeLabel = nullptr;
    // The board and tray objects (world space); shown only while the page is.
    eng::GameObject* playArea = nullptr;
    // Takes back the last move; dimmed while there is none.
    eng::Button* undoButton = nullptr;
    // The frame behind the board, fitted to each level's cells.
    eng::SpriteRenderer* boardBack = nullptr;
    // The frame behind the tray, placed for the screen's shape.
    eng::SpriteRenderer* trayBack = nullptr;

    // The code of a level from a source, under the title; a tap copies it. Hidden for catalogue levels.
    eng::Button* codeButton = nullptr;
    eng::Text* codeText = nullptr;

    std::shared_ptr<Package> currentPackage;
    std::shared_ptr<Level> currentLevel;
    // Where the level in play comes from when it is not the catalogue's; null for catalogue levels.
    std::shared_ptr<PlaySource> source;

    // What the page is entered with: the level to play and its package, and for a level from beside
    // the catalogue its source (null for catalogue levels).
    struct Param {
        std::shared_ptr<Package> package;
        std::shared_ptr<Level> level;
        std::shared_ptr<PlaySource> source;
    };
    // The parameter the page is entered with: [package, level], or [package, level, source].
    static std::any MakeParam(std::shared_ptr<Package> package, std::shared_ptr<Level> level);
    static std::any MakeParam(std::shared_ptr<Package> package, std::shared_ptr<Level> level,
                              std::shared_ptr<PlaySource> source);
    // Refuses anything but [package, level] with both present, or [package, level, source] with all three.
    static eng::Result<Param> ReadParam(const std::any& param);
    // The toast when a level's code is copied.
    static constexpr const char* kCodeCopied = TR_NOOP("Code copied");
    void OnClickCode();
    // The mode label of a level.
    static std::string ModeLabel(const Level& level);
    // The package's display name with its spaces removed, as analytics shows it.
    static std::string AnalyticsName(const Package& package);

    // Builds the page under the page root and its play area in the world; the main camera must exist.
    static PlayPage* Build(eng::Transform* pageRoot);

    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override { OnClickBack(); }
    // The board reads the arrows, Tab and Enter; Tab past its last piece reaches the page's buttons
    // and past the last button comes back to the board.
    bool HasKeyArea() const override { return true; }
    void GiveKeys(bool forward) override;

    // The toast when every piece's place is already shown.
    static constexpr const char* kNothingToReveal = TR_NOOP("Nothing left to reveal on this level");
    // The toast when a level left unfinished opens as it was left.
    static constexpr const char* kResumed = TR_NOOP("Back where you left off");

    void UseHint();
    void UseRewardHint();
    void Replay();
    void OnClickUndo();
    void OnClickPause();
    void OnClickBack();

    void SetItemCount();
    void LoadLevel();
    // Lays the page out for the screen as it is now, and the level in play with it (its pieces,
    // hints and history kept).
    void Relayout();

    // The level's time so far: game time on this page while no popup covers it.
    double PlaySeconds() const { return _playSeconds; }
    // The moves made on the level so far, as the level in play counts them.
    int MoveCount() const;

protected:
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    // True, with the toast, when no hint is left to reveal.
    bool NothingToReveal();
    void ShowTutorial();
    // Hands the board layout the page's controls (each with what hangs from it), so that no board
    // cell of any level lies under one.
    void KeepBoardClearOfControls();
    void FitBoardBack();
    void FitTitle();
    // Places the controls and the board's rooms for the screen's shape.
    void ApplyShape();
    void OnPuzzleClear();
    // The code of a level from a source beside its mode chip; for other levels the chip alone.
    void ShowCode();
    // How far the mode chip stands from where the layout put it.
    float _chipShift = 0;
    // The clear animation, then the clear popup with `clearParam` and what follows it.
    void ShowClear(const std::any& clearParam);
    void ClearLog();
    eng::Task OnPuzzleClearAfter(int clearState, bool isBreak);
    void RemoveListeners();
    void ShowUndo();
    // The level in play is kept after every step for a resume after the game is closed or cut
    // short: KeepBoard after a step, KeepClock when the game closes or goes to the background,
    // EndLevel when the player leaves the level (its next opening starts fresh).
    void ResumeBoard();
    void KeepBoard();
    void KeepClock();
    void EndLevel();

    // Notes the clear in the records of play; what the clear popup shows of it.
    PlayRecords::ClearResult RecordClear();

    eng::Ref<PuzzleCtrl> _ctrl;
    PlayLayout _layout;
    // The screen size (ScreenShape::Generation) the page was last laid out for.
    int _shapeGeneration = -1;
    int _clearToken = 0;
    double _playSeconds = 0;
    int _walletToken = 0;
    int _movesToken = 0;
    // A level is in play and kept for a resume (not while it loads, nor once it is cleared or left).
    bool _resumable = false;
    // What was kept last: a close saves it with the clock as it stands then, since the board may be
    // half-way through a move.
    std::optional<ResumeState> _kept;
};

}  // namespace zellora
