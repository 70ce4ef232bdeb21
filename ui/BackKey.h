#pragma once
// The back key reaches one screen per press: the first handler to take it in a frame consumes it.
#include <cstdint>

namespace zellora {

class BackKey {
public:
    // True for the first call in the frame the key went down, false for every later one.
    static bool Consume();
};

}  // namespace zellora
