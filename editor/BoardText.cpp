/*
 * Converts between drawn rows and the grid in both directions. The text runs from the top row down
 * while grid row 0 is the bottom one, so both functions flip the line number; 0, -2 and -1 in the
 * grid stand for '.', '#' and '-'.
 */
#include "editor/BoardText.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace zellora {

eng::Result<IntGrid> ParseBoardText(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        rows.push_back(line);
    }
    // Blank lines at the end are not rows; a line of '-' is one, so a board whose bottom rows are
    // empty keeps them as the editor's drawing has them.
    while (!rows.empty() && rows.back().find_first_not_of(' ') == std::string::npos) rows.pop_back();
    size_t width = 0;
    for (const auto& r : rows) width = std::max(width, r.size());
    if (rows.empty() || width == 0) return eng::Fail("the board has no rows");
    const size_t height = rows.size();
    // 256 cells is the most that byte-sized cell indices, 0 to 255, can address.
    if (width * height > 256)
        return eng::Fail("the board is " + std::to_string(width) + " x " + std::to_string(height) +
                         ", more than 256 cells");
    // Starts with no cells, so rows shorter than the widest are filled out, and '-' or a space
    // needs no step below.
    IntGrid out(width, std::vector<int32_t>(height, -1));
    for (size_t line = 0; line < height; ++line) {
        size_t y = height - 1 - line;
        for (size_t x = 0; x < rows[line].size(); ++x) {
            char c = rows[line][x];
            if (c == '.') {
                out[x][y] = 0;
            } else if (c == '#') {
                out[x][y] = -2;
            } else if (c != ' ' && c != '-') {
                return eng::Fail("line " + std::to_string(line + 1) + ", column " + std::to_string(x + 1) +
                                 ": '" + std::string(1, c) + "' is not '.', '#', '-' or a space");
            }
        }
    }
    return out;
}

std::string BoardText(const IntGrid& board) {
    size_t height = 0;
    for (const auto& column : board) height = std::max(height, column.size());
    std::string text;
    for (size_t line = 0; line < height; ++line) {
        size_t y = height - 1 - line;
        for (const auto& column : board) {
            // A column shorter than the tallest has no cell above its end.
            int32_t v = y < column.size() ? column[y] : -1;
            text += v == 0 ? '.' : v == -2 ? '#' : '-';
        }
        text += '\n';
    }
    return text;
}

}  // namespace zellora
