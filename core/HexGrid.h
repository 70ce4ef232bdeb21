#pragma once
// The hex grids placed in the scene (board, tray, editor) and the cell records and addresses the
// piece objects carry. The lattice itself (addresses, neighbours, moves, turns) is core/board/Hex.h.
#include <cstdint>
#include <vector>

#include "core/Vector3.h"
#include "core/board/Hex.h"

namespace zellora {

struct PointEx {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    PointEx() = default;
    PointEx(int32_t X, int32_t Y, int32_t Z) : x(X), y(Y), z(Z) {}
};

// One cell of a piece or a fixed cell; never changed after construction.
class Block {
public:
    Block(int32_t X, int32_t Y) : x(X), y(Y) {}
    const int32_t x;
    const int32_t y;
};

// One board or tray cell record; `index` is the occupying piece or -1 when free.
class Boards {
public:
    Boards(Point _point, Vector3 _position, int32_t _index)
        : point(_point), index(_index), position(_position) {}
    Point point;
    int32_t index = -1;
    Vector3 position;
};

// A grid placed in the scene: its cells' centres as 3D points of its parent's local space.
class Coordinate : public GridShape {
public:
    using GridShape::GridShape;

    Vector3 PuzzleToWorld(int32_t x, int32_t y) const {
        Hex::Centre c = CentreOf(x, y);
        return Vector3{c.x, c.y, 0.0f};
    }
    Vector3 PuzzleToWorld(Point point) const { return PuzzleToWorld(point.x, point.y); }
    // The z component is ignored.
    Point WorldToPuzzle(Vector3 position) const { return NearestCell(position.x, position.y); }
};

// The board and tray grids of one play area. Its PlayUICtrl owns them and sizes them to the screen
// at each level load; the play controller, the page and the script steps read them from there, so
// two play areas (or two scenes) never share a grid.
struct PlayGrids {
    // The board's cells are sized as if it had at least this many columns and rows.
    static constexpr int32_t boardMaxX = 9;
    static constexpr int32_t boardMaxY = 6;
    // The tray's starting size in columns and rows.
    static constexpr int32_t trayMaxX = 17;
    static constexpr int32_t trayMaxY = 6;

    Coordinate board{5, 5, 1.0f, 0.866f};
    Coordinate tray{trayMaxX, trayMaxY, 0.96f, 0.83136f};
};

}  // namespace zellora
