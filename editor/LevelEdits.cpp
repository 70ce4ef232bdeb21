/*
 * Makes hand edits to one puzzle level, or says why an edit is refused. The edits share one path:
 * check that the level's lists agree, check the piece, cell or slot asked for, then change a copy
 * and return it, so the caller's level stays as it was. A piece is known by its position in
 * `blocks`, the decoys standing behind the real pieces, and `index` lists those positions in tray
 * order. Adding or removing a piece therefore goes through InsertPiece and RemovePiece, which
 * renumber the tray.
 */
#include "editor/LevelEdits.h"

#include <algorithm>
#include <string>

namespace zellora {

namespace LevelEdits {

namespace {

// Cells are numbered row by row: on a board 5 wide, cell 13 is column 13 % 5 = 3, row 13 / 5 = 2.
// The edits run CheckEditable first, which refuses a width of 0 before it can divide here.
Point CellPoint(const Level& level, uint8_t cell) {
    return Point(cell % level.width, cell / level.width);
}

bool Touches(const Level& level, const ByteArray& piece, Point cell) {
    return std::any_of(piece.begin(), piece.end(),
                       [&](uint8_t c) { return Hex::AreNeighbours(CellPoint(level, c), cell); });
}

void RemoveCell(ByteArray& piece, uint8_t cell) {
    piece.erase(std::remove(piece.begin(), piece.end(), cell), piece.end());
}

// Real pieces are 0 to SolutionCount() - 1 and decoys follow, so where a piece stands decides its
// kind; the edits below must keep that order.
bool IsDecoy(const Level& level, int32_t piece) {
    return piece >= level.SolutionCount();
}

eng::Status CheckPiece(const Level& level, int32_t piece) {
    auto n = static_cast<int32_t>(level.blocks.size());
    if (piece < 0 || piece >= n)
        return eng::Fail("no piece " + std::to_string(piece) + " (the level has pieces 0 to " + std::to_string(n - 1) +
                         ")");
    return {};
}

eng::Result<uint8_t> CellIndex(const Level& level, Point cell) {
    // Column and row are tested apart because the sum alone cannot tell: on a board 5 wide, column
    // 5 of row 0 would give 5, which is column 0 of row 1.
    if (cell.x < 0 || cell.y < 0 || cell.x >= level.width || cell.y >= level.height)
        return eng::Fail("cell " + std::to_string(cell.x) + " " + std::to_string(cell.y) + " is outside the " +
                         std::to_string(level.width) + " x " + std::to_string(level.height) + " board");
    return static_cast<uint8_t>(cell.x + cell.y * level.width);
}

// The tray order and turns follow the pieces: a piece taken out leaves its slot, the others keep
// theirs; a new piece gets a slot at the end of the tray, unturned.
void RemovePiece(Level& level, int32_t piece) {
    // Expects a valid piece. Removing piece 1 when `index` is 2 0 3 1 drops the last slot and
    // leaves 2 0 3; the numbers above 1 then step down to 1 0 2, matching the shortened `blocks`.
    level.blocks.erase(level.blocks.begin() + piece);
    for (size_t k = 0; k < level.index.size(); ++k) {
        if (level.index[k] != piece) continue;
        level.index.erase(level.index.begin() + static_cast<std::ptrdiff_t>(k));
        if (k < level.rotateIndex.size()) level.rotateIndex.erase(level.rotateIndex.begin() + static_cast<std::ptrdiff_t>(k));
        break;
    }
    for (uint8_t& v : level.index)
        if (v > piece) --v;
}

void InsertPiece(Level& level, int32_t at, ByteArray cells) {
    level.blocks.insert(level.blocks.begin() + at, std::move(cells));
    // The numbers from `at` on move up before the new slot is added, or the new slot would be
    // shifted too: 1 0 2 with a piece put in at 2 becomes 1 0 3, then 1 0 3 2.
    for (uint8_t& v : level.index)
        if (v >= at) ++v;
    level.index.push_back(static_cast<uint8_t>(at));
    if (level.isRotate) level.rotateIndex.push_back(0);
}

// A level whose lists do not match its pieces cannot be edited safely.
eng::Status CheckEditable(const Level& level) {
    size_t n = level.blocks.size();
    // Turns are counted only for a Rotate level. Another level may hold a list of any length,
    // which is why RemovePiece tests the length before erasing a turn.
    if (level.width <= 0 || level.height <= 0 || level.index.size() != n ||
        (level.isRotate && level.rotateIndex.size() != n) || level.SolutionCount() < 0)
        return eng::Fail("the level's data does not hold together; it cannot be edited by hand");
    return {};
}

}  // namespace

int32_t PieceAt(const Level& level, Point cell) {
    eng::Result<uint8_t> index = CellIndex(level, cell);
    if (!index) return -1;
    // Should two pieces hold the same cell, the lower-numbered one is returned.
    for (size_t p = 0; p < level.blocks.size(); ++p)
        if (std::find(level.blocks[p].begin(), level.blocks[p].end(), *index) != level.blocks[p].end())
            return static_cast<int32_t>(p);
    return -1;
}

eng::Result<Level> MoveCell(const Level& level, Point cell, int32_t piece) {
    if (eng::Status ok = CheckEditable(level); !ok) return ok.Failed();
    if (eng::Status ok = CheckPiece(level, piece); !ok) return ok.Failed();
    eng::Result<uint8_t> index = CellIndex(level, cell);
    if (!index) return index.Failed();
    int32_t from = PieceAt(level, cell);
    if (from < 0) return eng::Fail("no piece covers cell " + std::to_string(cell.x) + " " + std::to_string(cell.y));
    if (from == piece) return eng::Fail("the cell is piece " + std::to_string(piece) + "'s already");
    if (IsDecoy(level, from) != IsDecoy(level, piece))
        return eng::Fail("a cell moves between two real pieces or two decoys, not from one kind to the other");
    // Taking the only cell would leave an empty piece in the list. As no piece comes or goes in
    // this edit, the tray needs no renumbering.
    if (level.blocks[from].size() == 1)
        return eng::Fail("piece " + std::to_string(from) + " has no other cell; merge it instead");
    if (!Touches(level, level.blocks[piece], cell))
        return eng::Fail("piece " + std::to_string(piece) + " does not touch cell " + std::to_string(cell.x) + " " +
                         std::to_string(cell.y));
    Level out = level;
    RemoveCell(out.blocks[from], *index);
    out.blocks[piece].push_back(*index);
    return out;
}

eng::Result<Level> SplitAt(const Level& level, Point cell) {
    if (eng::Status ok = CheckEditable(level); !ok) return ok.Failed();
    eng::Result<uint8_t> index = CellIndex(level, cell);
    if (!index) return index.Failed();
    int32_t from = PieceAt(level, cell);
    if (from < 0) return eng::Fail("no piece covers cell " + std::to_string(cell.x) + " " + std::to_string(cell.y));
    if (level.blocks[from].size() == 1)
        return eng::Fail("piece " + std::to_string(from) + " is one cell; it cannot be split");
    Level out = level;
    RemoveCell(out.blocks[from], *index);
    // A decoy's part stays a decoy; a real piece's part goes with the real pieces.
    int32_t at = IsDecoy(level, from) ? static_cast<int32_t>(out.blocks.size()) : out.SolutionCount();
    // The new decoy is counted here; a split real piece leaves the count alone and is put in at
    // the first decoy's position. With real pieces 0 to 2 and decoys 3 and 4, the new one becomes
    // 3 and the decoys 4 and 5.
    if (IsDecoy(level, from)) ++out.fakeCount;
    InsertPiece(out, at, {*index});
    return out;
}

eng::Result<Level> Merge(const Level& level, int32_t into, int32_t from) {
    if (eng::Status ok = CheckEditable(level); !ok) return ok.Failed();
    if (eng::Status ok = CheckPiece(level, into); !ok) return ok.Failed();
    if (eng::Status ok = CheckPiece(level, from); !ok) return ok.Failed();
    if (into == from) return eng::Fail("a piece cannot merge with itself");
    if (IsDecoy(level, into) != IsDecoy(level, from))
        return eng::Fail("a real piece and a decoy cannot merge");
    const ByteArray& other = level.blocks[from];
    if (!std::any_of(other.begin(), other.end(),
                     [&](uint8_t c) { return Touches(level, level.blocks[into], CellPoint(level, c)); }))
        return eng::Fail("pieces " + std::to_string(into) + " and " + std::to_string(from) + " do not touch");
    Level out = level;
    // The cells are joined before the removal, while `into` still points at the right piece: with
    // `into` 3 and `from` 1, RemovePiece moves it to 2. `other` belongs to the untouched input, so
    // it stays valid throughout.
    out.blocks[into].insert(out.blocks[into].end(), other.begin(), other.end());
    if (IsDecoy(level, from)) --out.fakeCount;
    RemovePiece(out, from);
    return out;
}

eng::Result<Level> TurnStart(const Level& level, int32_t slot) {
    if (eng::Status ok = CheckEditable(level); !ok) return ok.Failed();
    if (!level.isRotate) return eng::Fail("only a Rotate level has start turns");
    if (slot < 0 || slot >= static_cast<int32_t>(level.rotateIndex.size()))
        return eng::Fail("no tray slot " + std::to_string(slot));
    Level out = level;
    // Turns run from 0 to 5 and wrap: 4 becomes 5, 5 becomes 0.
    out.rotateIndex[slot] = static_cast<uint8_t>((out.rotateIndex[slot] + 1) % 6);
    return out;
}

eng::Result<Level> ToggleDecoy(const Level& level, int32_t piece) {
    if (eng::Status ok = CheckEditable(level); !ok) return ok.Failed();
    if (eng::Status ok = CheckPiece(level, piece); !ok) return ok.Failed();
    Level out = level;
    bool decoy = IsDecoy(level, piece);
    if (!decoy && level.SolutionCount() == 1) return eng::Fail("the level's only real piece cannot be a decoy");
    // Changing kind means changing position in `blocks`, so the piece is taken out and put back;
    // its cells and its turn have to be kept before RemovePiece erases both.
    ByteArray cells = out.blocks[piece];
    // Its slot and turn go with it.
    uint8_t turn = 0;
    for (size_t k = 0; k < out.index.size(); ++k)
        if (out.index[k] == piece && k < out.rotateIndex.size()) turn = out.rotateIndex[k];
    RemovePiece(out, piece);
    out.fakeCount += decoy ? -1 : 1;
    out.isFake = out.fakeCount > 0;
    InsertPiece(out, decoy ? out.SolutionCount() : static_cast<int32_t>(out.blocks.size()), cells);
    // InsertPiece has just added an unturned slot at the end of the tray, so the kept turn belongs
    // in the last entry.
    if (out.isRotate) out.rotateIndex.back() = turn;
    return out;
}

}  // namespace LevelEdits

}  // namespace zellora
