#include "ui/BackKey.h"

#include <cstdint>

#include "engine/SceneState.h"
#include "engine/Time.h"

namespace zellora {
namespace {
// The frame of the scene whose back key press was taken last.
struct BackKeyState {
    int64_t consumedFrame = -1;
};
}  // namespace

bool BackKey::Consume() {
    int64_t frame = eng::Time::FrameCount();
    int64_t& consumed = eng::ActiveState<BackKeyState>().consumedFrame;
    if (frame == consumed) return false;
    consumed = frame;
    return true;
}

}  // namespace zellora
