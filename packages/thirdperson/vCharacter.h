#pragma once

#include "addon/core/qvHealthController.h"
#include "engine/core/Event.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/DamageRecord.h"

// A living character: health plus the two states every action asks about, a custom action (an ability or a
// scripted move owns the body) and ragdoll. Lives on the character's root object, under the motor.
class vCharacter : public qvHealthController {
public:
    bool customAction = false;  // set while something other than the locomotion moves the body
    bool ragdolled = false;

    engine::Event<DamageRecord> onActiveRagdoll;  // a hit that asks for a ragdoll; carries the damage

    // Health loss through the health layer, then the ragdoll request when the damage carries one.
    void TakeDamage(DamageRecord damage) override;

    [[nodiscard]] bool IsCustomAction() const { return customAction; }
    [[nodiscard]] bool IsRagdolled() const { return ragdolled; }

    static void Describe(engine::TypeTable<vCharacter>& table);

protected:
    void RaiseActiveRagdoll(const DamageRecord& damage);
};
