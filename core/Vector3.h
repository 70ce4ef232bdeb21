#pragma once
// The 3D vector the grid works in. Kept as its own header so the grid stays pure arithmetic.
namespace zellora {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

}  // namespace zellora
