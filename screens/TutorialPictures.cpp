/*
 * Holds the boards and pieces that the tutorial pages draw, and the two moves that place or turn a
 * piece. Each picture is built on its first request and kept as a constant, so callers share one
 * copy. MovedTo and Turned work on copies and leave the pictures as they are.
 */
#include "screens/TutorialPictures.h"

#include "core/board/BoardModel.h"

namespace zellora::TutorialPictures {

namespace {
// Goes column by column: 5 by 2 gives (0, 0), (0, 1), (1, 0) and so on up to (4, 1). A side of
// zero gives no cells.
std::vector<Point> Rectangle(int32_t width, int32_t height) {
    std::vector<Point> cells;
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y) cells.emplace_back(x, y);
    return cells;
}
}  // namespace

const Drag& DragPicture() {
    static const Drag picture = [] {
        Drag d;
        d.width = 5;
        d.height = 2;
        d.board = Rectangle(d.width, d.height);
        d.placed = {{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, 2}, {{{3, 1}, {4, 0}, {4, 1}}, 11}};
        // A triangle whose lone cell points right; on (2, 0) it fills the gap in the middle.
        d.held = {{{0, 0}, {0, 1}, {1, 0}}, 7};
        d.drop = {2, 0};
        d.liftX = 0.5f;
        d.liftY = 0.85f;
        return d;
    }();
    return picture;
}

const Decoys& DecoysPicture() {
    static const Decoys picture = [] {
        Decoys d;
        d.width = 4;
        d.height = 2;
        d.board = Rectangle(d.width, d.height);
        d.placed = {{{{0, 0}, {0, 1}, {1, 0}}, 4}};
        // The bend goes on (2, 0) to (3, 1); the pair slants down from (1, 1) to (2, 1).
        d.fillers = {{{{0, 0}, {1, 0}, {1, 1}}, 7}, {{{1, 0}, {2, 0}}, 12}};
        d.decoy = {{{0, 0}, {1, 0}, {2, 0}}, 16};
        return d;
    }();
    return picture;
}

const Turn& TurnPicture() {
    static const Turn picture{{{{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 9}, 1, true};
    return picture;
}

std::vector<Point> MovedTo(const Piece& piece, Point anchor) {
    std::vector<Point> out;
    // Adding a plain offset would bend the shape when the anchor changes between even and odd
    // columns. An empty piece never reaches front().
    for (Point cell : piece.cells) out.push_back(Hex::Translate(cell, piece.cells.front(), anchor));
    return out;
}

Piece Turned(const Turn& turn) {
    Piece out = turn.before;
    if (out.cells.empty()) return out;
    // The pivot is copied, not referenced, because the loop below overwrites the pivot's own cell
    // too.
    Point pivot = out.cells[static_cast<size_t>(BoardModel::PivotOf(out.cells))];
    for (Point& cell : out.cells) cell = Hex::Turn(cell, pivot, turn.turnsPerTap);
    return out;
}

}  // namespace zellora::TutorialPictures
