#pragma once
// The edit view's drawing: the 15 x 10 editor grid of background cells, with free board cells and
// fixed cells drawn on it by hand, turned into a generator board and back from a level.
#include <cstdint>
#include <vector>

#include "core/BlockObj.h"
#include "core/HexGrid.h"
#include "core/Level.h"
#include "editor/GeneratorSettings.h"
#include "engine/Component.h"

namespace zellora {

class EditGrid : public eng::Component {
public:
    // Parent of every cell object; pointer positions are taken into its local space.
    eng::Transform* board = nullptr;
    // The editor grid in board's local space, 15 x 10 cells.
    Coordinate grid{15, 10, 1.0f, 0.866f};
    std::vector<Boards> boards;
    std::vector<BlockBoard*> blockBoards;
    std::vector<BlockObj*> blocks;
    std::vector<FixBlockObj*> fixblocks;

    // Clears the drawing and lays out the background cells.
    void Init();
    // Returns the background cells to their pool; the drawing stays until the next Init.
    void Destroy();
    // Draws a free board cell; nothing outside the grid or where a cell is drawn already.
    void CreateBlock(int32_t x, int32_t y);
    // Draws a fixed cell, with the same checks.
    void CreateFixBlock(int32_t x, int32_t y);
    // Erases what is drawn on the cell.
    void DeleteCard(int32_t x, int32_t y);
    // The drawing as a generator board [column][row] from column 0 and row 0, so every cell keeps
    // its column parity: 0 free, -2 fixed, -1 elsewhere. Empty when nothing is drawn.
    IntGrid GetBoard() const;
    // Replaces the drawing by a level's board: its real pieces' cells (decoys left out) and its
    // fixed cells; cells outside the grid are dropped.
    void SetBoard(const Level& level);
    // Replaces the drawing by a generator board as GetBoard gives it; cells outside the grid are
    // dropped. The background stays as it is.
    void SetDrawing(const IntGrid& board);

    int32_t FreeCells() const { return static_cast<int32_t>(blocks.size()); }
    int32_t FixedCells() const { return static_cast<int32_t>(fixblocks.size()); }

protected:
    void OnDestroy() override;

private:
    bool Drawn(int32_t x, int32_t y) const;
    void Place(eng::Transform* cell, int32_t x, int32_t y) const;
    void ClearDrawing();
};

}  // namespace zellora
