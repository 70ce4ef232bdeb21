#pragma once
// Custom boards drawn as text: rows from top to bottom, '.' a free cell, '#' a fixed cell, ' ' or
// '-' no board cell. The result is the generator's grid, [column][row] with row 0 at the bottom.
// The editor saves and copies its drawing in this form, so a board moves between the editor, a text
// editor and `zellora-levels generate --board`.
#include <string>

#include "editor/EditGenerator.h"
#include "engine/Result.h"

namespace zellora {

// Fails with a message naming the line and column of the first bad character.
eng::Result<IntGrid> ParseBoardText(const std::string& text);

// The text of a board, every row as wide as the board ('-' where it has no cell), which
// ParseBoardText reads back to the same grid.
std::string BoardText(const IntGrid& board);

}  // namespace zellora
