#pragma once

#include "addon/core/IQIXColliderFilter.h"
#include "addon/core/qvBehaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/DamageRecord.h"
#include "packages/thirdperson/TagMask.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

// What hurts and pushes what it touches: holds the damage template, filters targets by layer and tag, and turns
// each hit into one damage handed to the package's damage delivery. The explosion and ramming kinds derive from
// it; both push bodies through a qvVWExternalForceReceiver when the hit object or a parent carries one.
class qvVWDealDamage : public qvBehaviour, public IQIXColliderFilter {
public:
    enum class DealTriggerType { Collider = 0, Raycast = 1 };

    DamageRecord damage{0};  // copied for every hit: its value, ragdoll flag and type are used
    engine::Ref<engine::Transform> overrideDamageSender;  // reported as the sender when set
    engine::LayerMask targetLayerMask{1 << 9};
    TagMask targetTagMask;  // when not empty, the hit object's tag must be in it
    bool debugMode = false;
    bool isAvailable = false;
    engine::Ref<engine::Rigidbody> rb;
    std::vector<engine::Ref<engine::Collider>> colliders;  // this object's own, never hit by its casts
    bool activateRagdoll = false;

    // True for this dealer's own colliders.
    [[nodiscard]] bool FilterCollider(engine::Collider& other) override;
    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    [[nodiscard]] virtual bool IsTheTarget(const engine::GameObject& hitObject) const;
    // One damage of `damageValue` (whole points, cut toward zero) to `target`, through the damage delivery.
    virtual void ApplyDamage(engine::GameObject& target, engine::Vector3 hitPoint, float damageValue,
                             bool activeRagdoll);

    void SetOverrideDamageSender(engine::Ref<engine::Transform> sender) { overrideDamageSender = sender; }
    void SetDamage(const DamageRecord& newDamage) { damage = newDamage; }
    void RemoveParent();
    void RemoveParentOfOther(engine::Ref<engine::Transform> other);

    static void Describe(engine::TypeTable<qvVWDealDamage>& table);

protected:
    qvVWDealDamage() = default;

    void Awake() override;
    void Start() override;
    // Runs from the start step: each kind waits for the end of the first frame and gets ready.
    virtual engine::Routine StartUpRoutine() = 0;
};
