#pragma once
// A short burst of sparks thrown out from an object's place: each spark flies outward, slows, falls
// a little, shrinks and fades over the burst's life. Sparks live in world space (they do not follow
// the object once thrown) and are drawn over the world sprites, under the canvases.
#include <span>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace eng {

class ParticleBurst : public Component {
public:
    ~ParticleBurst() override { Unregister(); }
    Sprite sprite;
    Color color = Color::White();
    int count = 8;
    // Seconds from the throw until the last spark is gone.
    float lifetime = 0.7f;
    // World units per second at the throw, varied by up to a half downwards per spark.
    float speed = 2.0f;
    // Spark width and height in world units at the throw.
    float size = 0.3f;
    // World units per second squared, along -y.
    float gravity = 2.5f;

    struct Spark {
        Vector3 position;
        Vector3 velocity;
        float spin = 0;
    };

    // Throws a fresh set of sparks from where the object stands now; a burst under way restarts.
    void Emit();
    // Takes every spark away at once.
    void Clear();
    bool Alive() const { return _age < lifetime && !_sparks.empty(); }
    // How far through its life the burst is, 0 to 1.
    float Progress() const { return lifetime > 0 ? _age / lifetime : 1.0f; }
    std::span<const Spark> Sparks() const { return _sparks; }

    // Every active burst of `scene` with sparks in the air.
    static std::span<ParticleBurst* const> Live(Scene& scene);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Register();
    void Unregister();

    std::vector<Spark> _sparks;
    float _age = 0;
    bool _registered = false;
};

}  // namespace eng
