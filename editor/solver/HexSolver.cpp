#include "editor/solver/HexSolver.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "core/board/BoardModel.h"

namespace zellora {

namespace {

using Offsets = std::vector<std::pair<int32_t, int32_t>>;

// The piece's cells relative to its first cell, in axial form, turned `turns` times.
Offsets TurnedOffsets(const std::vector<Point>& cells, int turns) {
    Offsets out;
    Hex::Axial first = Hex::ToAxial(cells[0]);
    for (Point c : cells) {
        Hex::Axial a = Hex::ToAxial(c);
        Hex::Axial d = Hex::TurnAxial({a.q - first.q, a.r - first.r}, turns);
        out.emplace_back(d.q, d.r);
    }
    return out;
}

// A shape key equal for two pieces exactly when one can be moved (and, when turns are allowed,
// turned) onto the other, so they have the same placements.
Offsets CanonicalShape(const std::vector<Point>& cells, bool turns) {
    Offsets best;
    for (int t = 0; t < (turns ? 6 : 1); ++t) {
        Offsets o = TurnedOffsets(cells, t);
        std::sort(o.begin(), o.end());
        auto base = o.front();
        for (auto& p : o) p = {p.first - base.first, p.second - base.second};
        if (best.empty() || o < best) best = std::move(o);
    }
    return best;
}

// Boards of up to 256 cells as bit sets of W words.
template <int W>
struct Mask {
    uint64_t w[W] = {};
    void Set(int i) { w[i >> 6] |= uint64_t{1} << (i & 63); }
    bool Disjoint(const Mask& o) const {
        for (int i = 0; i < W; ++i)
            if (w[i] & o.w[i]) return false;
        return true;
    }
    void Add(const Mask& o) {
        for (int i = 0; i < W; ++i) w[i] |= o.w[i];
    }
    void Remove(const Mask& o) {
        for (int i = 0; i < W; ++i) w[i] &= ~o.w[i];
    }
    // The lowest clear bit below `cells`, or -1 when every cell is set.
    int FirstFree(int cells) const {
        for (int i = 0; i < W; ++i) {
            uint64_t free = ~w[i];
            if (free) {
                int bit = i * 64 + __builtin_ctzll(free);
                return bit < cells ? bit : -1;
            }
        }
        return -1;
    }
};

// Fills the lowest free cell first: in a good cell order it is always the most boxed-in one, and
// each placement is listed under its own lowest cell, so no tiling is found twice.
template <int W>
class Search {
public:
    Search(int cells, std::vector<int> copies, bool requireAll, int64_t limit, int64_t budget,
           SolveResult& result)
        : _cells(cells),
          _remaining(std::move(copies)),
          _requireAll(requireAll),
          _limit(limit),
          _budget(budget),
          _result(result),
          _pending(cells) {
        // Bits past the board count as filled.
        for (int i = cells; i < W * 64; ++i) _filled.Set(i);
    }

    void Add(int type, const std::vector<int>& ids) {
        Mask<W> mask;
        for (int id : ids) mask.Set(id);
        _pending[ids.front()].push_back({type, mask});
    }

    void Run() {
        // One flat run of placements per cell keeps the inner loop in one block of memory.
        _start.assign(_cells + 1, 0);
        for (int c = 0; c < _cells; ++c) {
            auto& list = _pending[c];
            std::stable_sort(list.begin(), list.end(),
                             [](const Entry& a, const Entry& b) { return a.type < b.type; });
            _start[c] = static_cast<int>(_entries.size());
            _entries.insert(_entries.end(), list.begin(), list.end());
        }
        _start[_cells] = static_cast<int>(_entries.size());
        _pending.clear();
        _buckets.resize(_cells);
        Step();
        _result.solutions = _solutions;
        _result.nodes = _nodes;
        _result.capped = _capped;
        _result.undecided = _outOfBudget;
    }

private:
    struct Entry {
        int type;
        Mask<W> mask;
    };

    // For one cell and each fill pattern of the cells just after it, the placements that pattern
    // leaves room for: most placements fail on those cells, and now are never looked at. Built on
    // the first visit, since small searches touch few cells.
    struct Buckets {
        std::vector<uint32_t> start;
        std::vector<uint32_t> items;
    };

    void Build(int cell, Buckets& b) {
        b.start.resize(kPatterns + 1);
        for (uint32_t pattern = 0; pattern < kPatterns; ++pattern) {
            b.start[pattern] = static_cast<uint32_t>(b.items.size());
            for (int i = _start[cell]; i < _start[cell + 1]; ++i)
                if ((Window(_entries[i].mask, cell + 1) & pattern) == 0)
                    b.items.push_back(static_cast<uint32_t>(i));
        }
        b.start[kPatterns] = static_cast<uint32_t>(b.items.size());
    }

    static constexpr int kWindow = 8;
    static constexpr uint32_t kPatterns = 1u << kWindow;

    // Bits [start, start + kWindow) of a mask; bits past the last word read as filled.
    static uint32_t Window(const Mask<W>& m, int start) {
        int word = start >> 6, off = start & 63;
        if (word >= W) return kPatterns - 1;
        uint64_t v = m.w[word] >> off;
        if (off > 64 - kWindow) v |= word + 1 < W ? m.w[word + 1] << (64 - off) : ~uint64_t{0} << (64 - off);
        return static_cast<uint32_t>(v) & (kPatterns - 1);
    }

    void Step() {
        int cell = _filled.FirstFree(_cells);
        if (cell < 0) {
            // Without decoys every piece must be on the board, not just every cell covered.
            if (_requireAll)
                for (int left : _remaining)
                    if (left != 0) return;
            if (++_solutions >= _limit) _capped = true;
            return;
        }
        Buckets& b = _buckets[cell];
        if (b.start.empty()) Build(cell, b);
        uint32_t pattern = Window(_filled, cell + 1);
        const uint32_t* end = b.items.data() + b.start[pattern + 1];
        for (const uint32_t* it = b.items.data() + b.start[pattern]; it != end; ++it) {
            const Entry* e = &_entries[*it];
            if (_remaining[e->type] == 0 || !e->mask.Disjoint(_filled)) continue;
            if (_nodes >= _budget) {
                _outOfBudget = true;
                return;
            }
            ++_nodes;
            --_remaining[e->type];
            _filled.Add(e->mask);
            Step();
            _filled.Remove(e->mask);
            ++_remaining[e->type];
            if (_capped || _outOfBudget) return;
        }
    }

    int _cells;
    std::vector<int> _remaining;
    bool _requireAll;
    int64_t _limit;
    int64_t _budget;
    SolveResult& _result;
    std::vector<std::vector<Entry>> _pending;
    std::vector<Entry> _entries;
    std::vector<int> _start;
    std::vector<Buckets> _buckets;
    Mask<W> _filled;
    int64_t _solutions = 0;
    int64_t _nodes = 0;
    bool _capped = false;
    bool _outOfBudget = false;
};

struct PlacementList {
    int type;
    std::vector<int> ids;
};

struct SearchInput {
    int cells = 0;
    std::vector<int> copies;
    std::vector<PlacementList> placements;
    bool requireAll = true;
};

template <int W>
void RunSearch(const SearchInput& in, int64_t limit, int64_t budget, SolveResult& result) {
    Search<W> search(in.cells, in.copies, in.requireAll, limit, budget, result);
    const auto& placements = in.placements;
    for (const auto& p : placements) search.Add(p.type, p.ids);
    search.Run();
}

}  // namespace

eng::Result<PlacementSet> HexSolver::Placements(const Level& level) {
    PlacementSet out;
    const int32_t w = level.width;
    const int32_t h = level.height;
    if (w < 1 || h < 1 || static_cast<int64_t>(w) * h > 256)
        return eng::Fail("board " + std::to_string(w) + " x " + std::to_string(h) + " is not 1 to 256 cells");
    const int32_t cellCount = w * h;
    int32_t solutionCount = level.SolutionCount();
    if (solutionCount < 0 || solutionCount > static_cast<int32_t>(level.blocks.size()))
        return eng::Fail("fakeCount " + std::to_string(level.fakeCount) + " does not fit " +
                         std::to_string(level.blocks.size()) + " pieces");
    for (size_t i = 0; i < level.blocks.size(); ++i) {
        if (level.blocks[i].empty()) return eng::Fail("piece " + std::to_string(i) + " has no cells");
        for (uint8_t c : level.blocks[i]) {
            if (c >= cellCount)
                return eng::Fail("piece " + std::to_string(i) + " has cell " + std::to_string(c) +
                                 " outside the board");
        }
    }

    BoardModel model;
    model.Load(level);
    const GridShape& board = model.Board();
    out.onBoard.assign(cellCount, false);
    for (const BoardModel::Cell& c : model.BoardCells()) out.onBoard[board.PuzzleToIndex(c.point)] = true;

    std::map<Offsets, int> typeOf;
    out.pieceType.resize(level.blocks.size());
    for (int i = 0; i < model.PieceCount(); ++i) {
        auto key = CanonicalShape(model.PieceAt(i).solution, level.isRotate);
        auto it = typeOf.find(key);
        if (it == typeOf.end()) {
            it = typeOf.emplace(std::move(key), static_cast<int>(out.copies.size())).first;
            out.copies.push_back(0);
        }
        out.pieceType[i] = it->second;
        ++out.copies[it->second];
    }

    std::vector<bool> typeDone(out.copies.size(), false);
    for (int i = 0; i < model.PieceCount(); ++i) {
        int type = out.pieceType[i];
        if (typeDone[type]) continue;
        typeDone[type] = true;
        std::set<std::vector<int>> seen;
        for (int t = 0; t < (level.isRotate ? 6 : 1); ++t) {
            Offsets o = TurnedOffsets(model.PieceAt(i).solution, t);
            for (int32_t target = 0; target < cellCount; ++target) {
                if (!out.onBoard[target]) continue;
                Hex::Axial at = Hex::ToAxial(board.IndexToPuzzle(target));
                std::vector<int> cells;
                bool fits = true;
                for (auto [dq, dr] : o) {
                    Point p = Hex::FromAxial({at.q + dq, at.r + dr});
                    if (!board.Contains(p) || !out.onBoard[board.PuzzleToIndex(p)]) {
                        fits = false;
                        break;
                    }
                    cells.push_back(board.PuzzleToIndex(p));
                }
                if (!fits) continue;
                std::sort(cells.begin(), cells.end());
                if (std::adjacent_find(cells.begin(), cells.end()) != cells.end()) continue;
                if (seen.insert(cells).second) out.placements.push_back({type, std::move(cells)});
            }
        }
    }
    return out;
}

SolveResult HexSolver::Solve(const Level& level, int64_t limit, int64_t budget) {
    SolveResult result;
    if (limit < 1) limit = 1;
    eng::Result<PlacementSet> shapes = Placements(level);
    if (!shapes) {
        result.error = shapes.Error();
        return result;
    }
    const PlacementSet& set = *shapes;
    const int32_t w = level.width;
    const int32_t h = level.height;
    // Cells are numbered across the short side first, so the lowest free cell stays in a corner of
    // the unfilled part.
    std::vector<int> cellId(w * h, -1);
    int cells = 0;
    bool columnsFirst = w >= h;
    for (int32_t outer = 0; outer < (columnsFirst ? w : h); ++outer) {
        for (int32_t inner = 0; inner < (columnsFirst ? h : w); ++inner) {
            int32_t x = columnsFirst ? outer : inner;
            int32_t y = columnsFirst ? inner : outer;
            if (set.onBoard[x + y * w]) cellId[x + y * w] = cells++;
        }
    }
    std::vector<PlacementList> placements;
    placements.reserve(set.placements.size());
    for (const auto& p : set.placements) {
        std::vector<int> ids;
        for (int c : p.cells) ids.push_back(cellId[c]);
        std::sort(ids.begin(), ids.end());
        placements.push_back({p.type, std::move(ids)});
    }

    SearchInput in;
    in.cells = cells;
    in.copies = set.copies;
    in.placements = std::move(placements);
    in.requireAll = !level.isFake;
    if (cells <= 64)
        RunSearch<1>(in, limit, budget, result);
    else if (cells <= 128)
        RunSearch<2>(in, limit, budget, result);
    else if (cells <= 192)
        RunSearch<3>(in, limit, budget, result);
    else
        RunSearch<4>(in, limit, budget, result);
    return result;
}

}  // namespace zellora
