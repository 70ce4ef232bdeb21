#pragma once
// The play controller: the view and controller over the board model. It lays a level's objects out
// on the board and in the tray, turns pointer events into picking, dragging, snapping, flying home
// and tap-to-turn, plays the sounds and tweens, raises the clear, and serves hints and replay to the
// play page; every rule question (fit, snap, clear, next hint) goes to the model.
//
// A page starts a level with PlayUICtrl::Init(level) and then LoadLevel(level, playUICtrl), listens
// to OnPuzzleClear while it is shown, and then runs ClearAnimation. The scene needs a MouseManager,
// an AtlasManager, the "PoolManager" asset listing the four puzzle pools (RegisterPuzzlePrefabs
// supplies their templates) and the sounds "block_click", "block_down" and "block_wrong".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/BlockObj.h"
#include "core/Event.h"
#include "core/HexGrid.h"
#include "core/Level.h"
#include "core/PlayUICtrl.h"
#include "core/board/BoardModel.h"
#include "core/board/LevelInPlay.h"
#include "core/board/Move.h"
#include "engine/Component.h"
#include "engine/Physics.h"
#include "engine/Tween.h"

namespace zellora {

class PuzzleCtrl : public eng::Component {
public:
    // Parent of pieces while they are built, and of the hint pieces always (board grid space).
    eng::Transform* grid = nullptr;
    // Parent of board cells, fixed cells and placed pieces (board grid space); must coincide with grid.
    eng::Transform* boardParent = nullptr;
    // Parent of the tray pieces (tray grid space); its parent must be neither scaled nor turned.
    eng::Transform* trayParent = nullptr;
    // Carries the dragged piece.
    eng::Transform* clickRoot = nullptr;
    // Pivot for turning a piece.
    eng::Transform* rotateRoot = nullptr;

    // Raised once per level, by the release that covers the last board cell.
    Event<> OnPuzzleClear;
    eng::Camera* camera = nullptr;

    bool IsClear() const { return isClear; }

    // Lays the level out; a level that breaks the data rules is refused with a logged message and
    // leaves the board empty. False when refused.
    bool LoadLevel(const Level& _currentLevel, PlayUICtrl* _playUICtrl);

    void ClearAnimation(std::function<void()> callback);
    bool UseHint();
    void UseReply();
    bool IsCleared() const { return _model.IsCleared(); }

    // Pointer handlers; public so the editor page can drive the board the same way.
    void OnMouseDown(eng::Vector3 position);
    void OnMouseDrag(eng::Vector3 position);
    void OnMouseUp(eng::Vector3 position);

    // The player's moves on this level (placements, pick-ups, turns, replays) taken back and done
    // again, as the level in play has them. A revealed hint stays revealed; nothing moves once the
    // level is cleared or while a piece is held.
    bool CanUndo() const;
    bool CanRedo() const;
    bool Undo();
    bool Redo();
    // Raised when the moves change: a step made (a move that changes the board), undone or redone,
    // a new level, a resume.
    Event<> OnMovesChange;
    // False where the page takes Ctrl+Z and Ctrl+Y for changes of its own (the editor's workbench).
    bool undoKeys = true;
    // Brings back a level as it was left, from its settled moves (LevelInPlay::Settled) with
    // `movesMade` moves counted so far and no step to undo; right after LoadLevel. False, changing
    // nothing, when the moves cannot be this level's (LevelInPlay::Resume).
    bool Resume(const std::vector<Move>& settled, int movesMade);
    // Lays the level in play out again on its layout's grids as they are now (a resized window):
    // every piece's turns and place, the revealed hints and the moves stay; a held piece goes back
    // first. False, changing nothing, with no level in play or once it is cleared.
    bool Relayout();

    // Keyboard play. Tab, Shift+Tab and the arrows choose a piece (in tray order); Enter picks it
    // up over the board, the arrows then move it cell by cell, Enter drops it by the pointer's snap
    // rule and Escape puts it back; R or Space turns a tray piece on Rotate levels; Ctrl+Z undoes,
    // Ctrl+Y or Ctrl+Shift+Z redoes. The piece chosen (-1 for none) wears its outline.
    int FocusedPiece() const { return _focus; }
    bool KeyboardHolds() const { return _keyHeld; }
    // The board cell under the anchor of the piece the keyboard holds.
    Point KeyboardCursor() const { return _cursor; }
    // The keys come back from the page's buttons: the first piece in tray order is chosen (the last
    // going back). Tab past the last piece hands them to the page's buttons, when there are any.
    void TakeKeys(bool forward);

    // The level being played, as plain data: cells, pieces, turns and places.
    const BoardModel& Model() const { return _play.Board(); }
    // The level with its moves: what undo and redo walk, and the moves counted for the records.
    const LevelInPlay& Play() const { return _play; }
    const Level& CurrentLevel() const { return currentLevel; }
    // The board grid the level is laid out on: its layout's (the PlayUICtrl LoadLevel was given).
    const Coordinate& BoardGrid() const;
    // The object of piece i in a role (Root, Shadow, Tray; Hint for solution pieces), or null.
    BlockRootObj* Piece(BlockRootType role, int i) const;
    // The piece the pointer holds, or null.
    BlockRootObj* HeldPiece() const { return currentRoot; }
    // Puts a held piece back where it was picked up (its board cell or its tray place) and forgets
    // the press, so its release drops nothing: for leaving the board while a finger is still on it.
    void LetGo();
    // A press on a tray piece of a Rotate level that has not moved far enough to be a drag yet.
    bool IsTurning() const { return isRotate; }
    // Fixed cell k of the level, or null.
    FixBlockObj* FixedCell(int k) const;
    int BoardPictureCount() const { return static_cast<int>(blockBoards.size()); }
    // The picture of free board cell k, or null.
    BlockBoard* BoardPicture(int k) const {
        return k >= 0 && static_cast<size_t>(k) < blockBoards.size() ? blockBoards[static_cast<size_t>(k)]
                                                                     : nullptr;
    }
    // Scene bounds of the board's cell centres (empty when no level is laid out).
    Hex::Bounds BoardBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void InitMap();
    void CreateMap();
    void CreateFixBlocks();
    void InitRoots();
    void ClearRoot(std::vector<BlockRootObj*>& roots);
    bool CreateRoots();
    bool CreateRoot(std::vector<BlockRootObj*>& roots, BlockRootType type);
    // Moves the pieces where the model laid the tray out, and centres the tray.
    void FixPositions();
    // Turns piece `index` by `angle` x 60 degrees counter-clockwise: a move, then its objects.
    void Rotate(int index, int angle, bool onBoard);
    // Turns the Root, Shadow and Tray objects of piece `index` about its pivot cell, under `parent`.
    void TurnObjects(int index, int angle, eng::Transform* parent);
    // Gives the cells of piece `index`'s Root, Shadow and Tray objects the model's addresses.
    void SyncAddresses(int index);
    void SetOverlapPointColor();

    void OnDown(BlockRootObj* piece);
    void OnDrag(BlockRootObj* piece);
    // Notes whether the pointer has gone further from the press than a tap may.
    void TrackPress(eng::Vector3 pointer);
    void OnUp(BlockRootObj* piece);
    void StartDrag(BlockRootObj* piece, eng::Vector3 pointer);
    std::optional<Point> SnapPoint(BlockRootObj* piece);
    void UpBlockAnimation(BlockRootObj* rootObj, BlockRootObj* rootShadow);
    void StartHintAnimation(BlockRootObj* hintRoot);
    BlockRootObj* ShadowOf(const BlockRootObj* piece) const;
    // Shows the snap place of a carried piece with its shadow (none: the shadow hides).
    void ShowShadow(BlockRootObj* shadow, std::optional<Point> snap);
    // A piece let go over no place flies back to the tray (with "block_wrong" when `sound`).
    void SendHome(BlockRootObj* piece, BlockRootObj* shadow, bool sound = true);
    void FocusNext(int step);
    void ShowFocus(bool shown);
    // The chosen piece is the last in tray order going forward (the first going back).
    bool AtTrayEnd(int step) const;
    void KeyHold();
    void KeyMove(BoardModel::Arrow arrow);
    void KeyDrop();
    void KeyPutBack();
    void KeyTurn();
    void PlaceOverCursor(BlockRootObj* piece);
    // Makes a move of the player's on the level, and announces its step if it is one.
    void MakeMove(const Move& move);
    void Announce(LevelInPlay::Outcome made);
    // Shows an undo or a redo: the changed pieces, the sound, the step announced, a clear.
    bool ShowStep(const std::vector<LevelInPlay::Change>& changes);
    // Puts the objects of each changed piece where its change leaves it.
    void ShowPieces(const std::vector<LevelInPlay::Change>& changes);

    LevelInPlay _play;
    // Its board, read here; every change goes through _play.
    const BoardModel& _model = _play.Board();
    std::vector<BlockBoard*> blockBoards;
    std::vector<BlockRootObj*> blockRoots;
    std::vector<BlockRootObj*> blockShadowRoots;
    std::vector<BlockRootObj*> blockHintRoots;
    std::vector<BlockRootObj*> blockTrayRoots;
    std::vector<FixBlockObj*> fixBlocks;
    Level currentLevel;
    PlayUICtrl* playUICtrl = nullptr;
    bool isClear = false;
    bool isRotateMode = false;
    bool isRotate = false;
    BlockRootObj* currentRoot = nullptr;
    eng::Vector3 downPos{};
    // The press that picked the held piece: where the piece was and whether the pointer has
    // moved further than a tap.
    struct Press {
        bool onBoard = false;
        Point at;
        eng::Vector3 pointer;
        bool moved = false;
    };
    Press _press;

    int _downToken = 0;
    int _dragToken = 0;
    int _upToken = 0;
    eng::Sequence _clearSeq;
    // The latest flight home of each Root piece, by piece index.
    std::vector<eng::Sequence> _flights;
    std::vector<eng::RaycastHit> _hits;
    struct OverlapCell {
        int32_t x, y;
        BlockObj* cell;
    };
    std::vector<OverlapCell> _overlap;
    int _focus = -1;
    bool _keyHeld = false;
    Point _cursor;
    // Scratch for TurnObjects: the cells' world places after the turn.
    std::vector<eng::Vector3> _turnedCells;
};

}  // namespace zellora
