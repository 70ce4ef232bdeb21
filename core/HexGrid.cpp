#include "core/HexGrid.h"

namespace zellora {

int32_t BlockCoordinate::boardMaxX = 9;
int32_t BlockCoordinate::boardMaxY = 6;
int32_t BlockCoordinate::initMaxX = 17;
int32_t BlockCoordinate::initMaxY = 6;
Coordinate BlockCoordinate::coordinate{5, 5, 1.0f, 0.866f};
Coordinate BlockCoordinate::initCoordinate{17, 6, 0.96f, 0.83136f};
Coordinate BlockCoordinate::editCoordinate{15, 10, 1.0f, 0.866f};

}  // namespace zellora
