#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Collider;
}

// Marks a missile target: something with a collider on its object that a missile can strike.
class Enemy final : public engine::Behaviour {
public:
    // The collider a missile tests against; nullptr when the object has none.
    [[nodiscard]] engine::Collider* FindCollider() const;

    static void Describe(engine::TypeTable<Enemy>& table);
};
