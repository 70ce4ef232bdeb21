#include "editor/solver/HexSolver.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace zellora {

void HexSolver::ToAxial(int32_t x, int32_t y, int32_t& q, int32_t& r) {
    q = x;
    // Arithmetic shift keeps negative columns on the same lattice.
    r = y - (x >> 1);
}

void HexSolver::FromAxial(int32_t q, int32_t r, int32_t& x, int32_t& y) {
    x = q;
    y = r + (q >> 1);
}

void HexSolver::TurnAxial(int32_t& q, int32_t& r, int turns) {
    turns = ((turns % 6) + 6) % 6;
    for (int i = 0; i < turns; ++i) {
        int32_t nq = -r;
        int32_t nr = q + r;
        q = nq;
        r = nr;
    }
}

namespace {

using Offsets = std::vector<std::pair<int32_t, int32_t>>;

// The piece's cells relative to its first cell, in axial form, turned `turns` times.
Offsets TurnedOffsets(const ByteArray& cells, int32_t width, int turns) {
    Offsets out;
    int32_t q0 = 0, r0 = 0;
    HexSolver::ToAxial(cells[0] % width, cells[0] / width, q0, r0);
    for (uint8_t c : cells) {
        int32_t q = 0, r = 0;
        HexSolver::ToAxial(c % width, c / width, q, r);
        q -= q0;
        r -= r0;
        HexSolver::TurnAxial(q, r, turns);
        out.emplace_back(q, r);
    }
    return out;
}

// A shape key equal for two pieces exactly when one can be moved (and, when turns are allowed,
// turned) onto the other, so they have the same placements.
Offsets CanonicalShape(const ByteArray& cells, int32_t width, bool turns) {
    Offsets best;
    for (int t = 0; t < (turns ? 6 : 1); ++t) {
        Offsets o = TurnedOffsets(cells, width, t);
        std::sort(o.begin(), o.end());
        auto base = o.front();
        for (auto& p : o) p = {p.first - base.first, p.second - base.second};
        if (best.empty() || o < best) best = std::move(o);
    }
    return best;
}

// Dancing links over the board cells (primary columns) and the piece shapes (secondary columns
// with a multiplicity: a shape's rows leave the matrix once all its copies are used).
class Links {
public:
    Links(int cells, int types) : _cells(cells) {
        int headers = cells + types;
        _root = headers;
        int n = headers + 1;
        L.resize(n);
        R.resize(n);
        U.resize(n);
        D.resize(n);
        col.resize(n);
        row.resize(n, -1);
        size.assign(headers, 0);
        for (int i = 0; i < n; ++i) {
            U[i] = D[i] = i;
            col[i] = i;
            L[i] = R[i] = i;
        }
        // Only the cell columns are in the header ring; the search picks among them.
        int prev = _root;
        for (int c = 0; c < cells; ++c) {
            R[prev] = c;
            L[c] = prev;
            prev = c;
        }
        R[prev] = _root;
        L[_root] = prev;
    }

    void AddRow(int type, const std::vector<int>& cellIds) {
        int rowId = static_cast<int>(rowType.size());
        rowType.push_back(type);
        int first = -1;
        auto addNode = [&](int c) {
            int n = static_cast<int>(L.size());
            L.push_back(n);
            R.push_back(n);
            U.push_back(U[c]);
            D.push_back(c);
            D[U[c]] = n;
            U[c] = n;
            col.push_back(c);
            row.push_back(rowId);
            ++size[c];
            if (first < 0) {
                first = n;
            } else {
                L[n] = L[first];
                R[n] = first;
                R[L[first]] = n;
                L[first] = n;
            }
        };
        for (int c : cellIds) addNode(c);
        addNode(_cells + type);
    }

    void Cover(int c) {
        R[L[c]] = R[c];
        L[R[c]] = L[c];
        for (int i = D[c]; i != c; i = D[i]) {
            for (int j = R[i]; j != i; j = R[j]) {
                U[D[j]] = U[j];
                D[U[j]] = D[j];
                --size[col[j]];
            }
        }
    }

    void Uncover(int c) {
        for (int i = U[c]; i != c; i = U[i]) {
            for (int j = L[i]; j != i; j = L[j]) {
                ++size[col[j]];
                U[D[j]] = j;
                D[U[j]] = j;
            }
        }
        R[L[c]] = c;
        L[R[c]] = c;
    }

    void Search(std::vector<int>& remaining, SolveResult& result, int64_t limit) {
        if (R[_root] == _root) {
            // Without decoys every piece must be on the board, not just every cell covered.
            if (requireAll)
                for (int left : remaining)
                    if (left != 0) return;
            ++result.solutions;
            if (result.solutions >= limit) result.capped = true;
            return;
        }
        // The cell with the fewest placements left keeps the tree narrow.
        int best = -1;
        int bestSize = 1 << 30;
        for (int c = R[_root]; c != _root; c = R[c]) {
            if (size[c] < bestSize) {
                bestSize = size[c];
                best = c;
                if (bestSize <= 1) break;
            }
        }
        if (bestSize == 0) return;
        Cover(best);
        for (int r = D[best]; r != best && !result.capped; r = D[r]) {
            ++result.nodes;
            for (int j = R[r]; j != r; j = R[j])
                if (col[j] < _cells) Cover(col[j]);
            int type = rowType[row[r]];
            bool used = --remaining[type] == 0;
            if (used) Cover(_cells + type);
            Search(remaining, result, limit);
            if (used) Uncover(_cells + type);
            ++remaining[type];
            for (int j = L[r]; j != r; j = L[j])
                if (col[j] < _cells) Uncover(col[j]);
        }
        Uncover(best);
    }

    bool requireAll = true;

private:
    int _cells;
    int _root;
    std::vector<int> L, R, U, D, col, row, size, rowType;
};

}  // namespace

SolveResult HexSolver::Solve(const Level& level, int64_t limit) {
    SolveResult result;
    if (limit < 1) limit = 1;
    const int32_t w = level.width;
    const int32_t h = level.height;
    if (w < 1 || h < 1 || static_cast<int64_t>(w) * h > 256) {
        result.error = "board " + std::to_string(w) + " x " + std::to_string(h) + " is not 1 to 256 cells";
        return result;
    }
    const int32_t cellCount = w * h;
    int32_t solutionCount = level.SolutionCount();
    if (solutionCount < 0 || solutionCount > static_cast<int32_t>(level.blocks.size())) {
        result.error = "fakeCount " + std::to_string(level.fakeCount) + " does not fit " +
                       std::to_string(level.blocks.size()) + " pieces";
        return result;
    }
    for (size_t i = 0; i < level.blocks.size(); ++i) {
        if (level.blocks[i].empty()) {
            result.error = "piece " + std::to_string(i) + " has no cells";
            return result;
        }
        for (uint8_t c : level.blocks[i]) {
            if (c >= cellCount) {
                result.error = "piece " + std::to_string(i) + " has cell " + std::to_string(c) +
                               " outside the board";
                return result;
            }
        }
    }

    // The board is what the solution pieces cover; fixed cells are never part of it.
    std::vector<int> cellId(cellCount, -1);
    int cells = 0;
    for (int32_t i = 0; i < solutionCount; ++i)
        for (uint8_t c : level.blocks[i])
            if (cellId[c] < 0) cellId[c] = cells++;

    std::map<Offsets, int> typeOf;
    std::vector<int> pieceType(level.blocks.size());
    std::vector<int> copies;
    for (size_t i = 0; i < level.blocks.size(); ++i) {
        auto key = CanonicalShape(level.blocks[i], w, level.isRotate);
        auto it = typeOf.find(key);
        if (it == typeOf.end()) {
            it = typeOf.emplace(std::move(key), static_cast<int>(copies.size())).first;
            copies.push_back(0);
        }
        pieceType[i] = it->second;
        ++copies[it->second];
    }

    Links links(cells, static_cast<int>(copies.size()));
    std::vector<bool> typeDone(copies.size(), false);
    for (size_t i = 0; i < level.blocks.size(); ++i) {
        int type = pieceType[i];
        if (typeDone[type]) continue;
        typeDone[type] = true;
        std::set<std::vector<int>> seen;
        for (int t = 0; t < (level.isRotate ? 6 : 1); ++t) {
            Offsets o = TurnedOffsets(level.blocks[i], w, t);
            for (int32_t target = 0; target < cellCount; ++target) {
                if (cellId[target] < 0) continue;
                int32_t tq = 0, tr = 0;
                ToAxial(target % w, target / w, tq, tr);
                std::vector<int> ids;
                bool fits = true;
                for (auto [dq, dr] : o) {
                    int32_t x = 0, y = 0;
                    FromAxial(tq + dq, tr + dr, x, y);
                    if (x < 0 || x >= w || y < 0 || y >= h || cellId[x + y * w] < 0) {
                        fits = false;
                        break;
                    }
                    ids.push_back(cellId[x + y * w]);
                }
                if (!fits) continue;
                std::sort(ids.begin(), ids.end());
                if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) continue;
                if (seen.insert(ids).second) links.AddRow(type, ids);
            }
        }
    }

    links.requireAll = !level.isFake;
    std::vector<int> remaining = copies;
    links.Search(remaining, result, limit);
    return result;
}

}  // namespace zellora
