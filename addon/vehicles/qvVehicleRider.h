#pragma once

#include "addon/core/qvBehaviour.h"
#include "addon/vehicles/VehicleEntry.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/DamageRecord.h"
#include "packages/thirdperson/InputBinding.h"

#include <optional>

namespace engine {
class Animator;
class Collider;
}  // namespace engine
class HeadTrack;
class Ragdoll;
class qvThirdPersonController;
class qvThirdPersonInput;
class qvVehicleAssistant;

// The hero's ability to board vehicles that carry a qvVehicleAssistant (cars): it takes a free seat behind the
// nearest door, moves the hero into it, keeps the hero seated (hands and feet on the seat's IK targets) while
// the vehicle is ridden, and gets the hero out at the door's exit point. Boarding starts from the enter key near
// a vehicle, or from EnterVehicle (the traffic-car entry hands the driven car over that way); the exit key or
// ExitVehicle gets out, Interrupt or ExitEntry at once. Lives on the hero beside the add-on's controller and
// input; unavailable until its start routine, at the end of the first frame, has found the hero's input.
class qvVehicleRider : public qvBehaviour {
public:
    enum class RiderState { None = 0, Enter = 1, Riding = 2, Exit = 3 };

    InputBinding enterInput{"F", "", ""};
    InputBinding exitInput{"F", "", ""};
    float enterDistance = 3.0f;                // meters from the hero to a vehicle it may board by key
    float enterDuration = 0.5f;                // seconds the move into the seat takes
    float exitDuration = 0.5f;                 // seconds the move out to the exit point takes
    float ridingCapsuleColliderHeight = 1.2f;  // meters: the capsule while seated, and the head point's height
    DamageRecord forceExitDamage;              // the hit a wreck knocks the hero out with
    float exitRagdollForce = 10.0f;            // impulse per kilogram of the hips when thrown out

    // Run-time state.
    bool isAvailable = false;
    bool isOnAction = false;  // seated and riding
    bool lockInput = false;
    engine::Ref<qvVehicleAssistant> vehicleAssistant;  // the vehicle being boarded or ridden, empty when none
    VehicleSeatIndex seatIndex;                        // the seat taken in it
    engine::Ref<qvThirdPersonInput> tpInput;
    engine::Ref<HeadTrack> headTrack;
    engine::Ref<Ragdoll> ragdoll;
    engine::Event<> OnFinishEnter;
    engine::Event<> OnFinishExit;

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    [[nodiscard]] bool IsOnAction() const { return isOnAction; }
    [[nodiscard]] RiderState VehicleRiderState() const { return riderState_; }

    // Starts boarding `vehicle` through its first door with a free seat. False (and nothing changes) when the
    // rider is unavailable or busy, the hero is on another ride, or the vehicle refuses.
    virtual bool EnterVehicle(engine::Ref<qvVehicleAssistant> vehicle);
    // Starts getting out of the ridden vehicle; false when not seated.
    virtual bool ExitVehicle();
    // The nearest vehicle within enterDistance that has a free seat, or empty.
    [[nodiscard]] virtual engine::Ref<qvVehicleAssistant> FindVehicle() const;
    virtual void EnterInput();
    virtual void ExitInput();
    // Called as boarding starts, once the vehicle has given the seat.
    virtual void EnterEntry();
    // Out of the seat at once, at the door's exit point (no move); by ragdoll the hero goes limp there.
    virtual void ExitEntry(bool byRagdoll);
    // Thrown out of a wreck: out at once, limp, pushed along `direction` (unit, horizontal).
    virtual void ExitByRagdoll(DamageRecord damage, engine::Vector3 direction, float force);
    virtual void EnterActionState();
    virtual void ExitActionState(bool byRagdoll);
    // Ends boarding, riding or getting out at once, the hero on foot beside the door.
    virtual void Interrupt();
    // Hands and feet on the seat's IK targets (weights 0 where a target is missing).
    virtual void OnIKHands(engine::Animator& animator);
    virtual void OnIKFeet(engine::Animator& animator);

    // The seat and entry taken; nullptr when none. Do not keep them.
    [[nodiscard]] VehicleEntrySeat* GetSeat() const;
    [[nodiscard]] qvVehicleEntry* GetEntry() const;
    [[nodiscard]] qvThirdPersonController* GetController() const;

    static void Describe(engine::TypeTable<qvVehicleRider>& table);

protected:
    void Start() override;
    void Update() override;
    void OnAnimatorIK(int layer) override;

    virtual engine::Routine StartUpRoutine();
    engine::Routine MoveIntoSeatRoutine();
    engine::Routine MoveOutRoutine();
    void SetRiderState(RiderState value) { riderState_ = value; }

private:
    void LockController();
    void UnlockController();
    void SetCapsuleForRiding(bool riding);
    void PlaceAtExitPoint();
    void ReleaseSeat();
    [[nodiscard]] bool IsBusyElsewhere() const;

    RiderState riderState_ = RiderState::None;
    engine::RoutineHandle moveRoutine_;
};
