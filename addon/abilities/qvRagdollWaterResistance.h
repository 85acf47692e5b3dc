#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class Rigidbody;
}
class Ragdoll;
class qvSwimming;

// Slows a limp hero's limbs in the water as water would. Lives on the hero beside swimming and the ragdoll; while
// the ragdoll is active and the swimmer is in water with a swim mode, every fixed step takes a share of every
// limb's velocity away. Removes itself when the hero has no swimmer or no ragdoll.
class qvRagdollWaterResistance final : public qvBehaviour {
public:
    float waterResistance = 2.5f;  // per second; 0 or less uses the swimmer's waterResistance

    bool isAvailable = false;
    bool isOnAction = false;  // damped in the last fixed step

    [[nodiscard]] bool IsAvailable() const { return isAvailable; }
    void SetIsAvailable(bool value) { isAvailable = value; }
    [[nodiscard]] bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }

    static void Describe(engine::TypeTable<qvRagdollWaterResistance>& table);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine StartAbilityRoutine();

    engine::Ref<qvSwimming> mSwimming;
    engine::Ref<Ragdoll> ragdoll;
    std::vector<engine::Ref<engine::Rigidbody>> ragdollRBs;
};
