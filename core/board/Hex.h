#pragma once
// The hex cell lattice shared by the board, the tray, the editor and the solver: flat-topped hexagons
// stored as an offset grid, columns 0.75 x sizeX apart, rows sizeY apart, odd columns half a row
// higher, column 0 at the left, row 0 at the bottom. Plain arithmetic; nothing here knows a scene.
#include <cstdint>
#include <vector>

namespace zellora {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    Point() = default;
    Point(int32_t X, int32_t Y) : x(X), y(Y) {}
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }
};

namespace Hex {
// Column parity is the lowest bit, so -1 counts as odd.
inline int32_t Parity(int32_t x) {
    return x & 1;
}

enum class Direction { UpperLeft, LowerLeft, UpperRight, LowerRight, Up, Down };
constexpr Direction kDirections[6] = {Direction::UpperLeft,  Direction::LowerLeft, Direction::UpperRight,
                                      Direction::LowerRight, Direction::Up,        Direction::Down};

Point Neighbour(Point p, Direction d);
// The six neighbours in the order of kDirections.
void Neighbours(Point p, Point out[6]);
bool AreNeighbours(Point a, Point b);

// Moves `cell` rigidly with the shape whose anchor goes from `anchor` to `target`, keeping its
// offset in the scene (odd columns sit half a row higher).
Point Translate(Point cell, Point anchor, Point target);
// Turns `cell` about `pivot` by `turns` x 60 degrees counter-clockwise (as the camera sees the grid).
Point Turn(Point cell, Point pivot, int turns);

// Axial form of a cell (q = column, r = row less half the column, rounded down): moves and turns of
// whole shapes are plain arithmetic there.
struct Axial {
    int32_t q = 0;
    int32_t r = 0;
};
// The arithmetic shift keeps negative columns on the same lattice.
inline Axial ToAxial(Point p) {
    return {p.x, p.y - (p.x >> 1)};
}
inline Point FromAxial(Axial a) {
    return Point(a.q, a.r + (a.q >> 1));
}
// Turns an axial offset by `turns` x 60 degrees counter-clockwise.
Axial TurnAxial(Axial a, int turns);

// Rounds to the nearest integer; an exact half goes to the even neighbour.
int32_t RoundHalfEven(float value);

// A cell centre in the grid's own plane.
struct Centre {
    float x = 0;
    float y = 0;
};

// An axis-aligned rectangle by its corners.
struct Box {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};
// Whether the flat-topped hexagon centred on (x, y), `width` across its corners and `height` across
// its flat sides, and the box share more than an edge or a corner.
bool Overlaps(Centre centre, float width, float height, const Box& box);

// Lower and upper corners of the centres of some cells.
struct Bounds {
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    void Add(float x, float y);
    bool Empty() const { return minX > maxX; }
    float MiddleX() const { return (minX + maxX) * 0.5f; }
    float MiddleY() const { return (minY + maxY) * 0.5f; }
};
}  // namespace Hex

// One grid's size in cells and the size of a cell, with the conversions between a cell's address,
// its index in a level's byte arrays (x + y * width) and its centre. None checks its arguments.
struct GridShape {
    int32_t width = 9;
    int32_t height = 9;
    float sizeX = 1.0f;
    float sizeY = 0.866f;

    GridShape() = default;
    GridShape(int32_t w, int32_t h, float sx, float sy) : width(w), height(h), sizeX(sx), sizeY(sy) {}

    bool Contains(Point point) const {
        return point.x >= 0 && point.x < width && point.y >= 0 && point.y < height;
    }
    Point IndexToPuzzle(int32_t index) const { return Point(index % width, index / width); }
    int32_t PuzzleToIndex(int32_t x, int32_t y) const { return x + y * width; }
    int32_t PuzzleToIndex(Point point) const { return PuzzleToIndex(point.x, point.y); }
    // The centre of cell (x, y), evaluated step by step in 32-bit floats.
    Hex::Centre CentreOf(int32_t x, int32_t y) const;
    Hex::Centre CentreOf(Point point) const { return CentreOf(point.x, point.y); }
    // The cell whose centre is nearest to (x, y).
    Point NearestCell(float x, float y) const;
};

}  // namespace zellora
