#pragma once

#include "addon/core/IQIXColliderFilter.h"
#include "addon/core/qvHealthController.h"
#include "addon/core/qvQIXBoxCast.h"
#include "addon/core/qvQIXSphereCast.h"
#include "addon/vehicles/VehicleEntry.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine
class qvVehicleRider;

// The vehicle side of boarding: a damageable vehicle with doors (entries) and seats behind them, which records
// which rider holds which seat, measures its speed every fixed step, and decides what happens to its riders when
// it is wrecked. Lives on the vehicle's root with its rigid body; the hero's qvVehicleRider boards it.
class qvVehicleAssistant : public qvHealthController, public IQIXColliderFilter {
public:
    enum class VehicleType { None = 0, Car = 1, Helicopter = 2, Motorcycle = 3, RowingBoat = 4 };
    enum class WaterTriggerType { Trigger = 0, WaterSurfaceLevel = 1 };
    enum class qvRiderBehaviourOnVehicleDestroy {
        None = 0,
        DestroyAndRagdollExit = 1,
        DestroyAndInstantExit = 2,
        DontDestroy = 3
    };
    enum class VehicleCameraMode { None = 0, Inside = 1, Outside = 2, Orbit = 3 };

    bool useHealth = true;      // damage can wreck the vehicle
    bool destroySelf = false;   // a wreck is removed from the world
    float destroyDelay = 3.0f;  // seconds from the wreck to its removal
    qvRiderBehaviourOnVehicleDestroy riderBehaviourOnVehicleDestroy = qvRiderBehaviourOnVehicleDestroy::None;
    std::string boardingCameraState = "CarRider_Boarding";
    engine::Ref<engine::Transform> outsidePivot;
    VehicleCameraMode defaultCameraMode = VehicleCameraMode::Inside;
    engine::LayerMask groundLayerMask{1};
    qvQIXBoxCast groundCaster;
    qvQIXSphereCast waterCaster{engine::Vector3::zero, 0.1f, engine::Mathf::Infinity};
    engine::LayerMask obstacleLayerMask{1};
    qvQIXBoxCast crashCaster;
    std::vector<qvVehicleEntry> entryList;
    VehicleType vehicleType = VehicleType::None;
    bool useFreeze = false;
    float minGroundDistance = 0.3f;
    float maxExitVehicleSpeed = 1.0f;  // meters per second
    engine::LayerMask waterLayerMask{16};
    std::string waterTag = "Water";
    float waterResistance = 5.5f;
    WaterTriggerType waterTriggerType = WaterTriggerType::WaterSurfaceLevel;
    float waterThreshold = 0.0f;
    float waterSurfaceThreshold = 0.3f;
    engine::Event<> OnStartRiderEnter;
    engine::Event<> OnStartAction;
    engine::Event<> OnStartRiderExit;
    engine::Event<> OnFinishAction;
    engine::Event<> OnInterruptedAction;
    engine::Event<engine::Ref<engine::GameObject>> OnCrash;
    engine::Event<std::string> OnCameraStateChanged;

    // Run-time state.
    bool debugMode = false;
    bool isAvailable = false;
    bool isOnAction = false;  // someone sits in a seat
    bool lockInput = false;
    bool isPlayerOnBoard = false;
    float speed = 0.0f;  // meters per second
    bool inWater = false;
    engine::Ref<engine::GameObject> water;
    float waterSurfaceLevel = 0.0f;
    float waterDistance = 0.0f;
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::Rigidbody> rb;
    std::vector<engine::Ref<engine::Collider>> colliders;
    float originMass = 0.0f;
    bool isDestroySelfTriggered = false;
    engine::Ref<qvVehicleRider> playerRider;
    bool useVehicleWeapon = false;

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    [[nodiscard]] bool IsOnAction() const { return isOnAction; }
    // Raises OnStartAction or OnFinishAction when the value changes.
    void SetIsOnAction(bool value);
    [[nodiscard]] virtual bool HasVehicleWeapon() const;
    [[nodiscard]] bool UseVehicleWeapon() const { return useVehicleWeapon; }
    void SetUseVehicleWeapon(bool value) { useVehicleWeapon = value; }
    [[nodiscard]] float Speed() const { return speed; }

    // A rider starts boarding through entry `entryIndex`: it takes a seat there (Enter). False when the vehicle
    // is not available or has no such entry or no free seat in it.
    virtual bool EnterEntry(int entryIndex, engine::Ref<qvVehicleRider> rider);
    // A rider starts getting out (Exit); false when it holds no seat of that entry.
    virtual bool ExitEntry(int entryIndex, engine::Ref<qvVehicleRider> rider, float delay);
    // Gives `rider` the seat it holds in entry `entryIndex` (or the first free one) in `seatState`; nullptr
    // when there is none. Do not keep it.
    virtual qvVehicleEntry* SetEntry(int entryIndex, engine::Ref<qvVehicleRider> rider, VehicleSeatState seatState);
    virtual void EnterActionState(engine::Ref<qvVehicleRider> rider);
    // The rider is out: its seat is free again and its colliders meet the vehicle's again.
    virtual void ExitActionState(int entryIndex, engine::Ref<qvVehicleRider> rider);
    // Frees the rider's seat at once, wherever it was in boarding.
    virtual void Interrupt(engine::Ref<qvVehicleRider> rider);
    // Hooks for a vehicle bound to a car controller; nothing here.
    virtual void SetVehicleController(engine::Ref<qvVehicleRider> rider, bool enable, bool autoDrive);
    virtual void SetVehicleCameraController(engine::Ref<qvVehicleRider> rider, bool enable);
    // Makes `collider` pass through (or meet again) every collider of the vehicle.
    void IgnoreColliders(engine::Collider& collider, bool ignore);
    // The vehicle's own colliders are skipped by its casts.
    [[nodiscard]] bool FilterCollider(engine::Collider& other) override;
    [[nodiscard]] bool HasEmptySeat() const;
    [[nodiscard]] bool HasAllSeatOccupied() const;
    [[nodiscard]] bool IsAllRidersOnBoard() const;

    static void Describe(engine::TypeTable<qvVehicleAssistant>& table);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    virtual void OnVehicleDamage(DamageRecord damage);

private:
    void LockPlayerRiders();
    void ExitRidersByRagdoll();
    void ExitRidersInstantly();
    void LetWreckFall();
    // Waits destroyDelay seconds, puts every rider still aboard out, then removes the vehicle: riders sit under
    // the seats, so removing the vehicle with them aboard would remove them too.
    engine::Routine DestroyVehicleRoutine();
    [[nodiscard]] std::vector<engine::Ref<qvVehicleRider>> SeatedRiders() const;
    [[nodiscard]] bool IsValidEntry(int entryIndex) const;
    // On action while any seat is Occupied.
    void RefreshOnAction();
};
