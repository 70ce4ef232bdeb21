#pragma once
// The game's sprites, drawn by code at start-up into one atlas: piece cells in 18 colours, board
// cells, buttons, marks, icons and popup panels.
#include <string>
#include <vector>

#include "engine/media/Atlas.h"
#include "engine/media/Image.h"

namespace art {

inline constexpr int PieceColorCount = 18;
// Size of every hex cell sprite: a flat-topped hexagon touching all four sides of the image.
inline constexpr int HexSpriteWidth = 96;
inline constexpr int HexSpriteHeight = 84;

// The face colour of a piece colour number; out-of-range numbers give a neutral grey.
media::Color PieceColor(int colorNumber);
// "block_0" ... "block_17".
std::string BlockSpriteName(int colorNumber);
// "block_0_mark" ...: the same cell with its colour's distinct mark, for colour-blind play.
std::string MarkedBlockSpriteName(int colorNumber);
// Every name BuildGameAtlas() provides.
const std::vector<std::string>& GameSpriteNames();
media::Atlas BuildGameAtlas();
// The game's icon, `size` pixels square, drawn at that size.
media::Image AppIcon(int size);

}  // namespace art
