#pragma once
// The board of one level as plain data: its board cells and fixed cells, its pieces with their
// turns and places, the tray they wait in, and the rules of play over them (where a piece fits,
// what it claims and frees, where a drop snaps, when the board is full, which hint comes next and
// what a replay does). The play controller draws this; the solver and the script steps read it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/board/Hex.h"
#include "core/board/Puzzle.h"

namespace zellora {

class BoardModel {
public:
    // Pieces are drawn in one of this many colours, so a level has at most this many pieces.
    static constexpr int kMaxPieces = 18;

    // One cell record of the board or of the tray: the piece covering (board) or reserving (tray)
    // it, or -1 when free.
    struct Cell {
        Point point;
        int32_t index = -1;
    };

    struct Piece {
        // Where the piece was last laid out, anchor first: the level's cells turned by `turns`
        // about the pivot, then moved with the anchor onto `home` in the tray. Only the offsets
        // between cells matter to the rules, so cells keep these addresses while on the board.
        std::vector<Point> cells;
        // The level's cells: the piece's place in the solution, in the solution's orientation.
        std::vector<Point> solution;
        int32_t color = 0;
        // The cell the piece turns about: the one nearest the middle of the level's cells.
        int32_t pivot = 0;
        // Counter-clockwise turns of 60 degrees away from the solution's orientation, 0..5.
        int32_t turns = 0;
        // Decoys belong to no solution: no board cells and no hint of their own.
        bool decoy = false;
        // The anchor's tray cell.
        Point home{-100, -100};
        // On the board, its anchor on `at`; otherwise held or in the tray.
        bool onBoard = false;
        Point at;
        // For a solution piece: its hint has been revealed.
        bool hintShown = false;
    };

    // Where one piece stands: what undo, redo and a resumed level bring back.
    struct Placement {
        int32_t turns = 0;
        bool onBoard = false;
        Point at;
        bool operator==(const Placement& o) const {
            return turns == o.turns && onBoard == o.onBoard && (!onBoard || at == o.at);
        }
    };

    // What UseHint should reveal.
    struct HintChoice {
        enum class Kind { Reveal, Nothing, NotValid } kind = Kind::Nothing;
        int piece = -1;
    };

    // Empty when the level can be laid out; otherwise what is wrong with it.
    static std::string Problem(const Puzzle& level);
    // The index of the cell nearest the middle of `cells` (first of equals), the one a piece turns about.
    static int32_t PivotOf(const std::vector<Point>& cells);

    // Takes the level's board, fixed cells and pieces, every piece unturned in its solution place
    // but not on the board, every board cell free. `board` is the board grid the cells' centres are
    // measured in (the snap search). A level with a Problem loads without failing, but its rules
    // are not meaningful.
    void Load(const Puzzle& level, const GridShape& board = {});
    void Clear();

    // Lays the pieces into a tray of the given size: each turned by its start turn (on Rotate
    // levels), then, in the level's tray order, anchored on the first cell (rows from the bottom,
    // columns from the left) where it fits, and its cells and their neighbours reserved so that a
    // free cell stays between pieces. False when a piece finds no place: the tray is too small.
    bool LayOutTray(int32_t width, int32_t height);

    const std::vector<Piece>& Pieces() const { return _pieces; }
    const Piece& PieceAt(int i) const { return _pieces[static_cast<size_t>(i)]; }
    int PieceCount() const { return static_cast<int>(_pieces.size()); }
    int SolutionCount() const { return _solutionCount; }
    bool IsRotate() const { return _rotate; }
    // Board records in piece order, and within a piece in cell order.
    const std::vector<Cell>& BoardCells() const { return _board; }
    const std::vector<Point>& FixedCells() const { return _fixed; }
    // Tray records column by column over the tray.
    const std::vector<Cell>& TrayCells() const { return _tray; }
    const GridShape& Board() const { return _shape; }
    const GridShape& Tray() const { return _trayShape; }
    // The board record at `p`, or null when `p` is no board cell.
    const Cell* BoardCellAt(Point p) const;
    // Board cells that some piece covers.
    int CoveredCount() const;
    // The board cell indices (x + y * width) piece i covers, ascending.
    std::vector<int> CoveredBy(int i) const;
    // The board cell indices of piece i's solution place, ascending.
    std::vector<int> SolutionOf(int i) const;
    // Whether piece i lies exactly on its solution place (or one of the same cells).
    bool InPlace(int i) const { return CoveredBy(i) == SolutionOf(i); }

    // Whether piece i fits with its anchor on `anchor`: every cell lands on a free board cell.
    bool Fits(int i, Point anchor) const;
    // The same over the tray records.
    bool FitsInTray(int i, Point anchor) const;
    // The snap place of piece i for its anchor at (x, y) of the board grid's plane: among the board
    // cells whose centres lie closer than (sizeX + sizeY) / 2, nearest first (equal distances in
    // board order), the first where the piece fits.
    std::optional<Point> Snap(int i, float x, float y) const;

    // Puts piece i on the board with its anchor on `anchor`: the cells it lands on are covered.
    void Place(int i, Point anchor);
    // Takes piece i off the board: every board cell it covered is free again.
    void Lift(int i);
    // Takes the pieces `lifted` marks (by piece index) off the board at once.
    void LiftAll(const std::vector<bool>& lifted);
    // Turns piece i about its pivot by `turns` x 60 degrees counter-clockwise where it lies.
    void Turn(int i, int turns);
    // Every piece back to the tray, every board cell free; turns and hints stay.
    void Replay();
    // True when no board cell is free.
    bool IsCleared() const;

    // Every piece's turns and place, in piece order.
    std::vector<Placement> Placements() const;
    // Turns and places every piece as `placements` say (pieces not listed stay); a place where the
    // piece no longer fits sends it to the tray. Revealed hints stay revealed.
    void Restore(const std::vector<Placement>& placements);

    // Where an arrow key takes a cursor on the board: the next board cell in that direction along
    // the row (left, right) or the column (up, down), over holes; `from` when there is none.
    enum class Arrow { Left, Right, Up, Down };
    Point Step(Point from, Arrow arrow) const;

    // The next hint: the first solution piece, in piece order, whose hint is not shown and whose
    // place is not covered exactly by one piece; NotValid when its anchor is no board cell.
    HintChoice NextHint() const;
    void ShowHint(int i);

private:
    template <typename Lookup>
    bool FitsOver(const std::vector<Cell>& records, Lookup at, int i, Point anchor) const;
    int BoardRecord(Point p) const;
    int TrayRecord(Point p) const;
    void Reserve(int i, Point anchor);

    std::vector<Piece> _pieces;
    std::vector<Cell> _board;
    std::vector<Point> _fixed;
    std::vector<Cell> _tray;
    // Board cell centres, in the order of _board.
    std::vector<Hex::Centre> _centres;
    // Board record of each cell index, or -1.
    std::vector<int> _boardAt;
    GridShape _shape;
    GridShape _trayShape{0, 0, 1.0f, 0.866f};
    std::vector<uint8_t> _trayOrder;
    std::vector<uint8_t> _startTurns;
    int _solutionCount = 0;
    bool _rotate = false;
    // Scratch of the snap search: (distance, board record).
    mutable std::vector<std::pair<float, int>> _candidates;
};

}  // namespace zellora
