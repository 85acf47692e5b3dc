#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class Transform;
}

class CharacterControl;
class Enemy;

// A straight-flying missile: each frame it looks one frame's flight ahead for any of its enemies, strikes the
// nearest one it would reach (a floating damage text and a hit effect there) and is gone; otherwise it flies on.
// It removes itself after lifespan seconds either way.
class Missile final : public engine::Behaviour {
public:
    std::vector<engine::Ref<Enemy>> enemies;
    float speed = 0.0f;                          // meters per second
    float damage = 0.0f;                         // shown in the hit text
    float lifespan = 0.0f;                       // seconds
    engine::Ref<engine::Transform> hitReport;    // template of the floating damage text
    engine::Ref<engine::Transform> particleHit;  // template of the hit effect
    engine::Ref<CharacterControl> abc;
    float startTime = 0.0f;

    static void Describe(engine::TypeTable<Missile>& table);

protected:
    void Start() override;
    void Update() override;

private:
    // The nearest enemy the next step of flight reaches, first in the list on a tie; nullptr for none.
    [[nodiscard]] Enemy* FindStruckEnemy(float stepLength) const;
    void Strike(const Enemy& enemy);
};
