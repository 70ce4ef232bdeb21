#include "ui/BackKey.h"

#include "engine/Time.h"

namespace zellora {

bool BackKey::Consume() {
    int64_t frame = eng::Time::FrameCount();
    if (frame == _consumedFrame) return false;
    _consumedFrame = frame;
    return true;
}

}  // namespace zellora
