#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

// Keeps a foam particle emitter on the water surface under the boat, at its place in the boat's frame, and turns
// new foam with the boat's heading. Lives on the emitter object, a child of the boat.
class BoatFoamGenerator final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> boatTransform;
    engine::Ref<engine::ParticleSystem> ps;
    float waterLevel = 0.0f;  // world height of the foam
    engine::Vector3 _offset;  // the emitter's local position at start

    static void Describe(engine::TypeTable<BoatFoamGenerator>& table);

protected:
    void Start() override;
    void Update() override;
};
