/*
 * Keeps track of who sits where in a vehicle and what becomes of them when it is destroyed. The
 * seats in entryList hold the state: EnterEntry and ExitEntry mark them through SetEntry,
 * ExitActionState frees them, and RefreshOnAction derives isOnAction and its events from them
 * after each change. playerRider and isPlayerOnBoard follow the player alone, whose colliders
 * ignore the vehicle's from entering until the seat is freed. When the health runs out,
 * OnVehicleDamage deals with the riders first, then starts the delayed destruction and lets the
 * wreck fall.
 */
#include "addon/vehicles/qvVehicleAssistant.h"

#include "addon/core/qvThirdPersonInput.h"
#include "addon/vehicles/qvVWLauncher.h"
#include "addon/vehicles/qvVWRocketLauncher.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

using namespace engine;

namespace {

// Below this length the exit point counts as directly above or below the seat, and the rider gets
// no push direction.
constexpr float kShortestPush = 0.00001f;

}  // namespace

void qvVehicleAssistant::Awake() {
    tr = Ref<Transform>(GetTransform());
    rb = Ref<Rigidbody>(GetComponent<Rigidbody>());
    if (const Rigidbody* body = rb.Resolve()) {
        originMass = body->GetMass();
    }
    // Remembers each door's resting pose relative to its parent. An entry without a door gets zero
    // and identity, so the values are defined either way.
    for (qvVehicleEntry& entry : entryList) {
        const GameObject* door = entry.doorModel.Resolve();
        entry.originDoorLocalPosition = door != nullptr ? door->GetTransform().GetLocalPosition() : Vector3::zero;
        entry.originDoorRotation = door != nullptr ? door->GetTransform().GetLocalRotation() : Quaternion::identity;
    }
    colliders.clear();
    // Inactive children are included. A collider added to the vehicle after this loop is unknown
    // to IgnoreColliders and FilterCollider unless it is put in the list as well.
    for (Collider* collider : GetComponentsInChildren<Collider>(true)) {
        colliders.emplace_back(collider);
    }
    waterCaster.useCast = false;
}

void qvVehicleAssistant::Start() {
    qvHealthController::Start();
    // These two values replace whatever was set on the exposed waterCaster field.
    waterCaster.radius = 0.1f;
    waterCaster.maxDistance = Mathf::Infinity;
    // Removing the handler first leaves a single subscription even if it was already registered;
    // two would run the handler twice per hit.
    onReceiveDamage.Unsubscribe(*this, &qvVehicleAssistant::OnVehicleDamage);
    onReceiveDamage.Subscribe(*this, &qvVehicleAssistant::OnVehicleDamage);
    // Comes last because EnterEntry refuses riders while the vehicle is not available, so boarding
    // opens only after the setup.
    SetIsAvailable(true);
}

void qvVehicleAssistant::FixedUpdate() {
    if (!IsAvailable()) {
        return;
    }
    if (const Rigidbody* body = rb.Resolve()) {
        // While the vehicle is unavailable or has no body, speed keeps its last value instead of
        // dropping to 0.
        speed = body->GetVelocity().magnitude();
    }
}

void qvVehicleAssistant::SetIsOnAction(bool value) {
    // Events mark changes only, so RefreshOnAction can be called after every seat change without
    // raising them again. The field is set before the event, and listeners already see the new
    // state.
    if (value == isOnAction) {
        return;
    }
    isOnAction = value;
    if (value) {
        OnStartAction.Invoke();
    } else {
        OnFinishAction.Invoke();
    }
}

bool qvVehicleAssistant::HasVehicleWeapon() const {
    // One launcher of either kind on one seat is enough, whether or not anybody sits there.
    return std::any_of(entryList.begin(), entryList.end(), [](const qvVehicleEntry& entry) {
        return std::any_of(entry.seatList.begin(), entry.seatList.end(), [](const VehicleEntrySeat& seat) {
            return seat.gunLauncher.IsValid() || seat.rocketLauncher.IsValid();
        });
    });
}

void qvVehicleAssistant::OnVehicleDamage(DamageRecord /*damage*/) {
    // The damage itself was already applied by the health code, so only the resulting death
    // matters here. The flag lets this run once, though a wreck may go on being hit.
    if (!useHealth || !IsDead() || isDestroySelfTriggered) {
        return;
    }
    // Set before the riders are handled, so damage raised while they are thrown out cannot start
    // the destruction again.
    isDestroySelfTriggered = true;
    if (destroySelf) {
        // The rider setting matters only with someone aboard. An empty vehicle with destroySelf on
        // is destroyed even when the setting is DontDestroy.
        if (VehicleEntryExtension::AnyRiderOnBoard(entryList)) {
            // DontDestroy leaves the method at once, so no destruction is scheduled and the riders
            // stay seated. The other three go on to the routine below, and None keeps its riders
            // aboard until the delay is over.
            switch (riderBehaviourOnVehicleDestroy) {
                case qvRiderBehaviourOnVehicleDestroy::DontDestroy: LetWreckFall(); return;
                case qvRiderBehaviourOnVehicleDestroy::None: LockPlayerRiders(); break;
                case qvRiderBehaviourOnVehicleDestroy::DestroyAndRagdollExit: ExitRidersByRagdoll(); break;
                case qvRiderBehaviourOnVehicleDestroy::DestroyAndInstantExit: ExitRidersInstantly(); break;
            }
        }
        StartRoutine(DestroyVehicleRoutine());
    }
    // Reached with destroySelf off, and also right after the routine has started, so the wreck
    // falls during destroyDelay.
    LetWreckFall();
}

void qvVehicleAssistant::LockPlayerRiders() {
    for (const Ref<qvVehicleRider>& riderRef : SeatedRiders()) {
        qvVehicleRider* rider = riderRef.Resolve();
        // Only the player's own rider is locked. Other riders aboard are left as they are.
        if (rider == nullptr || riderRef != playerRider) {
            continue;
        }
        if (qvThirdPersonInput* input = rider->tpInput.Resolve()) {
            input->SetLockAllInput(true);
        }
        rider->lockInput = true;
    }
}

void qvVehicleAssistant::ExitRidersByRagdoll() {
    // Works on a copy of the riders, so an exit that frees seats in entryList does not disturb the
    // loop.
    for (const Ref<qvVehicleRider>& riderRef : SeatedRiders()) {
        qvVehicleRider* rider = riderRef.Resolve();
        const std::optional<VehicleSeatIndex> index = VehicleEntryExtension::GetRiderEntrySeat(entryList, rider);
        if (rider == nullptr || !index) {
            continue;
        }
        const qvVehicleEntry& entry = entryList[static_cast<std::size_t>(index->entry)];
        const Transform* seat = entry.seatList[static_cast<std::size_t>(index->seat)].seat.Resolve();
        const Transform* exitPoint = entry.exitCheckPoint.Resolve();
        Vector3 direction;
        if (seat != nullptr && exitPoint != nullptr) {
            // Height is taken out so the push is level: a seat at (0, 1, 0) and an exit point at
            // (2, 0, 0) differ by (2, -1, 0), which flattens and normalizes to (1, 0, 0).
            const Vector3 flat = Vector3::ProjectOnPlane(exitPoint->GetPosition() - seat->GetPosition(), Vector3::up);
            direction = flat.magnitude() < kShortestPush ? Vector3::zero : flat.normalized();
        }
        rider->forceExitDamage.sender = tr;
        rider->forceExitDamage.activeRagdoll = true;
        rider->ExitByRagdoll(rider->forceExitDamage, direction, rider->exitRagdollForce);
    }
}

void qvVehicleAssistant::ExitRidersInstantly() {
    for (const Ref<qvVehicleRider>& riderRef : SeatedRiders()) {
        if (qvVehicleRider* rider = riderRef.Resolve()) {
            rider->ExitEntry(false);
        }
    }
}

void qvVehicleAssistant::LetWreckFall() {
    if (Rigidbody* body = rb.Resolve()) {
        // A body that is kinematic, constrained or without gravity would hang where it was
        // destroyed, so all three are lifted together.
        body->SetUseGravity(true);
        body->SetIsKinematic(false);
        body->SetConstraints(RigidbodyConstraints::None);
    }
}

Routine qvVehicleAssistant::DestroyVehicleRoutine() {
    // The riders are gathered after the wait, so one who got out in the meantime is not touched.
    co_await WaitSeconds(destroyDelay);
    // A rider kept aboard (locked in by None) would go with the vehicle and stay locked for good: put it out.
    for (const Ref<qvVehicleRider>& riderRef : SeatedRiders()) {
        if (qvVehicleRider* rider = riderRef.Resolve()) {
            rider->lockInput = false;
            rider->ExitEntry(false);
        }
    }
    // Removes the whole vehicle object with its children, not just this component, which is why
    // the riders must be out first.
    Object::Destroy(Ref<Object>(&GetGameObject()));
}

// Returns a copy in entry and seat order. It goes by the rider reference and not by seatState, so
// riders who are still getting in or out are included.
std::vector<Ref<qvVehicleRider>> qvVehicleAssistant::SeatedRiders() const {
    std::vector<Ref<qvVehicleRider>> riders;
    for (const qvVehicleEntry& entry : entryList) {
        for (const VehicleEntrySeat& seat : entry.seatList) {
            if (seat.rider.IsValid()) {
                riders.push_back(seat.rider);
            }
        }
    }
    return riders;
}

bool qvVehicleAssistant::IsValidEntry(int entryIndex) const {
    // With two entries, 0 and 1 pass while -1 and 2 are refused. The sign is tested before the
    // conversion to an unsigned size.
    return entryIndex >= 0 && static_cast<std::size_t>(entryIndex) < entryList.size();
}

bool qvVehicleAssistant::EnterEntry(int entryIndex, Ref<qvVehicleRider> rider) {
    if (!IsAvailable() || entryList.empty() || !IsValidEntry(entryIndex)) {
        return false;
    }
    // Reserves the seat in the Enter state. No seat means no boarding, and nothing else has been
    // changed by then.
    qvVehicleEntry* entry = SetEntry(entryIndex, rider, VehicleSeatState::Enter);
    if (entry == nullptr) {
        return false;
    }
    qvVehicleRider* boarding = rider.Resolve();
    // Other riders are done once they have a seat. The player fields, the collider changes and
    // OnStartRiderEnter are for the player only.
    if (boarding == nullptr || !boarding->GetGameObject().CompareTag("Player")) {
        return true;
    }
    playerRider = rider;
    isPlayerOnBoard = true;
    for (Collider* collider : boarding->GetComponentsInChildren<Collider>(true)) {
        // Keeps the player's body and the vehicle from pushing each other apart while they
        // overlap. ExitActionState reverses it.
        IgnoreColliders(*collider, true);
    }
    OnStartRiderEnter.Invoke();
    return true;
}

bool qvVehicleAssistant::ExitEntry(int entryIndex, Ref<qvVehicleRider> rider, float /*delay*/) {
    if (!IsValidEntry(entryIndex)) {
        return false;
    }
    const std::optional<VehicleSeatIndex> index = VehicleEntryExtension::GetRiderEntrySeat(entryList, rider.Resolve());
    // A rider can leave only through the entry where it holds a seat. Any other index is refused
    // without a change.
    if (!index || index->entry != entryIndex) {
        return false;
    }
    // The seat still belongs to the rider in the Exit state; ExitActionState is what frees it.
    SetEntry(entryIndex, rider, VehicleSeatState::Exit);
    OnStartRiderExit.Invoke();
    return true;
}

// Finds the seat for a rider and writes the new state to it. The returned pointer leads into
// entryList, so it must not be kept across a change to that list.
qvVehicleEntry* qvVehicleAssistant::SetEntry(int entryIndex, Ref<qvVehicleRider> rider, VehicleSeatState seatState) {
    if (!IsValidEntry(entryIndex) || !rider.IsValid()) {
        return nullptr;
    }
    qvVehicleEntry& entry = entryList[static_cast<std::size_t>(entryIndex)];
    std::optional<int> seatIndex;
    const std::optional<VehicleSeatIndex> held = VehicleEntryExtension::GetRiderEntrySeat(entryList, rider.Resolve());
    // A rider already in this entry keeps its seat, and one without a seat gets an empty one. A
    // rider seated at another entry gets neither, so it cannot hold two seats at once.
    if (held && held->entry == entryIndex) {
        seatIndex = held->seat;
    } else if (!held) {
        seatIndex = VehicleEntryExtension::TryGetEmptyEntrySeat(entry);
    }
    if (!seatIndex) {
        return nullptr;
    }
    VehicleEntrySeat& seat = entry.seatList[static_cast<std::size_t>(*seatIndex)];
    seat.rider = rider;
    seat.seatState = seatState;
    RefreshOnAction();
    return &entry;
}

void qvVehicleAssistant::EnterActionState(Ref<qvVehicleRider> /*rider*/) {}

void qvVehicleAssistant::ExitActionState(int entryIndex, Ref<qvVehicleRider> rider) {
    const std::optional<VehicleSeatIndex> index = VehicleEntryExtension::GetRiderEntrySeat(entryList, rider.Resolve());
    if (!index || index->entry != entryIndex) {
        return;
    }
    VehicleEntrySeat& seat =
        entryList[static_cast<std::size_t>(index->entry)].seatList[static_cast<std::size_t>(index->seat)];
    // Rider and state are cleared together: a leftover Occupied state would keep the vehicle on
    // action, and a leftover rider would still be listed by SeatedRiders.
    seat.rider = {};
    seat.seatState = VehicleSeatState::None;
    // The parameter is a separate copy, so clearing the seat's reference above does not affect it.
    // The colliders are restored before playerRider is forgotten.
    if (rider == playerRider) {
        if (qvVehicleRider* leaving = rider.Resolve()) {
            for (Collider* collider : leaving->GetComponentsInChildren<Collider>(true)) {
                IgnoreColliders(*collider, false);
            }
        }
        playerRider = {};
        isPlayerOnBoard = false;
    }
    // Runs last, so listeners of OnFinishAction find the seat free and the player fields cleared.
    RefreshOnAction();
}

void qvVehicleAssistant::RefreshOnAction() {
    // Only Occupied counts. One seated rider beside one still entering keeps the vehicle on
    // action, while a lone rider in the Exit state does not.
    const bool anyoneSeated = std::any_of(entryList.begin(), entryList.end(), [](const qvVehicleEntry& entry) {
        return std::any_of(entry.seatList.begin(), entry.seatList.end(),
                           [](const VehicleEntrySeat& seat) { return seat.seatState == VehicleSeatState::Occupied; });
    });
    SetIsOnAction(anyoneSeated);
}

void qvVehicleAssistant::Interrupt(Ref<qvVehicleRider> rider) {
    const std::optional<VehicleSeatIndex> index = VehicleEntryExtension::GetRiderEntrySeat(entryList, rider.Resolve());
    if (!index) {
        return;
    }
    // Frees the seat at once, without passing through the Exit state. If this takes the vehicle
    // off action, OnFinishAction is raised before OnInterruptedAction.
    ExitActionState(index->entry, rider);
    OnInterruptedAction.Invoke();
}

void qvVehicleAssistant::SetVehicleController(Ref<qvVehicleRider> /*rider*/, bool /*enable*/, bool /*autoDrive*/) {}

void qvVehicleAssistant::SetVehicleCameraController(Ref<qvVehicleRider> /*rider*/, bool /*enable*/) {}

void qvVehicleAssistant::IgnoreColliders(Collider& collider, bool ignore) {
    for (const Ref<Collider>& ref : colliders) {
        Collider* own = ref.Resolve();
        // A pair is skipped when either collider is outside the physics world, or when both are
        // the same one. Skipped pairs are not remembered or retried later.
        if (own != nullptr && own != &collider && own->IsInPhysicsWorld() && collider.IsInPhysicsWorld()) {
            Physics::IgnoreCollision(collider, *own, ignore);
        }
    }
}

bool qvVehicleAssistant::FilterCollider(Collider& other) {
    // Compares identity, so a collider that is gone matches nothing: its reference resolves to
    // null, and other always has an address.
    return std::any_of(colliders.begin(), colliders.end(),
                       [&other](const Ref<Collider>& ref) { return ref.Resolve() == &other; });
}

bool qvVehicleAssistant::HasEmptySeat() const {
    // One free seat at one entry is enough. A vehicle without entries has none and gives false.
    return std::any_of(entryList.begin(), entryList.end(), [](const qvVehicleEntry& entry) {
        return VehicleEntryExtension::TryGetEmptyEntrySeat(entry).has_value();
    });
}

bool qvVehicleAssistant::HasAllSeatOccupied() const {
    return VehicleEntryExtension::HasAllSeatOccupied(entryList);
}

bool qvVehicleAssistant::IsAllRidersOnBoard() const {
    return VehicleEntryExtension::IsAllRidersOnBoard(entryList);
}

void qvVehicleAssistant::Describe(TypeTable<qvVehicleAssistant>& table) {
    // Settings are registered here, while state worked out during play, such as speed, isOnAction
    // and playerRider, is left out.
    table.Base<qvHealthController>();
    table.Field("useHealth", &qvVehicleAssistant::useHealth);
    table.Field("destroySelf", &qvVehicleAssistant::destroySelf);
    table.Field("destroyDelay", &qvVehicleAssistant::destroyDelay);
    table.Field("riderBehaviourOnVehicleDestroy", &qvVehicleAssistant::riderBehaviourOnVehicleDestroy);
    table.Field("boardingCameraState", &qvVehicleAssistant::boardingCameraState);
    table.Field("outsidePivot", &qvVehicleAssistant::outsidePivot);
    table.Field("defaultCameraMode", &qvVehicleAssistant::defaultCameraMode);
    table.Field("groundLayerMask", &qvVehicleAssistant::groundLayerMask);
    table.Field("groundCaster", &qvVehicleAssistant::groundCaster);
    table.Field("waterCaster", &qvVehicleAssistant::waterCaster);
    table.Field("obstacleLayerMask", &qvVehicleAssistant::obstacleLayerMask);
    table.Field("crashCaster", &qvVehicleAssistant::crashCaster);
    table.Field("entryList", &qvVehicleAssistant::entryList);
    table.Field("vehicleType", &qvVehicleAssistant::vehicleType);
    table.Field("useFreeze", &qvVehicleAssistant::useFreeze);
    table.Field("minGroundDistance", &qvVehicleAssistant::minGroundDistance);
    table.Field("maxExitVehicleSpeed", &qvVehicleAssistant::maxExitVehicleSpeed);
    table.Field("waterLayerMask", &qvVehicleAssistant::waterLayerMask);
    table.Field("waterTag", &qvVehicleAssistant::waterTag);
    table.Field("waterResistance", &qvVehicleAssistant::waterResistance);
    table.Field("waterTriggerType", &qvVehicleAssistant::waterTriggerType);
    table.Field("waterThreshold", &qvVehicleAssistant::waterThreshold);
    table.Field("waterSurfaceThreshold", &qvVehicleAssistant::waterSurfaceThreshold);
    table.Field("debugMode", &qvVehicleAssistant::debugMode);
}
