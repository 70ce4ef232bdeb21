/*
 * Converts between cell addresses and centres, and steps, moves and turns cells on the offset
 * grid. Steps and moves work on the offset address with a parity correction, because odd columns
 * sit half a row higher; turns go through the axial form, where none is needed. Apart from Bounds,
 * which gathers points, the functions keep no state.
 */
#include "core/board/Hex.h"

#include <algorithm>
#include <cmath>

namespace zellora {

// Every step is a separate float so the results match 32-bit arithmetic in the stated order.
Hex::Centre GridShape::CentreOf(int32_t x, int32_t y) const {
    // The grid is centred on the origin before the odd columns' shift: with width 9 and sizeX 1,
    // column 0 gives col -4 and px -3, and column 4 gives 0.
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
    return {px, py};
}

// Undoes CentreOf, column first, because the row's shift depends on the column's parity. With
// width 9 and sizeX 1, x = -3 gives -4, then 0.5, then column 0. The result may lie off the grid.
Point GridShape::NearestCell(float x, float y) const {
    float colW = sizeX * 0.75f;
    float halfW = static_cast<float>(width) * 0.5f;
    float fx = x / colW;
    fx = fx + halfW;
    fx = fx - 0.5f;
    int32_t cx = Hex::RoundHalfEven(fx);
    float halfH = static_cast<float>(height) * 0.5f;
    float fy;
    if (Hex::Parity(cx) == 1) {
        float shift = sizeY * 0.5f;
        fy = (y - shift) / sizeY;
    } else {
        fy = y / sizeY;
    }
    fy = fy + halfH;
    fy = fy - 0.5f;
    return Point(cx, Hex::RoundHalfEven(fy));
}

namespace Hex {

// Using floor keeps the fraction in 0..1 for negatives too: 2.5 gives 2, 3.5 gives 4, -0.5 gives
// 0.
int32_t RoundHalfEven(float value) {
    float fl = std::floor(value);
    float frac = value - fl;
    auto base = static_cast<int32_t>(fl);
    if (frac > 0.5f) return base + 1;
    if (frac < 0.5f) return base;
    return (base % 2 == 0) ? base : base + 1;
}

// k lifts the side neighbours of odd columns by a row: UpperRight of (2, 3) is (3, 3), but of (3,
// 3) it is (4, 4).
Point Neighbour(Point p, Direction d) {
    int32_t k = Parity(p.x);
    switch (d) {
        case Direction::UpperLeft:
            return Point(p.x - 1, p.y + k);
        case Direction::LowerLeft:
            return Point(p.x - 1, p.y + k - 1);
        case Direction::UpperRight:
            return Point(p.x + 1, p.y + k);
        case Direction::LowerRight:
            return Point(p.x + 1, p.y + k - 1);
        case Direction::Up:
            return Point(p.x, p.y + 1);
        case Direction::Down:
            return Point(p.x, p.y - 1);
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
    // Moving by an odd number of columns swaps the parities, so cells whose parity differs from
    // the anchor's need a row's correction: with the anchor going from (0, 0) to (1, 0), cell (1,
    // 0) goes to (2, 1).
    if (Parity(dx) == 1) k = Parity(cell.x) - Parity(anchor.x);
    return Point(cell.x + dx, cell.y + dy + k);
}

Axial TurnAxial(Axial a, int turns) {
    // One step takes (1, 0) to (0, 1), then (-1, 1), then (-1, 0), the opposite side. Negative
    // turns wrap, -1 becoming 5.
    for (int t = ((turns % 6) + 6) % 6; t > 0; --t) a = {-a.r, a.q + a.r};
    return a;
}

Point Turn(Point cell, Point pivot, int turns) {
    Axial c = ToAxial(cell), p = ToAxial(pivot);
    Axial d = TurnAxial({c.q - p.q, c.r - p.r}, turns);
    return FromAxial({p.q + d.q, p.r + d.r});
}

bool Overlaps(Centre c, float width, float height, const Box& box) {
    // Separating axes: x, y and the normals of the two slanted edge pairs. On each the two shapes'
    // spans must overlap by more than rounding for the shapes to share an area.
    float hw = width * 0.5f, hh = height * 0.5f;
    auto apart = [](float lo1, float hi1, float lo2, float hi2, float tolerance) {
        return std::min(hi1, hi2) - std::max(lo1, lo2) <= tolerance;
    };
    constexpr float kTolerance = 1e-4f;
    if (apart(c.x - hw, c.x + hw, box.minX, box.maxX, kTolerance)) return false;
    if (apart(c.y - hh, c.y + hh, box.minY, box.maxY, kTolerance)) return false;
    // Normals (hh, +-hw / 2), not unit length: the tolerance scales with them.
    float nx = hh, ny = hw * 0.5f;
    float tolerance = kTolerance * std::sqrt(nx * nx + ny * ny);
    // The hexagon's half span on either slanted normal: corner (hw, 0) projects to hw * hh, and so
    // does (hw / 2, hh).
    float reach = hw * hh;
    float up = c.x * nx + c.y * ny;
    if (apart(up - reach, up + reach, box.minX * nx + box.minY * ny, box.maxX * nx + box.maxY * ny,
              tolerance))
        return false;
    // The normal's y part is negative here, so the box's minY and maxY change places.
    float down = c.x * nx - c.y * ny;
    return !apart(down - reach, down + reach, box.minX * nx - box.maxY * ny, box.maxX * nx - box.minY * ny,
                  tolerance);
}

// The bounds start inverted, so the first point sets all four.
void Bounds::Add(float x, float y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

}  // namespace Hex
}  // namespace zellora
