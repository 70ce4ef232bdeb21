#pragma once
// The grid works in the engine's plain 3D vector (three 32-bit floats).
#include "engine/Math.h"

namespace zellora {
using Vector3 = eng::Vector3;
}  // namespace zellora
