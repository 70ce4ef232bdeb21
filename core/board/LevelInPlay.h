#pragma once
// The level in play: the board model with the list of moves made on it and a position in that
// list. Undo moves the position back and redo forward; a move made after an undo drops what could
// have been redone. Each call that moves pieces says which pieces went where, so that the play
// controller shows just that. A hint shown is never taken back: undo steps over it.
//
// Load and LayOutTray set a level out with no moves; Resume then brings back one left half-way.
// While the pointer or the keys carry a piece (Hold), it is off the board without a move; the drop
// makes the move (Make) or puts it back (LetGo).
#include <optional>
#include <vector>

#include "core/board/BoardModel.h"
#include "core/board/Move.h"

namespace zellora {

class LevelInPlay {
public:
    // One piece a step moved: where it stood before and where after.
    struct Change {
        int32_t piece = -1;
        BoardModel::Placement from;
        BoardModel::Placement to;
    };

    enum class Outcome {
        // Not a move this board can take (see Make); nothing changed and nothing counts.
        Refused,
        // Made and counted, but no piece stood otherwise after it (a replay of an empty board, a
        // hint shown before): no step to undo.
        Unchanged,
        // Made, counted (a hint does not count) and listed.
        Step,
    };

    // As BoardModel::Load, with no moves.
    void Load(const Puzzle& level, const GridShape& board = {});
    // As BoardModel::LayOutTray; the tray laid out is where the moves start.
    bool LayOutTray(int32_t width, int32_t height);
    void Clear();

    const BoardModel& Board() const { return _board; }

    // Piece i is carried: off the board until Make drops it or LetGo puts it back.
    void Hold(int i);
    // The held piece goes back where it stood.
    void LetGo();
    // The piece carried, or -1.
    int Held() const { return _held; }

    // Makes a move on the board. Refused: a piece that is not there, a place where it does not fit,
    // a turn of a piece on the board or on a level without turns, a hint of a decoy. A move of the
    // held piece (or a replay) ends the hold, and its step goes from where that piece stood.
    // A step drops what could be redone, but a hint keeps it.
    Outcome Make(const Move& move);

    // Whether a step can be taken back (none while a piece is held) or made again.
    bool CanUndo() const;
    bool CanRedo() const;
    // The pieces the step moved, back where they stood; empty when there is none to take back.
    // Valid until the next call.
    const std::vector<Change>& Undo();
    // The pieces the step undone last moves again; empty when there is none. Valid until the next call.
    const std::vector<Change>& Redo();

    // The steps made, in order: those before Position() are done, those from it on undone.
    const std::vector<Move>& Moves() const { return _moves; }
    size_t Position() const { return _position; }
    // The moves counted for the records of play: every move made, hints aside, since the level
    // started (with those of a resumed level before it), also those undone since.
    int MovesMade() const { return _made; }

    // The board as the moves left it, as the moves that bring it back from the start: each piece's
    // Turn (one for every piece, in piece order), each placed piece's Place, each shown hint's Hint.
    std::vector<Move> Settled() const;
    // Makes `moves` (Settled's form) the start of the level, with no step to undo and `made` moves
    // counted so far, right after LayOutTray. Null, changing nothing, when one of them would be
    // refused, a piece is held, or they would clear the board (such a level was cleared, not left);
    // otherwise the pieces that moved from the laid-out tray.
    std::optional<std::vector<Change>> Resume(const std::vector<Move>& moves, int made);
    // Goes on with the moves of `before`, the same level laid out again and brought back by its
    // Settled moves: undo, redo and the count stay as they were. False, taking nothing, when the
    // two boards do not stand alike.
    bool TakeMoves(const LevelInPlay& before);

private:
    // The move on `board`; false, changing nothing, when refused.
    static bool Apply(BoardModel& board, const Move& move);
    // Puts each changed piece where `to` (or `from`) says.
    void Put(const std::vector<Change>& changes, bool forward);
    static std::vector<Change> Between(const std::vector<BoardModel::Placement>& before,
                                       const std::vector<BoardModel::Placement>& after);
    void Forget();

    BoardModel _board;
    std::vector<Move> _moves;
    // What each step in _moves changed.
    std::vector<std::vector<Change>> _changes;
    size_t _position = 0;
    int _made = 0;
    int _held = -1;
    BoardModel::Placement _stood;
    // Scratch of Undo, Redo and Put, kept so that a step allocates nothing.
    std::vector<Change> _shown;
    std::vector<bool> _lifted;
};

}  // namespace zellora
