/*
 * Holds one level in play as two lists of cell records, for the board and the tray, and answers
 * the rules of play from them: a record's index names the piece on that cell, -1 means free. Load
 * builds the pieces and board records; LayOutTray follows it, giving the pieces their start turns
 * and tray homes. After that Fits and Snap only read the board records, while Place, Lift and
 * Replay write them along with the onBoard flags. Place checks nothing itself, so Fits or Snap
 * comes first, and a piece on the board is lifted before it is tested or placed again.
 */
#include "core/board/BoardModel.h"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace zellora {

// The order of the checks matters: the size check bounds the cell arithmetic after it, and the
// lists are compared with a piece count already known to be in range. Only the first problem found
// is reported.
std::string BoardModel::Problem(const Puzzle& level) {
    // In 64 bits: a huge width times height must not wrap round to a small board.
    if (level.width <= 0 || level.height <= 0 ||
        static_cast<int64_t>(level.width) * static_cast<int64_t>(level.height) > 256)
        return "board size " + std::to_string(level.width) + " x " + std::to_string(level.height) +
               " is not 1..256 cells";
    // At most 256 by now, so the product fits an int and each uint8_t cell index has its own bit
    // in `covered`.
    int cells = level.width * level.height;
    size_t n = level.blocks.size();
    if (n == 0) return "no pieces";
    if (n > static_cast<size_t>(kMaxPieces)) return std::to_string(n) + " pieces, at most 18";
    if (level.isFake && (level.fakeCount < 0 || static_cast<size_t>(level.fakeCount) >= n))
        return "fakeCount " + std::to_string(level.fakeCount) + " leaves no solution piece";
    if (level.index.size() != n)
        return "index has " + std::to_string(level.index.size()) + " entries for " + std::to_string(n) +
               " pieces";
    // As many entries as pieces, none repeated and none reaching n, name each piece exactly once.
    // The range test runs first because it keeps seen[v] inside the vector.
    std::vector<bool> seen(n, false);
    for (uint8_t v : level.index) {
        if (v >= n || seen[v]) return "index is not a permutation of the pieces";
        seen[v] = true;
    }
    if (level.isRotate && level.rotateIndex.size() != n)
        return "rotateIndex has " + std::to_string(level.rotateIndex.size()) + " entries for " +
               std::to_string(n) + " pieces";
    std::bitset<256> covered;
    size_t solution = static_cast<size_t>(level.SolutionCount());
    for (size_t i = 0; i < n; ++i) {
        if (level.blocks[i].empty()) return "piece " + std::to_string(i) + " has no cells";
        for (uint8_t b : level.blocks[i]) {
            if (b >= cells)
                return "piece " + std::to_string(i) + " has cell " + std::to_string(b) + " off the board";
            // Decoys follow the solution pieces and may overlap them, so for decoys only the range
            // is checked. A cell listed twice within one solution piece is refused here too.
            if (i < solution) {
                if (covered[b]) return "cell " + std::to_string(b) + " is in two solution pieces";
                covered[b] = true;
            }
        }
    }
    for (uint8_t b : level.fixblocks) {
        if (b >= cells) return "fixed cell " + std::to_string(b) + " is off the board";
        if (covered[b]) return "fixed cell " + std::to_string(b) + " is also a piece cell";
    }
    return {};
}

// Compares column plus row distance to the mean address, not distance between centres. For (0,0),
// (1,0), (2,0) the mean is (1,0), the distances are 1, 0, 1 and the pivot is 1; for (0,0), (0,1)
// both are 0.5 away and the strict comparison keeps 0. No cells also gives 0, so a caller checks
// for an empty piece before using the result as an index.
int32_t BoardModel::PivotOf(const std::vector<Point>& cells) {
    if (cells.empty()) return 0;
    int sumX = 0, sumY = 0;
    for (Point p : cells) {
        sumX += p.x;
        sumY += p.y;
    }
    float count = static_cast<float>(cells.size());
    float mx = static_cast<float>(sumX) / count;
    float my = static_cast<float>(sumY) / count;
    float best = 9999;
    int32_t pivot = 0;
    for (size_t k = 0; k < cells.size(); ++k) {
        float d =
            std::fabs(static_cast<float>(cells[k].x) - mx) + std::fabs(static_cast<float>(cells[k].y) - my);
        if (d < best) {
            best = d;
            pivot = static_cast<int32_t>(k);
        }
    }
    return pivot;
}

void BoardModel::Clear() {
    _pieces.clear();
    _board.clear();
    _fixed.clear();
    _tray.clear();
    _centres.clear();
    _boardAt.clear();
    _trayOrder.clear();
    _startTurns.clear();
    _solutionCount = 0;
    _rotate = false;
}

void BoardModel::Load(const Puzzle& level, const GridShape& board) {
    Clear();
    // Only the cell size is kept from `board`; width and height come from the level, since its
    // byte indices are split by that width.
    _shape = board;
    _shape.width = level.width;
    _shape.height = level.height;
    _rotate = level.isRotate;
    int n = static_cast<int>(level.blocks.size());
    // Clamped so that the split between solution pieces and decoys stays within the list even for
    // a level that Problem refuses.
    _solutionCount = std::clamp(level.SolutionCount(), 0, n);
    int cellCount = level.width > 0 && level.height > 0 ? level.width * level.height : 0;
    _boardAt.assign(static_cast<size_t>(std::max(0, cellCount)), -1);
    _pieces.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Piece& piece = _pieces[static_cast<size_t>(i)];
        for (uint8_t b : level.blocks[static_cast<size_t>(i)])
            piece.solution.push_back(_shape.IndexToPuzzle(b));
        piece.cells = piece.solution;
        piece.pivot = PivotOf(piece.solution);
        piece.decoy = i >= _solutionCount;
        if (static_cast<size_t>(i) < level.index.size()) piece.color = level.index[static_cast<size_t>(i)];
        // Decoys get no board records, so the board to fill consists of solution cells only,
        // though a decoy may still be placed on them.
        if (piece.decoy) continue;
        for (uint8_t b : level.blocks[static_cast<size_t>(i)]) {
            Point p = _shape.IndexToPuzzle(b);
            // A cell listed twice keeps its first record, as a search in board order would find.
            if (b < cellCount && _boardAt[b] < 0) _boardAt[b] = static_cast<int>(_board.size());
            _board.push_back({p, -1});
            // Grows in step with _board: Snap uses one number for both the centre and the record.
            _centres.push_back(_shape.CentreOf(p));
        }
    }
    for (uint8_t b : level.fixblocks) _fixed.push_back(_shape.IndexToPuzzle(b));
    // The level's index serves twice: entry i is the colour of piece i, and read in sequence it is
    // the order of laying out. With {2, 0, 1}, piece 0 has colour 2 and piece 2 is laid out first.
    _trayOrder.assign(level.index.begin(), level.index.end());
    _startTurns.assign(static_cast<size_t>(n), 0);
    // Start turns are listed in tray order, not piece order: index {2, 0, 1} with rotateIndex {1,
    // 0, 3} turns piece 2 once, piece 0 not at all and piece 1 three times.
    if (_rotate)
        for (size_t k = 0; k < level.index.size() && k < level.rotateIndex.size(); ++k)
            if (level.index[k] < n) _startTurns[level.index[k]] = level.rotateIndex[k];
}

// Starts each piece again from its solution cells, so it can be repeated with a larger tray after
// a false, which leaves the layout half done. Board records are not freed here; with pieces on the
// board, Replay has to come first.
bool BoardModel::LayOutTray(int32_t width, int32_t height) {
    _trayShape.width = std::max(0, width);
    _trayShape.height = std::max(0, height);
    _tray.clear();
    _tray.reserve(static_cast<size_t>(_trayShape.width) * static_cast<size_t>(_trayShape.height));
    // Column by column, the order TrayRecord's arithmetic relies on.
    for (int c = 0; c < _trayShape.width; ++c)
        for (int r = 0; r < _trayShape.height; ++r) _tray.push_back({Point(c, r), -1});
    for (uint8_t p : _trayOrder) {
        if (p >= _pieces.size()) continue;
        Piece& piece = _pieces[p];
        piece.turns = 0;
        piece.cells = piece.solution;
        Turn(p, _startTurns[p]);
        std::optional<Point> slot;
        for (int y = 0; y < _trayShape.height && !slot; ++y)
            for (int x = 0; x < _trayShape.width && !slot; ++x)
                if (FitsInTray(p, Point(x, y))) slot = Point(x, y);
        if (!slot) return false;
        Reserve(p, *slot);
        // A copy, because the loop's first step overwrites cells[0] while the remaining cells
        // still need the old anchor.
        Point anchor = piece.cells[0];
        for (Point& cell : piece.cells) cell = Hex::Translate(cell, anchor, *slot);
        piece.home = *slot;
        piece.onBoard = false;
    }
    return true;
}

const BoardModel::Cell* BoardModel::BoardCellAt(Point p) const {
    int at = BoardRecord(p);
    return at < 0 ? nullptr : &_board[static_cast<size_t>(at)];
}

// -1 stands for off the grid as well as for a hole or fixed cell. The range test cannot be
// dropped: on a board 9 wide, (9, 0) would give index 9, which is cell (0, 1).
int BoardModel::BoardRecord(Point p) const {
    if (!_shape.Contains(p)) return -1;
    return _boardAt[static_cast<size_t>(_shape.PuzzleToIndex(p))];
}

int BoardModel::TrayRecord(Point p) const {
    if (!_trayShape.Contains(p)) return -1;
    return p.x * _trayShape.height + p.y;
}

int BoardModel::CoveredCount() const {
    int covered = 0;
    for (const Cell& c : _board) covered += c.index >= 0 ? 1 : 0;
    return covered;
}

// Sorted so that it can be compared directly with SolutionOf, whatever order the records are in.
std::vector<int> BoardModel::CoveredBy(int i) const {
    std::vector<int> cells;
    for (const Cell& c : _board)
        if (c.index == i) cells.push_back(_shape.PuzzleToIndex(c.point));
    std::sort(cells.begin(), cells.end());
    return cells;
}

std::vector<int> BoardModel::SolutionOf(int i) const {
    std::vector<int> cells;
    for (Point p : PieceAt(i).solution) cells.push_back(_shape.PuzzleToIndex(p));
    std::sort(cells.begin(), cells.end());
    return cells;
}

// `at` maps a point to its record number or -1, which lets board and tray share one test. A
// piece's own records count as taken, so a piece lying on the board blocks itself until lifted.
template <typename Lookup>
bool BoardModel::FitsOver(const std::vector<Cell>& records, Lookup at, int i, Point anchor) const {
    const Piece& piece = PieceAt(i);
    if (piece.cells.empty()) return false;
    for (Point cell : piece.cells) {
        int r = at(Hex::Translate(cell, piece.cells[0], anchor));
        if (r < 0 || records[static_cast<size_t>(r)].index >= 0) return false;
    }
    return true;
}

bool BoardModel::Fits(int i, Point anchor) const {
    return FitsOver(
        _board, [this](Point p) { return BoardRecord(p); }, i, anchor);
}

bool BoardModel::FitsInTray(int i, Point anchor) const {
    return FitsOver(
        _tray, [this](Point p) { return TrayRecord(p); }, i, anchor);
}

// Claims the neighbours too, overwriting earlier claims; that does no harm to FitsOver, which asks
// only whether a record is taken. One cell at (1, 1) claims itself and (0, 2), (0, 1), (2, 2), (2,
// 1), (1, 2), (1, 0), as far as they lie in the tray.
void BoardModel::Reserve(int i, Point anchor) {
    const Piece& piece = PieceAt(i);
    for (Point cell : piece.cells) {
        Point gap = Hex::Translate(cell, piece.cells[0], anchor);
        int r = TrayRecord(gap);
        if (r < 0) continue;
        _tray[static_cast<size_t>(r)].index = i;
        Point around[6];
        Hex::Neighbours(gap, around);
        for (const Point& n : around) {
            int a = TrayRecord(n);
            if (a >= 0) _tray[static_cast<size_t>(a)].index = i;
        }
    }
}

// With cells of 1.0 by 0.866 the radius is 0.933 and adjacent centres are 0.866 apart, so a drop
// right on a taken cell can still snap to a neighbour.
std::optional<Point> BoardModel::Snap(int i, float x, float y) const {
    float radius = (_shape.sizeX + _shape.sizeY) * 0.5f;
    // Scratch shared by calls: despite the const, two threads must not run Snap on one model at
    // once.
    _candidates.clear();
    for (size_t k = 0; k < _centres.size(); ++k) {
        float dx = _centres[k].x - x;
        float dy = _centres[k].y - y;
        float d = std::sqrt(dx * dx + dy * dy);
        if (d < radius) _candidates.emplace_back(d, static_cast<int>(k));
    }
    std::stable_sort(_candidates.begin(), _candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& c : _candidates) {
        Point p = _board[static_cast<size_t>(c.second)].point;
        if (Fits(i, p)) return p;
    }
    return std::nullopt;
}

// Overwrites whatever piece the records name and skips cells without a record. The piece's own
// cells keep their tray addresses; `at` alone tells where it lies.
void BoardModel::Place(int i, Point anchor) {
    Piece& piece = _pieces[static_cast<size_t>(i)];
    for (Point cell : piece.cells) {
        int r = BoardRecord(Hex::Translate(cell, piece.cells[0], anchor));
        if (r >= 0) _board[static_cast<size_t>(r)].index = i;
    }
    piece.onBoard = true;
    piece.at = anchor;
}

// Searches by piece number instead of working from `at`, so it frees the right cells even if the
// piece was turned since it was placed.
void BoardModel::Lift(int i) {
    for (Cell& c : _board)
        if (c.index == i) c.index = -1;
    _pieces[static_cast<size_t>(i)].onBoard = false;
}

void BoardModel::LiftAll(const std::vector<bool>& lifted) {
    auto marked = [&](int32_t i) { return i >= 0 && static_cast<size_t>(i) < lifted.size() && lifted[i]; };
    for (Cell& c : _board)
        if (marked(c.index)) c.index = -1;
    for (size_t i = 0; i < _pieces.size(); ++i)
        if (marked(static_cast<int32_t>(i))) _pieces[i].onBoard = false;
}

// Board records are not updated, so a piece on the board has to be lifted first and placed again
// afterwards. Cell order is kept, so cells[0] remains the anchor.
void BoardModel::Turn(int i, int turns) {
    Piece& piece = _pieces[static_cast<size_t>(i)];
    if (piece.cells.empty()) return;
    Point pivot = piece.cells[static_cast<size_t>(piece.pivot)];
    for (Point& cell : piece.cells) cell = Hex::Turn(cell, pivot, turns);
    // Brings negative turns into 0..5 as well: 1 turned by -2 gives -1, then 5.
    piece.turns = ((piece.turns + turns) % 6 + 6) % 6;
    // Pieces turn in the tray, about a cell that stays put: the anchor moves with the turn.
    if (!piece.onBoard) piece.home = piece.cells[0];
}

std::vector<BoardModel::Placement> BoardModel::Placements() const {
    std::vector<Placement> out;
    out.reserve(_pieces.size());
    for (const Piece& piece : _pieces) out.push_back({piece.turns, piece.onBoard, piece.at});
    return out;
}

// Replay empties the board first, so pieces beyond the end of `placements` keep their turns but
// end in the tray. Turns come before places because Fits tests the turned cells.
void BoardModel::Restore(const std::vector<Placement>& placements) {
    Replay();
    size_t n = std::min(placements.size(), _pieces.size());
    for (size_t i = 0; i < n; ++i) {
        // The turns still missing: from 4 to 1 is -3, hence 3 more.
        int turns = ((placements[i].turns - _pieces[i].turns) % 6 + 6) % 6;
        if (turns != 0) Turn(static_cast<int>(i), turns);
    }
    // In piece order: where two saved places overlap, the lower piece number gets the cells.
    for (size_t i = 0; i < n; ++i)
        if (placements[i].onBoard && Fits(static_cast<int>(i), placements[i].at))
            Place(static_cast<int>(i), placements[i].at);
}

void BoardModel::Replay() {
    for (Cell& c : _board) c.index = -1;
    for (Piece& piece : _pieces) piece.onBoard = false;
}

// Any piece counts, decoys included, and a board without records is cleared at once.
bool BoardModel::IsCleared() const {
    for (const Cell& c : _board)
        if (c.index < 0) return false;
    return true;
}

Point BoardModel::Step(Point from, Arrow arrow) const {
    Point p = from;
    // Each step moves one column or one row, so the bound is enough to cross the grid either way.
    for (int guard = 0; guard < _shape.width + _shape.height; ++guard) {
        switch (arrow) {
            case Arrow::Up:
                p = Hex::Neighbour(p, Hex::Direction::Up);
                break;
            case Arrow::Down:
                p = Hex::Neighbour(p, Hex::Direction::Down);
                break;
            case Arrow::Left:
            case Arrow::Right: {
                // The neighbour across the column edge that keeps the row: upper on even
                // columns, lower on odd ones.
                bool left = arrow == Arrow::Left;
                Hex::Direction upper = left ? Hex::Direction::UpperLeft : Hex::Direction::UpperRight;
                Hex::Direction lower = left ? Hex::Direction::LowerLeft : Hex::Direction::LowerRight;
                // Right from (2, 3) goes to (3, 3) and on to (4, 3).
                p = Hex::Neighbour(p, Hex::Parity(p.x) == 0 ? upper : lower);
                break;
            }
        }
        if (!_shape.Contains(p)) return from;
        if (BoardRecord(p) >= 0) return p;
    }
    return from;
}

// Marks nothing: until ShowHint is called or the board changes, it gives the same answer. The
// default result is Nothing with piece -1.
BoardModel::HintChoice BoardModel::NextHint() const {
    for (int h = 0; h < _solutionCount; ++h) {
        const Piece& piece = PieceAt(h);
        if (piece.hintShown || piece.solution.empty()) continue;
        const Cell* anchor = BoardCellAt(piece.solution[0]);
        if (!anchor) return {HintChoice::Kind::NotValid, h};
        // Covered exactly by one piece (the right shape in the right place, whichever piece it is).
        if (anchor->index < 0 || CoveredBy(anchor->index) != SolutionOf(h))
            return {HintChoice::Kind::Reveal, h};
    }
    return {};
}

void BoardModel::ShowHint(int i) {
    _pieces[static_cast<size_t>(i)].hintShown = true;
}

}  // namespace zellora
