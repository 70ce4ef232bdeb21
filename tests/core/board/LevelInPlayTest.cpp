// Sequences of moves on a level in play, with no scene: what each move, undo and redo leaves on the
// board, what can be undone and redone then, and the moves counted; what a resume takes and refuses.
#include "core/board/LevelInPlay.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zellora {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of Move and not in the unnamed one below. Failed comparisons then read as "Place(0, 2,0)"
// instead of raw bytes.
void PrintTo(const Move& m, std::ostream* os) {
    // Indexed by the value of the kind, so the names must follow the order of Move::Kind. A new
    // kind needs its name here, or the lookup runs past the end.
    static const char* const kKinds[] = {"Place", "PickUp", "Turn", "Replay", "Hint"};
    *os << kKinds[static_cast<int>(m.kind)] << "(" << m.piece;
    if (m.kind == Move::Kind::Place) *os << ", " << m.at.x << "," << m.at.y;
    if (m.kind == Move::Kind::Turn) *os << ", " << m.turns;
    *os << ")";
}

void PrintTo(LevelInPlay::Outcome o, std::ostream* os) {
    // In the order of LevelInPlay::Outcome, for the same reason as the kinds above.
    static const char* const kOutcomes[] = {"Refused", "Unchanged", "Step"};
    *os << kOutcomes[static_cast<int>(o)];
}

namespace {

using Outcome = LevelInPlay::Outcome;

// A 4 x 2 board: pieces 0 and 1 are pairs on row 0, piece 2 is row 1, piece 3 (when asked for) a
// decoy pair; every piece starts unturned.
Puzzle Pairs(bool rotate, bool decoy = false) {
    Puzzle level;
    level.width = 4;
    level.height = 2;
    // Cells are numbered along the rows, four to a row, so cell 2 is (2, 0) and cell 4 is (0, 1).
    // The three pieces together cover all eight cells.
    level.blocks = {{0, 1}, {2, 3}, {4, 5, 6, 7}};
    // The decoy has the shape of piece 0 and becomes piece 3. It is not part of the solution, so
    // it can be placed and left over but has no hint.
    if (decoy) level.blocks.push_back({0, 1});
    for (size_t i = 0; i < level.blocks.size(); ++i) level.index.push_back(static_cast<uint8_t>(i));
    level.isFake = decoy;
    level.fakeCount = decoy ? 1 : 0;
    level.isRotate = rotate;
    // One start turn for each piece, the decoy included, so this has to come after the decoy is
    // added.
    if (rotate) level.rotateIndex.assign(level.blocks.size(), 0);
    return level;
}

// Loads the level and lays out its tray, the state each sequence starts from. The grid's 4 x 2
// must match the board of Pairs. The layout is checked with EXPECT because ASSERT cannot be used
// in a function that returns a value.
LevelInPlay Started(const Puzzle& level) {
    LevelInPlay play;
    play.Load(level, GridShape(4, 2, 1.0f, 0.866f));
    EXPECT_TRUE(play.LayOutTray(17, 6));
    return play;
}

// Gives "2,0" for a piece on the board, "-" in the tray and "-^3" for a tray piece turned three
// times. Zero turns are left out, so an unturned piece has just one spelling.
std::string Where(const BoardModel::Placement& p) {
    std::string at = p.onBoard ? std::to_string(p.at.x) + "," + std::to_string(p.at.y) : "-";
    return p.turns ? at + "^" + std::to_string(p.turns) : at;
}

// The board in one line: each piece's anchor cell ("-" in the tray), "^T" when turned, then "hI"
// for each hint shown.
std::string Describe(const LevelInPlay& play) {
    const BoardModel& board = play.Board();
    std::string out;
    for (const BoardModel::Placement& p : board.Placements()) out += (out.empty() ? "" : " ") + Where(p);
    // Runs over the solution pieces only, since a decoy has no hint to show. Hints come out in
    // piece order, whatever order they were shown in.
    for (int i = 0; i < board.SolutionCount(); ++i)
        if (board.PieceAt(i).hintShown) out += " h" + std::to_string(i);
    return out;
}

// One entry for each piece that changed, such as "0: - -> 0,0; 1: - -> 2,0". An empty list gives
// an empty string.
std::string Describe(const std::vector<LevelInPlay::Change>& changes) {
    std::string out;
    for (const LevelInPlay::Change& c : changes)
        out +=
            (out.empty() ? "" : "; ") + std::to_string(c.piece) + ": " + Where(c.from) + " -> " + Where(c.to);
    return out;
}

// The board records agree with the pieces: each piece on the board covers as many cells as it has,
// and nothing else is covered.
void ExpectRecordsAgree(const BoardModel& board, const std::string& what) {
    int covered = 0;
    for (int i = 0; i < board.PieceCount(); ++i) {
        size_t cells = board.CoveredBy(i).size();
        EXPECT_EQ(cells, board.PieceAt(i).onBoard ? board.PieceAt(i).cells.size() : 0u)
            << what << ", piece " << i;
        covered += static_cast<int>(cells);
    }
    // The pieces' own cells must add up to the total covered. A larger total would mean a cell
    // still held under an index that is no piece.
    EXPECT_EQ(board.CoveredCount(), covered) << what;
}

// One row of a sequence: what is done, and the full state expected after it. `outcome` is read
// only for Make, so the other operations leave it as {}. `made` is the total counted so far, not
// what this row adds.
struct Step {
    const char* what;
    enum class Op { Make, Undo, Redo, Hold, LetGo } op;
    // The move made, or for Hold the piece held (as its `piece`).
    Move move;
    Outcome outcome;
    const char* board;
    bool canUndo;
    bool canRedo;
    int made;
};
using Op = Step::Op;

// Runs the rows in order on the same level, so each expected state builds on the rows before it,
// and a row added in the middle shifts the counts of those after it. The board's records are
// checked after each row, not just at the end.
void Play(LevelInPlay& play, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        // Kept for the check after an undo or redo, which compares the board before and after the
        // step.
        std::string before = Describe(play);
        std::vector<LevelInPlay::Change> changes;
        switch (s.op) {
            case Op::Make:
                EXPECT_EQ(play.Make(s.move), s.outcome) << s.what;
                break;
            case Op::Undo:
                changes = play.Undo();
                break;
            case Op::Redo:
                changes = play.Redo();
                break;
            case Op::Hold:
                // Only the piece number of the row's move is used. The rows write Move::PickUp to
                // carry it, but no pick-up is made here.
                play.Hold(s.move.piece);
                break;
            case Op::LetGo:
                play.LetGo();
                break;
        }
        EXPECT_EQ(Describe(play), s.board) << s.what;
        EXPECT_EQ(play.CanUndo(), s.canUndo) << s.what;
        EXPECT_EQ(play.CanRedo(), s.canRedo) << s.what;
        EXPECT_EQ(play.MovesMade(), s.made) << s.what;
        if (s.op == Op::Undo || s.op == Op::Redo) {
            // An undo or redo has to report changes exactly when the board line became different.
            // With nothing left to undo or redo, both must be empty.
            EXPECT_EQ(changes.empty(), Describe(play) == before) << s.what << ": " << Describe(changes);
        }
        ExpectRecordsAgree(play.Board(), s.what);
    }
}

// Covers the rules of the step list in one long sequence: undo passes over hints and leaves them
// shown, a hint keeps what can be redone, and any other new step drops it.
TEST(LevelInPlayTest, UndoAndRedoWalkEveryKindOfMoveAndANewMoveDropsTheRest) {
    LevelInPlay play = Started(Pairs(true));
    // The count follows moves made, not the position in the list. Place, turn, place, pick-up and
    // replay bring it to 5, and a replay of an empty board to 6 though it adds no step. Hints add
    // nothing, and the undos and redos leave it at 6. Placing piece 2 after an undo makes it 7.
    Play(play,
         {
             {"nothing to undo at the start", Op::Undo, {}, {}, "- - -", false, false, 0},
             {"nothing to redo at the end", Op::Redo, {}, {}, "- - -", false, false, 0},
             {"a placement", Op::Make, Move::Place(0, {0, 0}), Outcome::Step, "0,0 - -", true, false, 1},
             {"a turn in the tray", Op::Make, Move::Turn(1, 1), Outcome::Step, "0,0 -^1 -", true, false, 2},
             {"a hint is a step but no move of the records", Op::Make, Move::Hint(2), Outcome::Step,
              "0,0 -^1 - h2", true, false, 2},
             {"the same hint again is nothing", Op::Make, Move::Hint(2), Outcome::Unchanged, "0,0 -^1 - h2",
              true, false, 2},
             {"a second placement", Op::Make, Move::Place(2, {0, 1}), Outcome::Step, "0,0 -^1 0,1 h2", true,
              false, 3},
             {"a pick-up", Op::Make, Move::PickUp(0), Outcome::Step, "- -^1 0,1 h2", true, false, 4},
             {"a replay", Op::Make, Move::Replay(), Outcome::Step, "- -^1 - h2", true, false, 5},
             {"a replay of an empty board counts but is no step", Op::Make, Move::Replay(),
              Outcome::Unchanged, "- -^1 - h2", true, false, 6},
             {"undo the replay", Op::Undo, {}, {}, "- -^1 0,1 h2", true, true, 6},
             {"undo the pick-up", Op::Undo, {}, {}, "0,0 -^1 0,1 h2", true, true, 6},
             {"undo the second placement; the hint stays", Op::Undo, {}, {}, "0,0 -^1 - h2", true, true, 6},
             {"undo the turn, past the hint", Op::Undo, {}, {}, "0,0 - - h2", true, true, 6},
             {"redo the turn", Op::Redo, {}, {}, "0,0 -^1 - h2", true, true, 6},
             {"undo it again", Op::Undo, {}, {}, "0,0 - - h2", true, true, 6},
             {"undo the first placement", Op::Undo, {}, {}, "- - - h2", false, true, 6},
             {"nothing before the start: the hint is not taken back",
              Op::Undo,
              {},
              {},
              "- - - h2",
              false,
              true,
              6},
             {"redo the first placement", Op::Redo, {}, {}, "0,0 - - h2", true, true, 6},
             {"a hint after an undo leaves what can be redone", Op::Make, Move::Hint(0), Outcome::Step,
              "0,0 - - h0 h2", true, true, 6},
             {"redo the turn", Op::Redo, {}, {}, "0,0 -^1 - h0 h2", true, true, 6},
             {"a new move drops the pick-up and the replay", Op::Make, Move::Place(2, {0, 1}), Outcome::Step,
              "0,0 -^1 0,1 h0 h2", true, false, 7},
             {"nothing to redo after it", Op::Redo, {}, {}, "0,0 -^1 0,1 h0 h2", true, false, 7},
             {"undo the new move", Op::Undo, {}, {}, "0,0 -^1 - h0 h2", true, true, 7},
             {"undo the turn", Op::Undo, {}, {}, "0,0 - - h0 h2", true, true, 7},
             {"undo the first placement, past a hint", Op::Undo, {}, {}, "- - - h0 h2", false, true, 7},
             {"redo the first placement once more", Op::Redo, {}, {}, "0,0 - - h0 h2", true, true, 7},
             {"redo the turn once more", Op::Redo, {}, {}, "0,0 -^1 - h0 h2", true, true, 7},
             {"redo the new move", Op::Redo, {}, {}, "0,0 -^1 0,1 h0 h2", true, false, 7},
         });
    // Hints stay among the steps done, in the order shown; the undone replay went with the new move.
    EXPECT_EQ(play.Moves(), (std::vector<Move>{Move::Hint(2), Move::Hint(0), Move::Place(0, {0, 0}),
                                               Move::Turn(1, 1), Move::Place(2, {0, 1})}));
    // All five steps are done and none waits for a redo. The hints lead the list because each undo
    // past them left them done, so the steps undone fell behind them and were redone from there.
    EXPECT_EQ(play.Position(), 5u);
    // A level laid out again starts with no moves.
    ASSERT_TRUE(play.LayOutTray(17, 6));
    // A new layout clears the steps and the count but not the hints, as the board line below
    // shows. Hints belong to the board, so they outlive the list of moves.
    EXPECT_FALSE(play.CanUndo());
    EXPECT_EQ(play.MovesMade(), 0);
    EXPECT_TRUE(play.Moves().empty());
    EXPECT_EQ(Describe(play), "- - - h0 h2");
    ExpectRecordsAgree(play.Board(), "laid out again");
}

// Holding a piece lifts it off the board without making a step. What is done next decides: a drop
// or a pick-up makes one step from where the piece stood, and LetGo puts it back with no step at
// all.
TEST(LevelInPlayTest, ACarriedPieceIsNoMoveUntilItIsDropped) {
    LevelInPlay play = Started(Pairs(false));
    // Two counted moves come first, so the rows start from 2 with something to undo.
    ASSERT_EQ(play.Make(Move::Place(0, {0, 0})), Outcome::Step);
    ASSERT_EQ(play.Make(Move::Place(2, {0, 1})), Outcome::Step);
    // While a piece is held neither undo nor redo is offered, and both return as they were after
    // LetGo. The count rises only for the drop at (2, 0), the pick-up and the replay, from 2 to 5.
    // The replay comes while piece 2 is in the air, so its step must remember (0, 1), or its undo
    // would leave that piece in the tray. The hold ends with the replay, which is why the LetGo
    // after it has nothing to put back.
    Play(play,
         {
             {"held, the piece is off the board and nothing can be undone",
              Op::Hold,
              Move::PickUp(0),
              {},
              "- - 0,1",
              false,
              false,
              2},
             {"let go, it is back where it stood", Op::LetGo, {}, {}, "0,0 - 0,1", true, false, 2},
             {"held again", Op::Hold, Move::PickUp(0), {}, "- - 0,1", false, false, 2},
             {"dropped elsewhere: one move", Op::Make, Move::Place(0, {2, 0}), Outcome::Step, "2,0 - 0,1",
              true, false, 3},
             {"its undo goes back to where it stood, not to the tray",
              Op::Undo,
              {},
              {},
              "0,0 - 0,1",
              true,
              true,
              3},
             {"a tray piece held and let go over nothing",
              Op::Hold,
              Move::PickUp(1),
              {},
              "0,0 - 0,1",
              false,
              false,
              3},
             {"changes nothing and keeps the redo", Op::LetGo, {}, {}, "0,0 - 0,1", true, true, 3},
             {"held off the board", Op::Hold, Move::PickUp(0), {}, "- - 0,1", false, false, 3},
             {"and let go over nothing: a pick-up", Op::Make, Move::PickUp(0), Outcome::Step, "- - 0,1", true,
              false, 4},
             {"undone, it is on the board again", Op::Undo, {}, {}, "0,0 - 0,1", true, true, 4},
             {"held", Op::Hold, Move::PickUp(2), {}, "0,0 - -", false, false, 4},
             {"a hint meanwhile keeps the hold", Op::Make, Move::Hint(1), Outcome::Step, "0,0 - - h1", false,
              false, 4},
             {"which lets go as before", Op::LetGo, {}, {}, "0,0 - 0,1 h1", true, true, 4},
             {"held", Op::Hold, Move::PickUp(2), {}, "0,0 - - h1", false, false, 4},
             {"a replay ends the hold", Op::Make, Move::Replay(), Outcome::Step, "- - - h1", true, false, 5},
             {"a let-go after it puts nothing back", Op::LetGo, {}, {}, "- - - h1", true, false, 5},
             {"the replay's undo puts back the piece held too",
              Op::Undo,
              {},
              {},
              "0,0 - 0,1 h1",
              true,
              true,
              5},
         });
}

// The returned changes tell the caller which pieces to move, so they must name each piece affected
// with both ends of its way, and no others.
TEST(LevelInPlayTest, AStepSaysWhichPiecesMovedWhere) {
    LevelInPlay play = Started(Pairs(true));
    play.Make(Move::Place(0, {0, 0}));
    play.Make(Move::Place(1, {2, 0}));
    play.Make(Move::Turn(2, 3));
    play.Make(Move::Replay());
    // The replay cleared pieces 0 and 1 only. Piece 2 was already in the tray and keeps its three
    // turns, so it is not listed.
    EXPECT_EQ(Describe(play.Undo()), "0: - -> 0,0; 1: - -> 2,0");
    EXPECT_EQ(Describe(play.Undo()), "2: -^3 -> -");
    // A redo reports the same change as the undo with its two ends swapped.
    EXPECT_EQ(Describe(play.Redo()), "2: - -> -^3");
    EXPECT_EQ(Describe(play.Redo()), "0: 0,0 -> -; 1: 2,0 -> -");
    // A piece moved from one place to another.
    play.Undo();
    // The undo above has put the replay back, so piece 1 stands on (2, 0) again when it is picked
    // up.
    play.Hold(1);
    play.Make(Move::Place(1, {0, 1}));
    // Hold and Place made a single step, so one undo leads straight from (0, 1) to (2, 0) with no
    // stop in the tray.
    EXPECT_EQ(Describe(play.Undo()), "1: 0,1 -> 2,0");
}

// A refused move must leave four things alone: the board, the count, the steps that can be redone
// and the cell records.
TEST(LevelInPlayTest, AMoveTheBoardCannotTakeChangesAndCountsNothing) {
    struct Case {
        const char* what;
        bool rotate;
        Move move;
    } cases[] = {
        {"a place another piece covers", true, Move::Place(1, {1, 0})},
        {"a place off the board", true, Move::Place(1, {9, 9})},
        {"a place off the board for a piece on it", true, Move::Place(0, {9, 9})},
        {"a piece that is not there", true, Move::PickUp(4)},
        {"no piece", true, Move::Place(-1, {2, 0})},
        {"a turn of a piece on the board", true, Move::Turn(0, 1)},
        {"a turn past the sixth", true, Move::Turn(1, 6)},
        {"a turn on a level without turns", false, Move::Turn(1, 1)},
        {"a hint of a decoy", true, Move::Hint(3)},
        {"a hint of a piece that is not there", true, Move::Hint(-1)},
    };
    // Each case gets its own level with the decoy, so pieces 0 to 3 exist, 3 is the decoy and 4 is
    // the first number out of range. Piece 0 stands on (0, 0) and (1, 0), which is what makes (1,
    // 0) a covered place for piece 1.
    for (const Case& c : cases) {
        LevelInPlay play = Started(Pairs(c.rotate, true));
        ASSERT_EQ(play.Make(Move::Place(0, {0, 0})), Outcome::Step);
        ASSERT_EQ(play.Make(Move::Place(2, {0, 1})), Outcome::Step);
        // Takes back the placement of piece 2 so that a redo is waiting. A move that dropped the
        // redo list before finding that it cannot be made would be caught by the check below.
        play.Undo();
        EXPECT_EQ(play.Make(c.move), Outcome::Refused) << c.what;
        EXPECT_EQ(Describe(play), "0,0 - - -") << c.what;
        // Two placements were counted and the undo took neither off, so 2 is the count from before
        // the refused move.
        EXPECT_EQ(play.MovesMade(), 2) << c.what;
        // What could be redone stays.
        EXPECT_TRUE(play.CanRedo()) << c.what;
        ExpectRecordsAgree(play.Board(), c.what);
    }
}

// Settled boils a level down to the moves that lead straight to its present board, and Resume
// plays them into a fresh level. Both run with and without turning, since only the first kind of
// level accepts turns other than zero.
TEST(LevelInPlayTest, TheSettledMovesBringALevelBackWithNoStepsAndItsCount) {
    for (bool rotate : {false, true}) {
        LevelInPlay play = Started(Pairs(rotate));
        if (rotate) play.Make(Move::Turn(1, 4));
        play.Make(Move::Place(0, {0, 0}));
        play.Make(Move::Place(2, {0, 1}));
        play.Make(Move::Hint(1));
        play.Make(Move::Hint(0));
        // A piece carried is kept where it stood.
        play.Hold(2);
        // Called while piece 2 is held, so the list must still place it on (0, 1).
        std::vector<Move> settled = play.Settled();
        // The list has a fixed order: a turn for each piece, zero included, then the places, then
        // the hints by piece number. Hint 0 comes before hint 1 here although it was shown second.
        // Turns have to precede places because a piece on the board cannot be turned.
        EXPECT_EQ(settled, (std::vector<Move>{Move::Turn(0, 0), Move::Turn(1, rotate ? 4 : 0),
                                              Move::Turn(2, 0), Move::Place(0, {0, 0}),
                                              Move::Place(2, {0, 1}), Move::Hint(0), Move::Hint(1)}))
            << rotate;
        // Puts piece 2 back, or the board lines compared below would differ.
        play.LetGo();

        LevelInPlay again = Started(Pairs(rotate));
        // The count of 9 is handed in and not worked out from the settled moves, of which only
        // some were moves of the player.
        auto changes = again.Resume(settled, 9);
        ASSERT_TRUE(changes) << rotate;
        // Only pieces that end up different from a fresh tray are reported. Piece 1 is listed for
        // its four turns, and on a level without turns it has not changed at all.
        EXPECT_EQ(Describe(*changes),
                  rotate ? "0: - -> 0,0; 1: - -> -^4; 2: - -> 0,1" : "0: - -> 0,0; 2: - -> 0,1");
        EXPECT_EQ(Describe(again), Describe(play));
        // The board line shows only the number of turns, so the cells are compared as well to see
        // that the shape itself was turned.
        EXPECT_EQ(again.Board().PieceAt(1).cells, play.Board().PieceAt(1).cells) << rotate;
        // The resumed moves are the starting point, not steps: nothing can be undone past them.
        EXPECT_FALSE(again.CanUndo());
        EXPECT_FALSE(again.CanRedo());
        EXPECT_EQ(again.MovesMade(), 9);
        ExpectRecordsAgree(again.Board(), "resumed");
        // The count goes on from the resumed one, and the first step undoes to the resumed board.
        ASSERT_EQ(again.Make(Move::PickUp(0)), Outcome::Step);
        EXPECT_EQ(again.MovesMade(), 10);
        again.Undo();
        EXPECT_EQ(Describe(again), Describe(play));
        EXPECT_FALSE(again.CanUndo());

        // Laid out again on another tray (a resized window), the level goes on with its moves.
        play.Undo();
        // The undo above took back the placement of piece 2, so `play` now has steps behind it and
        // one ahead. The new level has to receive both parts.
        LevelInPlay wider;
        wider.Load(Pairs(rotate), GridShape(4, 2, 1.0f, 0.866f));
        ASSERT_TRUE(wider.LayOutTray(21, 8));
        // Steps make sense only on the board they were made on. The new level is still empty while
        // `play` has piece 0 placed, so the steps are refused.
        EXPECT_FALSE(wider.TakeMoves(play)) << "the boards stand otherwise";
        // Resume comes first to bring the two boards level, and only then can TakeMoves hand over
        // the steps.
        ASSERT_TRUE(wider.Resume(play.Settled(), play.MovesMade()));
        ASSERT_TRUE(wider.TakeMoves(play));
        EXPECT_EQ(wider.MovesMade(), play.MovesMade());
        // The step that had been undone came across too, so the placement of piece 2 can be redone
        // on the new level.
        EXPECT_TRUE(wider.CanRedo());
        wider.Redo();
        play.Redo();
        EXPECT_EQ(Describe(wider), Describe(play));
        // Walks both levels back together and compares them after each step: three undos with
        // turns, for pieces 2 and 0 and the turn of piece 1, and two without.
        while (play.CanUndo()) {
            play.Undo();
            wider.Undo();
            EXPECT_EQ(Describe(wider), Describe(play)) << rotate;
        }
        // Both lists must run out at the same step, so no extra step was taken over.
        EXPECT_FALSE(wider.CanUndo());
    }
}

// Resume takes the whole list or nothing. Several cases start with a move that is fine by itself,
// such as placing piece 0 before turning it, and that first move must leave no trace when a later
// one is refused.
TEST(LevelInPlayTest, AResumeALevelCannotHaveBeenLeftInChangesNothing) {
    struct Case {
        const char* what;
        bool rotate;
        std::vector<Move> moves;
    } cases[] = {
        {"a turn on a level without turns", false, {Move::Turn(1, 2)}},
        {"a turn past the sixth", true, {Move::Turn(1, 7)}},
        {"two pieces on one cell", true, {Move::Place(0, {0, 0}), Move::Place(1, {1, 0})}},
        {"a turn of a placed piece", true, {Move::Place(0, {0, 0}), Move::Turn(0, 2)}},
        {"a hint of a decoy", true, {Move::Hint(3)}},
        {"a piece that is not there", true, {Move::Turn(4, 0)}},
        {"a full board: that level was cleared",
         true,
         {Move::Place(0, {0, 0}), Move::Place(1, {2, 0}), Move::Place(2, {0, 1})}},
    };
    // The decoy is in each of these levels. In the last case it is still in the tray, yet the
    // three solution pieces cover all eight cells, and that is enough to refuse the list.
    for (const Case& c : cases) {
        LevelInPlay play = Started(Pairs(c.rotate, true));
        // A move made beforehand gives the level something to lose. After the refusal piece 0 must
        // still stand on (2, 0), the count must be 1 and not the 5 passed in, and the move must
        // still be undoable.
        play.Make(Move::Place(0, {2, 0}));
        EXPECT_FALSE(play.Resume(c.moves, 5)) << c.what;
        EXPECT_EQ(Describe(play), "2,0 - - -") << c.what;
        EXPECT_EQ(play.MovesMade(), 1) << c.what;
        EXPECT_TRUE(play.CanUndo()) << c.what;
    }
    // Nor while a piece is carried.
    LevelInPlay play = Started(Pairs(true));
    // Piece 1 is held from the tray, so the board line is "- - -" both before and after the
    // refused resume.
    play.Hold(1);
    EXPECT_FALSE(play.Resume({Move::Place(0, {0, 0})}, 5));
    EXPECT_EQ(Describe(play), "- - -");
}

}  // namespace
}  // namespace zellora
