#include "core/HexGrid.h"

#include <cmath>

namespace zellora {

int32_t BlockCoordinate::boardMaxX = 9;
int32_t BlockCoordinate::boardMaxY = 6;
int32_t BlockCoordinate::initMaxX = 17;
int32_t BlockCoordinate::initMaxY = 6;
Coordinate BlockCoordinate::coordinate{5, 5, 1.0f, 0.866f};
Coordinate BlockCoordinate::initCoordinate{17, 6, 0.96f, 0.83136f};
Coordinate BlockCoordinate::editCoordinate{15, 10, 1.0f, 0.866f};

// Every step is a separate float so the results match 32-bit arithmetic in the stated order.
Vector3 Coordinate::PuzzleToWorld(int32_t x, int32_t y) const {
    float halfW = static_cast<float>(width) * 0.5f;
    float col = static_cast<float>(x) - halfW + 0.5f;
    float px = (sizeX * col) * 0.75f;
    float halfH = static_cast<float>(height) * 0.5f;
    float row = static_cast<float>(y) - halfH + 0.5f;
    float py = sizeY * row;
    if (Hex::Parity(x) == 1) {
        float shift = sizeY * 0.5f;
        py = py + shift;
    }
    return Vector3{px, py, 0.0f};
}

Point Coordinate::WorldToPuzzle(Vector3 position) const {
    float colW = sizeX * 0.75f;
    float halfW = static_cast<float>(width) * 0.5f;
    float fx = position.x / colW;
    fx = fx + halfW;
    fx = fx - 0.5f;
    int32_t x = Hex::RoundHalfEven(fx);
    float halfH = static_cast<float>(height) * 0.5f;
    float fy;
    if (Hex::Parity(x) == 1) {
        float shift = sizeY * 0.5f;
        fy = (position.y - shift) / sizeY;
    } else {
        fy = position.y / sizeY;
    }
    fy = fy + halfH;
    fy = fy - 0.5f;
    return Point(x, Hex::RoundHalfEven(fy));
}

namespace Hex {

int32_t RoundHalfEven(float value) {
    float fl = std::floor(value);
    float frac = value - fl;
    auto base = static_cast<int32_t>(fl);
    if (frac > 0.5f) return base + 1;
    if (frac < 0.5f) return base;
    return (base % 2 == 0) ? base : base + 1;
}

Point Neighbour(Point p, Direction d) {
    int32_t k = Parity(p.x);
    switch (d) {
        case Direction::UpperLeft: return Point(p.x - 1, p.y + k);
        case Direction::LowerLeft: return Point(p.x - 1, p.y + k - 1);
        case Direction::UpperRight: return Point(p.x + 1, p.y + k);
        case Direction::LowerRight: return Point(p.x + 1, p.y + k - 1);
        case Direction::Up: return Point(p.x, p.y + 1);
        case Direction::Down: return Point(p.x, p.y - 1);
    }
    return p;
}

void Neighbours(Point p, Point out[6]) {
    for (int i = 0; i < 6; ++i) out[i] = Neighbour(p, kDirections[i]);
}

bool AreNeighbours(Point a, Point b) {
    for (Direction d : kDirections)
        if (Neighbour(a, d) == b) return true;
    return false;
}

Point Translate(Point cell, Point anchor, Point target) {
    int32_t dx = target.x - anchor.x;
    int32_t dy = target.y - anchor.y;
    int32_t k = 0;
    if (Parity(dx) == 1) k = Parity(cell.x) - Parity(anchor.x);
    return Point(cell.x + dx, cell.y + dy + k);
}

}  // namespace Hex
}  // namespace zellora
