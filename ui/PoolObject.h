#pragma once
// The base of every pooled scene object: whether it is handed out or idle in its pool.
#include <cstdint>

#include "engine/Component.h"

namespace zellora {

enum class PoolState : int32_t { USE = 0, RETURN = 1 };

class PoolObject : public eng::Component {
public:
    ~PoolObject() override = 0;

    virtual PoolState State() const { return poolState; }
    virtual void SetState(PoolState state) { poolState = state; }

    PoolState poolState = PoolState::RETURN;
};

inline PoolObject::~PoolObject() = default;

}  // namespace zellora
