#pragma once
// What the tutorial pages show, as small boards of the game's own lattice (flat-topped cells,
// columns 0.75 cells apart, odd columns half a row higher, row 0 at the bottom): the pieces on the
// board and in the tray and the move each page teaches. The tutorial popup draws from these, and
// the board model can check every one of them, so a page never shows a move the game refuses.
#include <cstdint>
#include <vector>

#include "core/board/Hex.h"

namespace zellora::TutorialPictures {

// Cells of a piece, anchor first, on the board (placed pieces) or on a grid of its own (pieces in
// the tray or held); `color` is the game's piece colour number.
struct Piece {
    std::vector<Point> cells;
    int32_t color = 0;
};

// "Drag": a board with pieces on it and one piece held over it. The held piece's shadow, its own
// shape in its own colour half seen, marks where it lands: its anchor on `drop`.
struct Drag {
    int32_t width = 0, height = 0;
    // Every board cell; those under no placed piece are free.
    std::vector<Point> board;
    std::vector<Piece> placed;
    Piece held;
    Point drop;
    // Where the held piece floats, from its drop place, in cells (x) and rows (y): near enough
    // that the game would snap it onto the shadow.
    float liftX = 0, liftY = 0;
};

// "Decoys": a Fake board with one piece placed; the tray holds the pieces that fill the rest
// and a decoy that belongs to no filling.
struct Decoys {
    int32_t width = 0, height = 0;
    std::vector<Point> board;
    std::vector<Piece> placed;
    // The pieces that fill the free cells, as the tray shows them (the game never turns pieces of
    // a Fake level).
    std::vector<Piece> fillers;
    Piece decoy;
};

// "Turn": one piece in the tray before and after a tap.
struct Turn {
    Piece before;
    // Turns of 60 degrees counter-clockwise that a tap gives, as the play controller turns.
    int32_t turnsPerTap = 1;
    // The arrow between the two is the replay icon, whose arrow runs clockwise; mirrored left to
    // right it runs counter-clockwise.
    bool arrowMirrored = true;
};

const Drag& DragPicture();
const Decoys& DecoysPicture();
const Turn& TurnPicture();

// The cells of `piece` moved rigidly so that its anchor lies on `anchor`.
std::vector<Point> MovedTo(const Piece& piece, Point anchor);
// The piece after the tap: turned about the cell it turns about in the game, as the board model
// turns it.
Piece Turned(const Turn& turn);

}  // namespace zellora::TutorialPictures
