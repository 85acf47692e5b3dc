#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/DamageRecord.h"

#include <string>

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine
class vHealthController;

// The wreck explosion of a destructible vehicle. Lives on the vehicle's root beside its health controller: when
// the vehicle dies it blows up once (the body made free and heavy and thrown up, the effect spawned, the car
// taken out of traffic or removed). Its effect template is also the explosion every other blast at a vehicle
// spawns (the hero's powers, stones, the hub), and the wreck-reset code clears isTriggered to arm it again.
class qvVWDeadExplosion final : public qvBehaviour {
public:
    float explosionForce = 700.0f;  // impulse of the wreck's own blast
    float forceDistance = 5.0f;     // radius of that blast
    float upwardsModifier = 1.5f;
    engine::LayerMask forceLayerMask{(1 << 0) | (1 << 9) | (1 << 30)};
    // The explosion effect template; callers elsewhere create it at the vehicle's pose and switch it on.
    engine::Ref<engine::GameObject> explosionFx;
    bool setThisAsParent = true;                    // the spawned effect rides with the wreck
    std::string explosiveDamageType = "Explosion";  // only this damage throws the wreck; empty: any damage
    float targetMass = 50.0f;
    engine::Event<> OnExplosion;
    engine::Ref<vHealthController> healthController;
    engine::Ref<engine::Rigidbody> rb;
    bool isTriggered = false;

    // Listener of the health controller's damage event: blows the vehicle up on the first damage while dead.
    void OnReceiveDamage(DamageRecord damage);
    // The wreck's own blast, at its position, as an impulse.
    void ExplodeForce();

    static void Describe(engine::TypeTable<qvVWDeadExplosion>& table);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FindPartsRoutine();
    void SpawnEffect();
};
