/*
 * Simulates spark bursts and keeps a list per scene of those in the air. Emit fills the sparks and
 * registers the burst, Update moves them until the lifetime is over, and Clear, also run on
 * disable, empties and unregisters it. The renderer walks the list through Live.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace eng {

namespace {
struct LiveBursts {
    std::vector<ParticleBurst*> list;
};
std::vector<ParticleBurst*>& Registry(Scene& scene) {
    return scene.State<LiveBursts>().list;
}
constexpr float kTau = 6.2831853f;
}  // namespace

// The span looks straight into the list, so an Emit or Clear during a walk over it can invalidate
// it.
std::span<ParticleBurst* const> ParticleBurst::Live(Scene& scene) {
    return Registry(scene);
}

void ParticleBurst::Emit() {
    _sparks.clear();
    _age = 0;
    int n = std::max(0, count);
    if (n == 0 || lifetime <= 0) {
        Unregister();
        return;
    }
    Vector3 from = GetTransform()->Position();
    // Evenly spread directions with a little jitter, so no burst comes out lopsided.
    float turn = Random::Range(0.0f, kTau);
    for (int i = 0; i < n; ++i) {
        // With 8 sparks the step is 45 degrees and the jitter at most 13.5 either way, so
        // neighbours stay at least 18 degrees apart.
        float angle =
            turn + kTau * (static_cast<float>(i) + Random::Range(-0.3f, 0.3f)) / static_cast<float>(n);
        float v = speed * Random::Range(0.5f, 1.0f);
        Spark s;
        s.position = from;
        s.velocity = {std::cos(angle) * v, std::sin(angle) * v, 0};
        s.spin = Random::Range(-360.0f, 360.0f);
        _sparks.push_back(s);
    }
    Register();
}

void ParticleBurst::Clear() {
    _sparks.clear();
    _age = 0;
    Unregister();
}

void ParticleBurst::Update() {
    if (_sparks.empty()) return;
    float dt = Time::DeltaTime();
    _age += dt;
    if (_age >= lifetime) {
        Clear();
        return;
    }
    // Air drag halves the speed in about a third of a second.
    float drag = std::exp(-2.0f * dt);
    for (Spark& s : _sparks) {
        s.velocity = s.velocity * drag;
        // Gravity is added after the drag, so this frame's pull is not damped, and the position
        // then uses the new velocity.
        s.velocity.y -= gravity * dt;
        s.position = s.position + s.velocity * dt;
    }
}

void ParticleBurst::OnDisable() {
    Clear();
}

void ParticleBurst::Register() {
    if (_registered) return;
    Registry(GetGameObject()->GetScene()).push_back(this);
    _registered = true;
}

// The last entry fills the gap, so removal does not keep the order of the list.
void ParticleBurst::Unregister() {
    if (!_registered) return;
    auto& r = Registry(GetGameObject()->GetScene());
    auto it = std::find(r.begin(), r.end(), this);
    if (it != r.end()) {
        *it = r.back();
        r.pop_back();
    }
    _registered = false;
}

}  // namespace eng
