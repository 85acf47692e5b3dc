#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/DamageRecord.h"

class vHealthController;

// A hit volume on one limb of a character (head, arm, leg): whatever hits the limb's collider hurts the
// character's health controller, scaled by the limb's multiplier (a head takes more than a hand). Lives on the
// limb's object, below the health controller; the controller is found among the parents at start when the scene
// does not set it. Damage reaches it through DamageDelivery::ApplyDamage.
class LimbDamageReceiver final : public engine::Behaviour {
public:
    float damageMultiplier = 1.0f;
    bool overrideReaction = false;  // the limb's hits never play a hit reaction (a limp limb, an armour plate)
    engine::Ref<vHealthController> healthController;

    engine::Event<DamageRecord> onReceiveDamage;  // carries the scaled damage with this limb as its receiver

    // Scales the damage by the multiplier (whole points, truncated), raises onReceiveDamage with this limb as the
    // receiver and hands the damage to the health controller (which names itself the receiver). Without a health
    // controller the hit is dropped with a warning.
    void TakeDamage(DamageRecord damage);
    // The health controller this limb hurts: the one set, else the nearest among the parents (remembered).
    [[nodiscard]] vHealthController* FindHealthController();

    static void Describe(engine::TypeTable<LimbDamageReceiver>& table);

protected:
    void Start() override;
};
