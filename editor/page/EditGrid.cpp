/*
 * Keeps the hand-drawn board of the edit view as pooled objects: a layer of background cells and,
 * over it, the free and fixed cells the designer draws. CreateBlock, CreateFixBlock and DeleteCard
 * change the two drawn lists, GetBoard reads them out as a number grid, and SetDrawing turns such
 * a grid back into cells. The lists are the whole state of the drawing, so a cell enters and
 * leaves them together with its pooled object.
 */
#include "editor/page/EditGrid.h"

#include <algorithm>

#include "ui/PoolManager.h"

namespace zellora {

void EditGrid::Place(eng::Transform* cell, int32_t x, int32_t y) const {
    cell->SetLocalPosition(grid.PuzzleToWorld(x, y));
    float s = grid.sizeX;
    cell->SetLocalScale({s, s, 1});
}

// Looks through both lists, so a free cell also blocks a fixed one on the same spot; to change the
// kind, the cell is erased first.
bool EditGrid::Drawn(int32_t x, int32_t y) const {
    auto at = [x, y](const auto* cell) { return cell->block && cell->block->x == x && cell->block->y == y; };
    return std::any_of(blocks.begin(), blocks.end(), at) || std::any_of(fixblocks.begin(), fixblocks.end(), at);
}

void EditGrid::Init() {
    // Both layers go back to their pools first, or a second Init would stack new cells on the old
    // ones.
    Destroy();
    ClearDrawing();
    for (int32_t x = 0; x < grid.width; ++x) {
        for (int32_t y = 0; y < grid.height; ++y) {
            BlockBoard* cell = Pool::Get<BlockBoard>("BlockBoard", board);
            if (!cell) continue;
            Place(cell->GetTransform(), x, y);
            cell->setIndex = -1;
            blockBoards.push_back(cell);
            boards.emplace_back(Point(x, y), cell->GetTransform()->LocalPosition(), -1);
        }
    }
}

void EditGrid::Destroy() {
    for (BlockBoard* cell : blockBoards) Pool::Return(cell);
    blockBoards.clear();
    boards.clear();
}

void EditGrid::ClearDrawing() {
    for (BlockObj* cell : blocks) Pool::Return(cell);
    for (FixBlockObj* cell : fixblocks) Pool::Return(cell);
    blocks.clear();
    fixblocks.clear();
}

void EditGrid::OnDestroy() {
    // Pooled objects outlive the grid; at scene teardown the pools go with it.
    blockBoards.clear();
    blocks.clear();
    fixblocks.clear();
}

void EditGrid::CreateBlock(int32_t x, int32_t y) {
    if (!grid.Contains(Point(x, y)) || Drawn(x, y)) return;
    BlockObj* cell = Pool::Get<BlockObj>("BlockObj", board);
    if (!cell) return;
    Place(cell->GetTransform(), x, y);
    // The block is set before the cell enters the list, because GetBoard reads cell->block without
    // a null check.
    cell->SetData(nullptr, std::make_shared<const Block>(x, y), 1, BlockRootType::Edit);
    blocks.push_back(cell);
}

void EditGrid::CreateFixBlock(int32_t x, int32_t y) {
    if (!grid.Contains(Point(x, y)) || Drawn(x, y)) return;
    FixBlockObj* cell = Pool::Get<FixBlockObj>("FixBlockObj", board);
    if (!cell) return;
    Place(cell->GetTransform(), x, y);
    cell->SetData(std::make_shared<const Block>(x, y));
    fixblocks.push_back(cell);
}

void EditGrid::DeleteCard(int32_t x, int32_t y) {
    if (!grid.Contains(Point(x, y))) return;
    auto erase = [x, y](auto& list) {
        for (auto it = list.begin(); it != list.end();) {
            if ((*it)->block && (*it)->block->x == x && (*it)->block->y == y) {
                Pool::Return(*it);
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    };
    erase(blocks);
    erase(fixblocks);
}

IntGrid EditGrid::GetBoard() const {
    // Nothing drawn gives no board at all: the generator refuses it with a message of its own.
    if (blocks.empty() && fixblocks.empty()) return {};
    // The size reaches from 0,0 to the furthest drawn cell: a free cell at 2,1 and a fixed one at
    // 4,0 give 5 columns of 2 rows, with 0 at [2][1] and -2 at [4][0].
    int32_t w = 0, h = 0;
    for (const BlockObj* cell : blocks) {
        w = std::max(w, cell->block->x + 1);
        h = std::max(h, cell->block->y + 1);
    }
    for (const FixBlockObj* cell : fixblocks) {
        w = std::max(w, cell->block->x + 1);
        h = std::max(h, cell->block->y + 1);
    }
    IntGrid grid(static_cast<size_t>(w), std::vector<int32_t>(static_cast<size_t>(h), -1));
    for (const BlockObj* cell : blocks) grid[cell->block->x][cell->block->y] = 0;
    for (const FixBlockObj* cell : fixblocks) grid[cell->block->x][cell->block->y] = -2;
    return grid;
}

void EditGrid::SetDrawing(const IntGrid& board) {
    ClearDrawing();
    for (size_t x = 0; x < board.size(); ++x)
        for (size_t y = 0; y < board[x].size(); ++y) {
            auto cx = static_cast<int32_t>(x), cy = static_cast<int32_t>(y);
            if (board[x][y] == 0) CreateBlock(cx, cy);
            if (board[x][y] == -2) CreateFixBlock(cx, cy);
        }
}

void EditGrid::SetBoard(const Level& level) {
    Init();
    // The width divides the cell indices below, so it must be above 0; such a level leaves an
    // empty drawing.
    if (level.width <= 0) return;
    size_t real = level.blocks.size();
    // Decoys stand at the end of the pieces: 7 pieces with a fakeCount of 2 leave the first 5. The
    // min keeps the unsigned count from wrapping when fakeCount exceeds the pieces.
    if (level.isFake && level.fakeCount > 0)
        real -= std::min(real, static_cast<size_t>(level.fakeCount));
    // A cell index counts along the rows: with a width of 9, index 22 is column 4, row 2.
    for (size_t p = 0; p < real; ++p)
        for (uint8_t i : level.blocks[p]) CreateBlock(i % level.width, i / level.width);
    for (uint8_t i : level.fixblocks) CreateFixBlock(i % level.width, i / level.width);
}

}  // namespace zellora
