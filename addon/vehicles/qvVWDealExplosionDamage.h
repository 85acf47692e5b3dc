#pragma once

#include "addon/core/qvFloatMinMax.h"
#include "addon/vehicles/qvVWDealDamage.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

// An explosion with a radius: everything on the target layers within the outer radius is damaged and pushed,
// at full effect inside the inner radius and less the farther out, down to nothing at the outer radius. Lives
// on an explosion object; scene data calls ApplyExplosionForce when it goes off (after its first frame).
class qvVWDealExplosionDamage final : public qvVWDealDamage {
public:
    float targetMass = 50.0f;  // mass given to a plain hit body (when above 0) and passed to force receivers
    qvFloatMinMax explosionRadius{5.0f, 10.0f, 0.0f};  // full effect within min, none beyond max
    float explosionForce = 500.0f;
    float upwardsModifier = 1.0f;
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    engine::Event<> OnExplosion;
    std::vector<engine::Ref<engine::GameObject>> targetObjectList;  // already pushed by this explosion

    void ApplyExplosionForce();
    // `value` scaled by the falloff at `distance`: 1 at the inner radius, 0 at the outer one and beyond.
    [[nodiscard]] float GetPercentageForce(float distance, float value) const;

    static void Describe(engine::TypeTable<qvVWDealExplosionDamage>& table);

protected:
    engine::Routine StartUpRoutine() override;

private:
    [[nodiscard]] bool IsPushed(const engine::GameObject& object) const;
    // The full value inside the inner radius, else the falloff.
    [[nodiscard]] float ScaledByDistance(float distance, float value) const;
};
