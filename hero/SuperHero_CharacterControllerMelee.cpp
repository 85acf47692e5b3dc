// The target under the crosshair, the run to it and the hits: the focus ray, the punch run, the arrival and
// sprint hits the trigger router reports, the attack rotation and the cancel.
#include "hero/SuperHero_CharacterController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/FootCollider.h"
#include "packages/traffic/TrafficVehicle.h"

#include <cmath>
#include <optional>

using namespace engine;

namespace {

// Finds what lies under the crosshair, runs the hero to it and strikes it. VehicleFocusUpdate
// keeps currentTarget, which the laser, the run and the arrival check share. PunchBoolFollow
// starts a run, ForwardToPunch steers it, and k_OnCollisionEnter recognises the arrival and goes
// on to ChooseAttak, which opens the hand box for a hit. PunchAttackBool and PickVehicleBool tell
// which arrival is awaited, while attackbool lets other contacts count as sprint hits.
// ForwardToPunch takes the controls away, so both DisableHandAndFootCollider and
// CancelPunchVehicle have to give them back.
constexpr std::string_view kEnemyTag = "Enemy";
constexpr std::string_view kWallRunTag = "WallRun";
constexpr int kPunchArriveLevels = 1;    // the reported collider hangs right below the target
constexpr int kVehicleArriveLevels = 3;  // a car's colliders may sit up to three levels below its root

// What a ray hit: the body the collider moves with, else the collider's own object.
GameObject* HitObject(const RaycastHit& hit) {
    if (const Transform* transform = hit.transform.Resolve()) {
        return &transform->GetGameObject();
    }
    const Collider* collider = hit.collider.Resolve();
    return collider != nullptr ? &collider->GetGameObject() : nullptr;
}

void SetBoxEnabled(Ref<GameObject> box, bool enabled) {
    const GameObject* object = box.Resolve();
    if (BoxCollider* collider = object != nullptr ? object->GetComponent<BoxCollider>() : nullptr) {
        collider->SetEnabled(enabled);
    }
}

}  // namespace

// Casts up to three rays along the same line: traffic, then pedestrians, then surfaces. A later
// mask is tried only when the earlier ones hit nothing, so a car wins over a person standing
// nearer to the camera.
void SuperHero_CharacterController::VehicleFocusUpdate() {
    PlayerSkinsHandler* hub = Hub();
    if (hub == nullptr || hub->crosshairBool) {
        // With crosshairBool set, the current target and the beam's end stay as they were.
        return;
    }
    const Camera* camera = hub->targetCamera.Resolve();
    const RectTransform* crosshair = hub->crosshair.Resolve();
    if (camera == nullptr || crosshair == nullptr) {
        return;
    }

    const Vector2 aim = crosshair->GetScreenRect().center();
    const Ray ray = camera->ScreenPointToRay(Vector3(aim.x, aim.y, 0.0f));
    if (std::optional<RaycastHit> hit = Physics::Raycast(ray, maxLockDistance, targetLayer.value)) {
        endPosition = hit->point;
        GameObject* object = HitObject(*hit);
        if (object != nullptr && object->CompareTag(TrafficCarTag)) {
            LockTarget(*object);
            // The target has to be locked first, because InstantiateDummyCar looks for the car
            // through currentTarget. With the laser off this call returns at once, and the car is
            // merely highlighted.
            DestroyVehicleWithLaser();
            return;
        }
        ReleaseTarget();
    } else if (std::optional<RaycastHit> person = Physics::Raycast(ray, maxLockDistance, PedistianLayer.value)) {
        GameObject* object = HitObject(*person);
        if (object != nullptr && object->CompareTag(kEnemyTag)) {
            LockTarget(*object);
            FireUpPedestrian(currentTarget);
            return;
        }
        // A passer-by is no target: its highlight goes with it.
        ReleaseTarget();
    } else if (std::optional<RaycastHit> surface = Physics::Raycast(ray, maxLockDistance, fireEffectLayerMask.value);
               surface && LaserBool) {
        // Reached only with the laser on; with it off, a surface hit falls to the branch below and
        // releases the target.
        ApplyFireEffect(surface->point);
        endPosition = surface->point;
        GameObject* object = HitObject(*surface);
        currentTarget = object != nullptr ? Ref<GameObject>(object) : Ref<GameObject>();
        return;
    } else {
        ReleaseTarget();
    }
    // No branch has returned, so the end point is the far end of the ray: from (0, 0, 0) along (0,
    // 0, 1) with a maxLockDistance of 50 it is (0, 0, 50).
    endPosition = ray.origin + ray.direction * maxLockDistance;
}

void SuperHero_CharacterController::LockTarget(GameObject& target) {
    // Takes the highlight off the previous target only when the target changes, so looking
    // steadily at one object does not switch its outline off and on.
    if (currentTarget.IsValid() && currentTarget.Resolve() != &target) {
        SetOutline(currentTarget, false);
    }
    currentTarget = Ref<GameObject>(target);
    SetOutline(currentTarget, true);
    PlayerSkinsHandler* hub = Hub();
    if (hub == nullptr) {
        return;
    }
    // The rope is ruled out while something is locked; ReleaseTarget allows it again.
    hub->RopeBool = false;
    if (Image* image = hub->crosshairImage.Resolve()) {
        image->color = Color(1.0f, 0.0f, 0.0f, 1.0f);
        image->SetEnabled(true);
    }
    SetHubObjectShown(&PlayerSkinsHandler::ThrowRopeButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::RopeImage, false);
}

void SuperHero_CharacterController::ReleaseTarget() {
    // The outline goes first, since after the reset there is no reference left to find the object
    // by.
    SetOutline(currentTarget, false);
    currentTarget.Reset();
    if (PlayerSkinsHandler* hub = Hub()) {
        hub->RopeBool = true;
    }
}

void SuperHero_CharacterController::PunchBoolFollow() {
    if (!currentTarget.IsValid()) {
        return;
    }
    // These two steps come before the check below, so pressing again during a run renews them
    // without repeating the button changes.
    attackbool = true;
    SetTargetKinematic(true);
    if (IsRunUnderWay()) {
        return;
    }

    // Also makes IsPowerBlocked refuse the area powers until the strike is over or the run is
    // cancelled.
    PunchAttackBool = true;
    PlayerSkinsHandler* hub = Hub();
    if (hub != nullptr) {
        hub->AbilititesButtonState(false);
    }
    SetHubObjectShown(&PlayerSkinsHandler::MotorCycleSpwanButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::PickVehicleButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::PunchFollowButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::CancelPunchButton, true);
    if (hub != nullptr && hub->GorillaSpawnBool) {
        SetHubObjectShown(&PlayerSkinsHandler::GorillaCanvas, false);
    }
    VehicleFocus = true;
}

void SuperHero_CharacterController::ForwardToPunch() {
    const GameObject* target = currentTarget.Resolve();
    if (target == nullptr) {
        // The target went (blown up, driven off the map) before the hero got there: without this the run would
        // keep the controls off for good.
        if (!IsHandWindowOpen()) {
            // With the hand box on, the strike has already begun and has its own ending in
            // DisableHandAndFootCollider, so a target lost at that point does not cancel it.
            CancelPunchVehicle();
        }
        return;
    }

    const Vector3 to = target->GetTransform().GetPosition();
    if (Vector3::Distance(GetTransform().GetPosition(), to) < kPunchArriveDistance) {
        // Close to the target, touched colliders no longer count as sprint hits. PunchAttackBool
        // stays set, because the arrival itself is decided by contact in k_OnCollisionEnter.
        attackbool = false;
        if (Rigidbody* body = _rigidbody.Resolve()) {
            body->SetVelocity(Vector3::zero);
        }
    }
    SetTargetKinematic(true);
    SetRotateWithCamera(true);
    RunToward(to);
    SetInputMagnitude(kRunInputMagnitude);
    SetControlsEnabled(false);
}

void SuperHero_CharacterController::k_OnCollisionEnter(Ref<Collider> collision) {
    Collider* collider = collision.Resolve();
    if (collider == nullptr) {
        return;
    }
    const GameObject* target = currentTarget.Resolve();
    // Read before the branches below, which can clear PickVehicleBool, so the wall check judges
    // the run as it stood when the contact came.
    const bool runUnderWay = IsRunUnderWay();

    if (PunchAttackBool) {
        if (target != nullptr && IsBelow(*collider, *target, kPunchArriveLevels)) {
            // Cleared before the sprint check at the end, so the contact that counts as the
            // arrival is not also handled as a sprint hit.
            attackbool = false;
            StopHeroBody();
            SetHubObjectShown(&PlayerSkinsHandler::CancelPunchButton, false);
            ChooseAttak();
        }
    } else if (PickVehicleBool) {
        if (target != nullptr && IsBelow(*collider, *target, kVehicleArriveLevels)) {
            attackbool = false;
            // Cleared before the lift, so touching another collider of the same car does not enter
            // this branch again.
            PickVehicleBool = false;
            StopHeroBody();
            SetHubObjectShown(&PlayerSkinsHandler::CancelVehicleButton, false);
            PickNearestVehicle();
        }
    }

    // Touching a WallRun surface gives up the run and returns the controls to the player.
    if (runUnderWay && collider->GetGameObject().CompareTag(kWallRunTag)) {
        attackbool = false;
        PunchAttackBool = false;
        PickVehicleBool = false;
        SetInputMagnitude(0.0f);
        SetControlsEnabled(true);
        SetRotateWithCamera(false);
        // Has to come before the reset: SetTargetKinematic finds the body through currentTarget,
        // and in the other order the target would stay kinematic.
        SetTargetKinematic(false);
        currentTarget.Reset();
    }

    if (attackbool) {
        SprintHit(*collider);
    }
}

void SuperHero_CharacterController::k_OnCollisionStay(Ref<Collider> /*collision*/) {}

void SuperHero_CharacterController::k_OnTriggerExit(Ref<Collider> /*collision*/) {}

// Running into a traffic car while sprinting (or past other things during a run) knocks it out of traffic: its
// dummy takes the push and blows up a second later.
void SuperHero_CharacterController::SprintHit(Collider& collider) {
    Debug::Log("{}", collider.GetGameObject().GetName());
    const Transform* parent = collider.GetTransform().GetParent();
    // The tag is looked for exactly one level above the collider; anything else is logged but not
    // pushed.
    if (parent != nullptr && parent->GetGameObject().CompareTag(TrafficCarTag)) {
        const Rigidbody* carBody = parent->GetGameObject().GetComponentInParent<Rigidbody>();
        TrafficVehicle* vehicle =
            carBody != nullptr ? carBody->GetGameObject().GetComponentInParent<TrafficVehicle>() : nullptr;
        GameObject* dummy = vehicle != nullptr ? MakeDummyOf(*vehicle) : nullptr;
        if (Rigidbody* dummyBody = dummy != nullptr ? dummy->GetComponent<Rigidbody>() : nullptr) {
            // With the hero at (0, 0, 0) and the collider at (0, 0, 2), away is (0, 0, 1): the
            // dummy gets CollisonAttackForce forwards and kSprintHitUpwardForce upwards.
            const Vector3 away = (collider.GetTransform().GetPosition() - GetTransform().GetPosition()).normalized();
            dummyBody->AddForce(away * CollisonAttackForce + Vector3::up * kSprintHitUpwardForce, ForceMode::Impulse);
        }
    }
    // Runs even when this contact made no dummy. The routine blows up an object only if it is
    // still in heldVehicles, but it hides the car buttons either way.
    StartRoutine(DestroyHeldVehicleAfterSeconds(lastPowerDummy, kSprintHitRemovalDelay));
}

bool SuperHero_CharacterController::IsHandWindowOpen() const {
    const GameObject* box = RightHandCollider.Resolve();
    const BoxCollider* collider = box != nullptr ? box->GetComponent<BoxCollider>() : nullptr;
    // The enabled hand box doubles as the sign that a strike is in progress: OpenHandHitWindow
    // switches it on and DisableHandAndFootCollider switches it off. A missing box counts as
    // closed.
    return collider != nullptr && collider->IsEnabled();
}

bool SuperHero_CharacterController::IsBelow(const Collider& collider, const GameObject& target, int levels) {
    // The climb starts at the parent, so a collider on the target itself does not match. With
    // three levels, a collider whose great-grandparent is the target still matches; one level
    // deeper does not.
    const Transform* above = collider.GetTransform().GetParent();
    for (int level = 0; level < levels && above != nullptr; ++level) {
        if (&above->GetGameObject() == &target) {
            return true;
        }
        above = above->GetParent();
    }
    return false;
}

void SuperHero_CharacterController::ChooseAttak() {
    // A stored index outside the rotation starts it over rather than playing nothing for ever.
    if (index < 0 || index > 3) {
        index = 0;
    }
    switch (index) {
        case 0: PushBackPunch(); break;
        case 1: PushUpPunch(); break;
        case 2: PushBackKick(); break;
        default: PushupKick(); break;
    }
    // Moves on after the attack has been chosen, so the calls go 0, 1, 2, 3 and back to 0. A
    // stored 7 is first set to 0, plays PushBackPunch and leaves 1.
    index = index == 3 ? 0 : index + 1;
}

void SuperHero_CharacterController::PushBackPunch() {
    OpenHandHitWindow("PushBackPunch", 0.86f);
}

void SuperHero_CharacterController::PushUpPunch() {
    OpenHandHitWindow("PushUpPunch", 0.96f);
}

void SuperHero_CharacterController::PushBackKick() {
    OpenHandHitWindow("PushBackKick", 0.495f);
}

void SuperHero_CharacterController::PushupKick() {
    OpenHandHitWindow("PushupKick", 0.75f);
}

void SuperHero_CharacterController::PushRollPunch() {
    OpenHandHitWindow("PushRollPunch", 0.9f);
}

// Every attack, kicks included, strikes with the hand box: the foot box is only ever switched off.
void SuperHero_CharacterController::OpenHandHitWindow(const char* attack, float animationTime) {
    // A time of 0.86 with a reduceTime of 0.2 gives a window of 0.66; the absolute value keeps the
    // result from going negative.
    const float time = std::abs(animationTime - reduceTime);
    Debug::Log("{}: Time: {}", attack, time);
    SetBoxEnabled(RightHandCollider, true);
    if (const GameObject* box = RightHandCollider.Resolve()) {
        // The component that receives the window's length sits on the hand box, whatever its name
        // suggests.
        if (FootCollider* hit = box->GetComponent<FootCollider>()) {
            hit->EnableThis(time);
        }
    }
    // The attack name is also the animator state's name, so the two have to match exactly.
    PlayAnimatorState(attack);
}

void SuperHero_CharacterController::DisableHandAndFootCollider() {
    SetHubObjectShown(&PlayerSkinsHandler::CancelPunchButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::PunchFollowButton, true);
    // In flight this whole group is left as it is, and the ability animator is not switched on.
    if (!IsFlying()) {
        SetHubButtonInteractable(&PlayerSkinsHandler::PickStone_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::ThunderClap_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::AtomicRush_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::AreaDamage_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::PickVehicle_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::PunchFollow_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::PlayerAbilitites_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::PlayerGuns_Button, true);
        if (PlayerSkinsHandler* hub = Hub()) {
            hub->EnableAbilityAnimator();
        }
    }
    // Repeated outside the check so that lifting and punching also come back in flight.
    SetHubButtonInteractable(&PlayerSkinsHandler::PickVehicle_Button, true);
    SetHubButtonInteractable(&PlayerSkinsHandler::PunchFollow_Button, true);
    SetControlsEnabled(true);
    SetRotateWithCamera(false);
    SetBoxEnabled(RightHandCollider, false);
    SetBoxEnabled(RightFootCollider, false);
    PunchAttackBool = false;
    VehicleFocus = false;
}

// Ends a punch run or a run to a car alike, and ForwardToPunch calls it too when the target has
// vanished. In that case there is no body left to release, and the remaining steps still restore
// the controls and buttons.
void SuperHero_CharacterController::CancelPunchVehicle() {
    attackbool = false;
    PickVehicleBool = false;
    PunchAttackBool = false;
    SetTargetKinematic(false);
    SetRotateWithCamera(false);
    SetInputMagnitude(0.0f);
    SetControlsEnabled(true);
    currentTarget.Reset();
    SetHubObjectShown(&PlayerSkinsHandler::ThrowVehicleButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::DropVehicleButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::PunchFollowButton, true);
    SetHubObjectShown(&PlayerSkinsHandler::CancelPunchButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::CancelVehicleButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::FlyButton, true);
    SetHubObjectShown(&PlayerSkinsHandler::JumpButton, true);
    PlayerSkinsHandler* hub = Hub();
    // A flying hero keeps the present camera values and tilt; on the ground the camera returns to
    // its defaults and the hero is set upright.
    if (hub != nullptr && !hub->Flying) {
        hub->MotorbikeBool = true;
        hub->EnableAbilityAnimator();
        hub->SetDefaultCamera_Values();
        LevelHero();
    }
    if (hub != nullptr) {
        // Gives back the ability buttons that PunchBoolFollow switched off at the start of the
        // run.
        hub->AbilititesButtonState(true);
    }
    VehicleFocus = false;
    StopWatchdog();
    SetMotorbikeFromFlying();
}
