/*
 * Plays moves on a board model and records which pieces went from where to where. _moves and
 * _changes run side by side, and _position splits them into steps done and steps that can be
 * redone. Make compares the placements before and after a move; Undo and Redo put the recorded
 * changes back through Put instead of working the move out again. While a piece is carried, _stood
 * keeps its old place for Make, LetGo and Settled.
 */
#include "core/board/LevelInPlay.h"

#include <algorithm>
#include <limits>

namespace zellora {
namespace {
BoardModel::Placement PlacementOf(const BoardModel& board, int i) {
    const BoardModel::Piece& piece = board.PieceAt(i);
    return {piece.turns, piece.onBoard, piece.at};
}

bool IsPiece(const BoardModel& board, int i) {
    return i >= 0 && i < board.PieceCount();
}
}  // namespace

void LevelInPlay::Load(const Puzzle& level, const GridShape& board) {
    Forget();
    _board.Load(level, board);
}

bool LevelInPlay::LayOutTray(int32_t width, int32_t height) {
    Forget();
    // The moves start with every board cell free.
    _board.Replay();
    return _board.LayOutTray(width, height);
}

void LevelInPlay::Clear() {
    Forget();
    _board.Clear();
}

void LevelInPlay::Forget() {
    _moves.clear();
    _changes.clear();
    _position = 0;
    _made = 0;
    _held = -1;
}

void LevelInPlay::Hold(int i) {
    if (!IsPiece(_board, i)) return;
    // Ends an earlier hold first, so that _stood is read with the piece back in its place, even
    // when the same piece is held twice.
    LetGo();
    _stood = PlacementOf(_board, i);
    _held = i;
    _board.Lift(i);
}

void LevelInPlay::LetGo() {
    if (_held < 0) return;
    if (_stood.onBoard && _board.Fits(_held, _stood.at)) _board.Place(_held, _stood.at);
    _held = -1;
}

bool LevelInPlay::Apply(BoardModel& board, const Move& move) {
    if (move.kind != Move::Kind::Replay && !IsPiece(board, move.piece)) return false;
    switch (move.kind) {
        case Move::Kind::Place: {
            BoardModel::Placement was = PlacementOf(board, move.piece);
            // Lifted before the test, so that the piece's own cells do not block a move to a place
            // that overlaps its old one.
            board.Lift(move.piece);
            if (!board.Fits(move.piece, move.at)) {
                if (was.onBoard) board.Place(move.piece, was.at);
                return false;
            }
            board.Place(move.piece, move.at);
            return true;
        }
        case Move::Kind::PickUp:
            board.Lift(move.piece);
            return true;
        case Move::Kind::Turn: {
            if (move.turns < 0 || move.turns > 5) return false;
            const BoardModel::Piece& piece = board.PieceAt(move.piece);
            // The turn still missing, counted forward: from 4 to 1 it is (1 - 4 + 6) % 6 = 3. A 0
            // passes before the tests below, so the Turn that Settled lists for each piece is
            // accepted on a level without turns.
            int by = (move.turns - piece.turns + 6) % 6;
            if (by == 0) return true;
            // Pieces turn only in the tray, and only on levels that turn them.
            if (!board.IsRotate() || piece.onBoard) return false;
            board.Turn(move.piece, by);
            return true;
        }
        case Move::Kind::Replay:
            board.Replay();
            return true;
        case Move::Kind::Hint:
            if (move.piece >= board.SolutionCount()) return false;
            board.ShowHint(move.piece);
            return true;
    }
    return false;
}

LevelInPlay::Outcome LevelInPlay::Make(const Move& move) {
    if (move.kind == Move::Kind::Hint) {
        if (IsPiece(_board, move.piece) && _board.PieceAt(move.piece).hintShown) return Outcome::Unchanged;
        if (!Apply(_board, move)) return Outcome::Refused;
        // No undo takes a hint back, so it goes among the steps done and what can be redone stays.
        _moves.insert(_moves.begin() + static_cast<std::ptrdiff_t>(_position), move);
        // A hint moves no piece, but its empty entry keeps _changes in step with _moves.
        _changes.insert(_changes.begin() + static_cast<std::ptrdiff_t>(_position), std::vector<Change>());
        ++_position;
        return Outcome::Step;
    }
    std::vector<BoardModel::Placement> before = _board.Placements();
    if (!Apply(_board, move)) return Outcome::Refused;
    // The snapshot was taken with the carried piece off the board, so its entry is replaced by
    // where it stood. Dropped on its old place, it then shows no change. A refused drop has
    // returned above, and the hold goes on.
    if (_held >= 0 && (move.kind == Move::Kind::Replay || move.piece == _held)) {
        before[static_cast<size_t>(_held)] = _stood;
        _held = -1;
    }
    // Counted before the test for changes, so a move that leaves all pieces as they were counts
    // too. The count stops at the largest int instead of overflowing.
    if (_made < std::numeric_limits<int>::max()) ++_made;
    std::vector<Change> changes = Between(before, _board.Placements());
    if (changes.empty()) return Outcome::Unchanged;
    // The redo part is cut off this late so that a refused or unchanged move leaves it alone.
    _moves.resize(_position);
    _changes.resize(_position);
    _moves.push_back(move);
    _changes.push_back(std::move(changes));
    ++_position;
    return Outcome::Step;
}

bool LevelInPlay::CanUndo() const {
    auto done = _moves.begin() + static_cast<std::ptrdiff_t>(_position);
    return _held < 0 &&
           std::any_of(_moves.begin(), done, [](const Move& m) { return m.kind != Move::Kind::Hint; });
}

bool LevelInPlay::CanRedo() const {
    return _held < 0 && _position < _moves.size();
}

const std::vector<LevelInPlay::Change>& LevelInPlay::Undo() {
    _shown.clear();
    if (!CanUndo()) return _shown;
    // Searches back over hints; CanUndo has made sure that another kind of step comes before them.
    // With Place, Hint, Hint done, step ends at 1, the rotation gives Hint, Hint, Place, and
    // _position drops from 3 to 2, so the Place is the next step to redo.
    size_t step = _position;
    while (_moves[step - 1].kind == Move::Kind::Hint) --step;
    // The hints shown after the step stay shown: a hint changes no piece's place, so they go before
    // it, among the steps still done.
    auto first = static_cast<std::ptrdiff_t>(step - 1);
    auto end = static_cast<std::ptrdiff_t>(_position);
    std::rotate(_moves.begin() + first, _moves.begin() + first + 1, _moves.begin() + end);
    std::rotate(_changes.begin() + first, _changes.begin() + first + 1, _changes.begin() + end);
    --_position;
    const std::vector<Change>& done = _changes[_position];
    Put(done, false);
    for (const Change& c : done) _shown.push_back({c.piece, c.to, c.from});
    return _shown;
}

const std::vector<LevelInPlay::Change>& LevelInPlay::Redo() {
    _shown.clear();
    if (!CanRedo()) return _shown;
    // No hint lies at or after _position, since Make inserts hints before it and Undo moves them
    // there, so a redo has changes to put.
    Put(_changes[_position], true);
    _shown = _changes[_position++];
    return _shown;
}

void LevelInPlay::Put(const std::vector<Change>& changes, bool forward) {
    // Every moved piece off the board first, so that none lands where another still lies.
    _lifted.assign(static_cast<size_t>(_board.PieceCount()), false);
    for (const Change& c : changes) _lifted[static_cast<size_t>(c.piece)] = true;
    _board.LiftAll(_lifted);
    for (const Change& c : changes) {
        const BoardModel::Placement& to = forward ? c.to : c.from;
        int by = (to.turns - _board.PieceAt(c.piece).turns + 6) % 6;
        if (by != 0) _board.Turn(c.piece, by);
    }
    for (const Change& c : changes) {
        const BoardModel::Placement& to = forward ? c.to : c.from;
        if (to.onBoard && _board.Fits(c.piece, to.at)) _board.Place(c.piece, to.at);
    }
}

std::vector<LevelInPlay::Change> LevelInPlay::Between(const std::vector<BoardModel::Placement>& before,
                                                      const std::vector<BoardModel::Placement>& after) {
    std::vector<Change> changes;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (!(before[i] == after[i])) changes.push_back({static_cast<int32_t>(i), before[i], after[i]});
    return changes;
}

std::vector<Move> LevelInPlay::Settled() const {
    std::vector<BoardModel::Placement> placements = _board.Placements();
    // A carried piece is no move: it is kept where it stood.
    if (_held >= 0) placements[static_cast<size_t>(_held)] = _stood;
    // Turns are listed before places, because Apply refuses to turn a piece that lies on the
    // board.
    std::vector<Move> moves;
    for (size_t i = 0; i < placements.size(); ++i)
        moves.push_back(Move::Turn(static_cast<int32_t>(i), placements[i].turns));
    for (size_t i = 0; i < placements.size(); ++i)
        if (placements[i].onBoard) moves.push_back(Move::Place(static_cast<int32_t>(i), placements[i].at));
    for (int i = 0; i < _board.SolutionCount(); ++i)
        if (_board.PieceAt(i).hintShown) moves.push_back(Move::Hint(i));
    return moves;
}

std::optional<std::vector<LevelInPlay::Change>> LevelInPlay::Resume(const std::vector<Move>& moves,
                                                                    int made) {
    if (_held >= 0) return std::nullopt;
    // Played on a copy, so that a move refused part-way leaves the live board as it was.
    BoardModel trial = _board;
    for (const Move& m : moves)
        if (!Apply(trial, m)) return std::nullopt;
    if (trial.IsCleared()) return std::nullopt;
    std::vector<Change> changes = Between(_board.Placements(), trial.Placements());
    _board = std::move(trial);
    Forget();
    _made = std::max(0, made);
    return changes;
}

bool LevelInPlay::TakeMoves(const LevelInPlay& before) {
    // The recorded changes name places on the old board, so they hold here only if both boards
    // have the same turns, places and hints, which comparing the Settled lists shows.
    if (_held >= 0 || before._held >= 0 || Settled() != before.Settled()) return false;
    _moves = before._moves;
    _changes = before._changes;
    _position = before._position;
    _made = before._made;
    return true;
}

}  // namespace zellora
