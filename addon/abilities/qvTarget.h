#pragma once

#include "addon/abilities/TargetRegistryTypes.h"
#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/DamageRecord.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class qvIndicator;
class vHealthController;

// Marks an object as something the lock-on can pick: the aim point of an enemy (or of a friend, shown but never
// selectable). Lives on a child of the character or vehicle whose health controller it follows. On enable it
// makes its indicator from the template under the registry's indicator container and registers; on disable it
// deregisters. The indicator's health bar follows the controller's damage, and the controller's death removes
// the target (with a pooled body, only its indicator).
class qvTarget : public qvBehaviour {
public:
    using TargetType = LockOnTargetType;
    using IndicatorType = LockOnIndicatorType;

    bool useWithPoolingSystem = false;  // on death only the indicator goes, not the target's object
    bool useManualRegister = false;     // enabling neither initialises nor registers
    std::string targetName;             // shown in the indicator's name texts; empty keeps the template's
    TargetType targetType = TargetType::Enemy;
    engine::Ref<engine::GameObject> indicatorTemplate;  // instantiated once as the indicator
    engine::Ref<qvIndicator> indicator;
    bool useOnSelectedIndicator = true;
    bool useOnScreenIndicator = true;
    bool useOffScreenIndicator = true;
    bool useObscured = false;  // the registry's line-of-sight test applies
    bool debugMode = true;     // writes "Initialize()", "OnDisable()" and "RemoveTarget()" lines

    // Written by the registry.
    bool isLocked = false;
    float angle = 0.0f;        // degrees from the camera's flat view direction
    float signedAngle = 0.0f;  // the same, negative to the right
    float distance = 0.0f;     // meters from the player to the target's root
    bool isOnScreen = false;
    bool isObscured = false;
    LockOnTargetDirection targetDirection = LockOnTargetDirection::Front;
    engine::Vector3 screenPosition;  // pixels, z the distance in front of the camera

    engine::Ref<engine::Transform> tr;                // this object: the aim point
    engine::Ref<engine::Transform> trRoot;            // the health controller's object; empty without one
    engine::Ref<vHealthController> healthController;  // among the parents, found at creation

    virtual void Initialize();
    // Both health bars full at the controller's maximum.
    virtual void SetHealth();
    void SetName(const std::string& name);
    void OnDamage(DamageRecord damage);
    // The health controller died: deregister and drop the indicator, and the object too unless pooled.
    void RemoveTarget(engine::Ref<engine::GameObject> character);
    // Moves the target to the other registry list.
    void ChangeTargetType(TargetType newType);
    void ChangeTargetType(int newType);
    // Shows the indicator part of that type, when its use flag allows, and hides the other two.
    void ToggleIndicator(IndicatorType type);
    // From `minDistance` on, tints the selected icon (red when locked, white otherwise) and shows the distance
    // in meters; closer, hides the distance.
    void SetDistance(float minDistance);

    static void Describe(engine::TypeTable<qvTarget>& table);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual engine::Routine StartStepRoutine();

private:
    void MakeIndicator();
    void FollowHealthController();
    void StopFollowingHealthController();
};
