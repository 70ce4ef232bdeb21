/*
 * Gives the shared, changeable grid limits and the three grids their starting values.
 */
#include "core/HexGrid.h"

namespace zellora {

int32_t BlockCoordinate::boardMaxX = 9;
int32_t BlockCoordinate::boardMaxY = 6;
int32_t BlockCoordinate::trayMaxX = 17;
int32_t BlockCoordinate::trayMaxY = 6;
Coordinate BlockCoordinate::coordinate{5, 5, 1.0f, 0.866f};
// The tray's spacing is the board's scaled by 0.96: 0.866 * 0.96 = 0.83136.
Coordinate BlockCoordinate::trayGrid{17, 6, 0.96f, 0.83136f};
Coordinate BlockCoordinate::editCoordinate{15, 10, 1.0f, 0.866f};

}  // namespace zellora
