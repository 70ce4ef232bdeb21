#pragma once
// Flat-topped hex grid stored as an offset grid: columns 0.75 x sizeX apart, rows sizeY apart,
// odd columns half a row higher, column 0 at the left, row 0 at the bottom.
#include <cstdint>
#include <vector>

#include "core/Vector3.h"

namespace zellora {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    Point() = default;
    Point(int32_t X, int32_t Y) : x(X), y(Y) {}
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }
};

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
    Boards(Point _point, Vector3 _position, int32_t _index) : point(_point), index(_index), position(_position) {}
    Point point;
    int32_t index = -1;
    Vector3 position;
};

class Coordinate {
public:
    Coordinate() = default;
    Coordinate(int32_t w, int32_t h, float sx, float sy) : width(w), height(h), sizeX(sx), sizeY(sy) {}

    int32_t width = 9;
    int32_t height = 9;
    float sizeX = 1.0f;
    float sizeY = 0.866f;

    bool Contains(Point point) const {
        return point.x >= 0 && point.x < width && point.y >= 0 && point.y < height;
    }
    Point IndexToPuzzle(int32_t index) const { return Point(index % width, index / width); }
    int32_t PuzzleToIndex(int32_t x, int32_t y) const { return x + y * width; }
    int32_t PuzzleToIndex(Point point) const { return PuzzleToIndex(point.x, point.y); }
    Vector3 PuzzleToWorld(int32_t x, int32_t y) const;
    Vector3 PuzzleToWorld(Point point) const { return PuzzleToWorld(point.x, point.y); }
    Point WorldToPuzzle(Vector3 position) const;
};

// The three grids of the game: board, tray and editor.
struct BlockCoordinate {
    static int32_t boardMaxX;
    static int32_t boardMaxY;
    static int32_t initMaxX;
    static int32_t initMaxY;
    static Coordinate coordinate;
    static Coordinate initCoordinate;
    static Coordinate editCoordinate;
};

namespace Hex {
// Column parity is the lowest bit, so -1 counts as odd.
inline int32_t Parity(int32_t x) { return x & 1; }

enum class Direction { UpperLeft, LowerLeft, UpperRight, LowerRight, Up, Down };
constexpr Direction kDirections[6] = {Direction::UpperLeft, Direction::LowerLeft, Direction::UpperRight,
                                      Direction::LowerRight, Direction::Up,       Direction::Down};

Point Neighbour(Point p, Direction d);
// The six neighbours in the order of kDirections.
void Neighbours(Point p, Point out[6]);
bool AreNeighbours(Point a, Point b);

// Moves `cell` rigidly with the shape whose anchor goes from `anchor` to `target`, keeping its
// offset in the scene (odd columns sit half a row higher).
Point Translate(Point cell, Point anchor, Point target);

// Rounds to the nearest integer; an exact half goes to the even neighbour.
int32_t RoundHalfEven(float value);
}  // namespace Hex

}  // namespace zellora
