#pragma once
// Custom boards drawn as text: rows from top to bottom, '.' a free cell, '#' a fixed cell, ' ' or
// '-' no board cell. The result is the generator's grid, [column][row] with row 0 at the bottom.
#include <string>

#include "editor/EditGenerator.h"
#include "engine/Result.h"

namespace zellora {

// Fails with a message naming the line and column of the first bad character.
eng::Result<IntGrid> ParseBoardText(const std::string& text);

}  // namespace zellora
