#pragma once
// The base of every pooled scene object: whether it is handed out or idle in its pool.
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace zellora {

enum class PoolState : int32_t { USE = 0, RETURN = 1 };

class PoolObject : public eng::Component {
public:
    ~PoolObject() override = 0;

    virtual PoolState State() const { return poolState; }
    virtual void SetState(PoolState state) { poolState = state; }

    PoolState poolState = PoolState::RETURN;
    // Where the pool keeps this object: its pool's name and its place in that pool's list.
    std::string poolName;
    int32_t poolSlot = -1;
};

inline PoolObject::~PoolObject() = default;

}  // namespace zellora
