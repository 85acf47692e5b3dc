// Lifting a traffic car above the head (it is swapped for its physics dummy first), dropping and throwing it,
// the cancel of a run to a car, and the rope pull.
#include "hero/SuperHero_CharacterController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/StonePhysics.h"
#include "hero/TrafficCarWreck.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "packages/traffic/TrafficVehicle.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kAttachedYMin = -20.0f;  // degrees of camera pitch while a car is held
constexpr float kAttachedYMax = 30.0f;
constexpr float kAttachedDistance = 3.0f;  // meters
// Letting go widens the pitch range: it spans 50 degrees while a car is held (-20 to 30), 95 after
// a drop (-20 to 75) and 100 after a throw (-25 to 75).
constexpr float kDroppedYMin = -20.0f;
constexpr float kDroppedYMax = 75.0f;
constexpr float kThrownYMin = -25.0f;
constexpr float kThrownYMax = 75.0f;
constexpr float kThrownDistance = 2.0f;
constexpr float kThrownHeightCheckRadius = 1.0f;
constexpr int kReleasedCullingMask = 2;
// Used after a throw in flight, on top of the common throw settings: the camera's distance goes
// from 2.0 to 0.5, while defaultDistance in both states stays at 2.0.
constexpr float kFlyingThrowDistance = 0.5f;
constexpr float kFlyingThrowLerpRight = 0.1f;
constexpr float kFlyingThrowHeight = 1.0f;
constexpr float kFlyingThrowLerpHeight = 0.65f;
constexpr float kFlyingThrowRotationX = 5.0f;  // degrees

// A layer belongs to one object and is not inherited, hence the walk through all the children. The
// release puts the whole tree on layer 0 and does not bring back layers the parts had before the
// lift.
void SetLayerOfTree(GameObject& root, int layer) {
    root.SetLayer(layer);
    for (const Transform* child : root.GetTransform().GetChildren()) {
        SetLayerOfTree(child->GetGameObject(), layer);
    }
}

// The search starts at the object itself and goes up, so a collider on a car's child part still
// finds the body at the root. Gives null when there is none.
Rigidbody* BodyOf(const GameObject& vehicle) {
    return vehicle.GetComponentInParent<Rigidbody>();
}

// The held car rides at the hand, over the hero's own capsule: they must not push each other about.
void IgnoreHero(const GameObject& vehicle, const GameObject& hero, bool ignore) {
    // AttachVehicle runs this with true and ReleaseHeldVehicle with false over the same kinds of
    // pairs, so a released car can collide with the hero again. Inactive car parts are included,
    // in case they are switched on while carried.
    for (Collider* carPart : vehicle.GetComponentsInChildren<Collider>(true)) {
        for (Collider* heroPart : hero.GetComponents<Collider>()) {
            Physics::IgnoreCollision(*carPart, *heroPart, ignore);
        }
    }
}

}  // namespace

// Without a target the lift starts on the spot. With one, this only raises the flags and switches
// the buttons for the run; the movement itself is in MoveTowardVehicle.
void SuperHero_CharacterController::PicVehicleFollow() {
    if (IsRunUnderWay()) {
        return;
    }
    if (!currentTarget.IsValid()) {
        PickNearestVehicleOnStand();
        return;
    }

    // IsBusy in the trigger code reads both flags, so car doors and markers passed during the run
    // offer nothing.
    PickVehicleBool = true;
    attackbool = true;
    SetHubObjectShown(&PlayerSkinsHandler::PickVehicleButton, false);
    if (PlayerSkinsHandler* hub = Hub()) {
        hub->AbilititesButtonState(false);
    }
    VehicleFocus = true;
    SetHubObjectShown(&PlayerSkinsHandler::CancelVehicleButton, true);
}

// One step of the run. The target's position is read again on each call, so the hero follows it if
// it moves. The controls stay off until AttachVehicle or CancelVehiclePick turns them on, so a run
// has to end in one of the two.
void SuperHero_CharacterController::MoveTowardVehicle() {
    const GameObject* target = currentTarget.Resolve();
    if (target == nullptr) {
        // The car went before the hero got there: the run ends rather than keeping the controls off.
        CancelVehiclePick();
        return;
    }

    SetTargetKinematic(true);
    SetRotateWithCamera(true);
    VehicleFocus = true;
    RunToward(target->GetTransform().GetPosition());
    SetInputMagnitude(kRunInputMagnitude);
    SetControlsEnabled(false);
    attackbool = true;
}

// Starts the lift of the current target, or drops the car already held. The car is not in the hand
// when this returns: PickUpNearestVehicle attaches it later, during the animation.
void SuperHero_CharacterController::PickNearestVehicle() {
    if (isVehiclePickedUp) {
        DropVehicleWithDrag();
        return;
    }
    GameObject* target = currentTarget.Resolve();
    if (target == nullptr) {
        return;
    }

    heldVehicle = currentTarget;
    // The outline goes off while the reference still names the traffic car; after the swap both
    // references point to the dummy.
    SetOutline(heldVehicle, false);
    if (TrafficVehicle* vehicle = target->GetComponent<TrafficVehicle>()) {
        GameObject* dummy = TrafficCarWreck::SwapForDummy(*vehicle);
        if (dummy == nullptr) {
            // A traffic car is never lifted itself: without a dummy there is nothing to lift.
            heldVehicle.Reset();
            // CancelVehiclePick does not clear heldVehicle, hence the reset before it: a reference
            // left there could keep IsBusy true with no lift going on.
            CancelVehiclePick();
            return;
        }
        heldVehicle = Ref<GameObject>(dummy);
        currentTarget = heldVehicle;
        Debug::Log("{}", dummy->GetName());
    }
    // Names the one attach call that may finish this lift: PickUpNearestVehicle acts only on
    // Target and PickUpNearestVehicleOnStand only on Stand. AttachVehicle sets it back to None, so
    // a repeated call does nothing.
    liftSource_ = LiftSource::Target;
    PlayAnimatorBool("Pick", true);
    VehicleFocus = true;
    // Spent only after the swap has worked; the early returns above cost no charge.
    SpendCharge(&PlayerSkinsHandler::ThrowVehicleCounter, &PlayerSkinsHandler::ThrowVehicleText, "ThrowVehicleCounter");
}

// Lifts without a run: a tagged car within kStandReach if there is one, otherwise a dummy made
// from the hub's list. As with the other lift, a call with a car in the hand drops it instead.
void SuperHero_CharacterController::PickNearestVehicleOnStand() {
    if (isVehiclePickedUp) {
        DropVehicleWithDrag();
        return;
    }

    const Transform& self = GetTransform();
    // A member rather than a local, because PickUpNearestVehicleOnStand goes through the same cars
    // later, when the animation gets there.
    colliders.clear();
    for (const Ref<Collider>& found : Physics::OverlapSphere(self.GetPosition(), kStandReach)) {
        const Collider* collider = found.Resolve();
        if (collider != nullptr && collider->GetGameObject().CompareTag(TrafficCarTag)) {
            colliders.push_back(found);
        }
    }

    heldVehicle.Reset();
    if (!colliders.empty()) {
        // Takes the first collider in the order the overlap returned them; no distances are
        // compared. The collider may be only a part, so the car is the object that carries the
        // body.
        const Rigidbody* body = BodyOf(colliders.front()->GetGameObject());
        GameObject* car = body != nullptr ? &body->GetGameObject() : nullptr;
        TrafficVehicle* vehicle = car != nullptr ? car->GetComponent<TrafficVehicle>() : nullptr;
        if (vehicle != nullptr) {
            // If no dummy comes back, both references end up empty and the lift stops at the check
            // below, before the animation and the charge. A car without a TrafficVehicle is lifted
            // as it is.
            GameObject* dummy = TrafficCarWreck::SwapForDummy(*vehicle);
            car = dummy;
            currentTarget = dummy != nullptr ? Ref<GameObject>(dummy) : Ref<GameObject>();
        }
        heldVehicle = car != nullptr ? Ref<GameObject>(car) : Ref<GameObject>();
    } else if (PlayerSkinsHandler* hub = Hub()) {
        // Limits the draw to the start of the list: with 12 cars listed and a kStandDummyCount of
        // 5, one of the first 5 is drawn; with 3 listed, one of those 3. An empty list skips the
        // draw and leads to the warning.
        const std::size_t count = std::min<std::size_t>(hub->DummyVehicle.size(), kStandDummyCount);
        const GameObject* dummyTemplate =
            count > 0
                ? hub->DummyVehicle[static_cast<std::size_t>(hub->random.Range(0, static_cast<int>(count)))].Resolve()
                : nullptr;
        if (dummyTemplate == nullptr) {
            Debug::LogWarning(
                "SuperHero_CharacterController.PickNearestVehicleOnStand: the hub has no dummy car "
                "to lift ({} listed)",
                hub->DummyVehicle.size());
        } else {
            GameObject& made = Instantiate(*dummyTemplate, self.GetPosition() + self.GetUp() * kStandDummyHeight,
                                           Quaternion::identity);
            made.SetActive(true);
            heldVehicle = Ref<GameObject>(made);
        }
    }
    if (!heldVehicle.IsValid()) {
        return;
    }

    liftSource_ = LiftSource::Stand;
    PlayAnimatorBool("Pick", true);
    SetHubObjectShown(&PlayerSkinsHandler::PickVehicleButton, false);
    if (PlayerSkinsHandler* hub = Hub()) {
        hub->AbilititesButtonState(false);
        hub->DisableAbilityAnimator();
        hub->MotorbikeBool = false;
    }
    SetHubObjectShown(&PlayerSkinsHandler::PunchFollowButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::CancelVehicleButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::CancelPunchButton, false);
    SetCarEnterButtonsShown(false);
    SetHubObjectShown(&PlayerSkinsHandler::MotorCycleEnterButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::MotorCycleSpwanButton, false);
    VehicleFocus = true;
    StopWatchdog();
    SpendCharge(&PlayerSkinsHandler::ThrowVehicleCounter, &PlayerSkinsHandler::ThrowVehicleText, "ThrowVehicleCounter");
}

// The candidate is the lifted vehicle itself. The overlap list only tells which cars were near: a stand lift
// that made a dummy has none, and the cars it had are gone once swapped.
void SuperHero_CharacterController::PickUpNearestVehicleOnStand() {
    if (liftSource_ != LiftSource::Stand) {
        return;
    }
    // The references can be dead by now, since a swap removes the traffic car, so each one is
    // resolved again and skipped when empty.
    for (const Ref<Collider>& found : colliders) {
        if (const Collider* collider = found.Resolve()) {
            if (Rigidbody* body = BodyOf(collider->GetGameObject())) {
                body->SetInterpolation(RigidbodyInterpolation::None);
            }
        }
    }
    AttachVehicle(heldVehicle.Resolve(), LiftSource::Stand);
}

void SuperHero_CharacterController::PickUpNearestVehicle() {
    if (liftSource_ != LiftSource::Target) {
        return;
    }
    PickUpNearestVehicleAreaCheck();
}

// Does not look at liftSource_ itself; PickUpNearestVehicle does so before calling. An empty
// heldVehicle is passed on as null, which ends the lift in AttachVehicle.
void SuperHero_CharacterController::PickUpNearestVehicleAreaCheck() {
    AttachVehicle(heldVehicle.Resolve(), LiftSource::Target);
}

// The second half of both lifts, run once the animation reaches the car. Each side effect made
// here on the car (materials, kinematic body, parent, ignored collisions, layer) has its
// counterpart in ReleaseHeldVehicle, so a new one needs an undo there.
void SuperHero_CharacterController::AttachVehicle(GameObject* candidate, LiftSource source) {
    // Cleared before anything else, so that the failed path below also leaves no lift pending.
    liftSource_ = LiftSource::None;
    if (candidate == nullptr) {
        // The lifted car was destroyed before the animation reached its hands: give the controls back.
        Debug::LogWarning("SuperHero_CharacterController: the lifted vehicle is gone; the lift ends");
        PlayAnimatorBool("Pick", false);
        CancelVehiclePick();
        return;
    }
    Rigidbody* body = BodyOf(*candidate);
    if (body != nullptr) {
        // The carried car moves with the hand's transform, not by physics steps, so there is no
        // motion of its own to smooth. The release sets Interpolate again.
        body->SetInterpolation(RigidbodyInterpolation::None);
    }
    SaveAndHideMaterials(*candidate);

    attackbool = false;
    heldVehicle = Ref<GameObject>(candidate);
    if (body != nullptr) {
        // Made kinematic before it is parented, so that gravity and contacts do not move it away
        // from the hand.
        body->SetIsKinematic(true);
    }
    if (Transform* hand = handTransform.Resolve()) {
        Transform& carried = candidate->GetTransform();
        // The parent comes first because the rotation is local: identity then means the hand's own
        // rotation. Set before the parenting, it would refer to the car's former parent.
        carried.SetParent(hand);
        carried.SetPosition(hand->GetPosition());
        carried.SetLocalRotation(Quaternion::identity);
    }
    IgnoreHero(*candidate, GetGameObject(), true);
    SetControlsEnabled(true);
    SetLayerOfTree(*candidate, kHeldVehicleLayer);
    SetCameraLimits(kAttachedYMin, kAttachedYMax);
    SetCameraDistance(kAttachedDistance);
    // A mask of 0 selects no layer at all. Both ways of letting the car go set
    // kReleasedCullingMask instead.
    SetCameraCulling(0);
    SetRotateWithCamera(true);
    isVehiclePickedUp = true;
    SetHubObjectShown(&PlayerSkinsHandler::ThrowVehicleButton, true);
    // The drop button goes with the throw button: nothing else ever shows it.
    SetHubObjectShown(&PlayerSkinsHandler::DropVehicleButton, true);
    if (!IsFlying()) {
        LevelHero();
    }
    SetHubObjectShown(&PlayerSkinsHandler::FlyButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::JumpButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::MotorCycleEnterButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::MotorCycleSpwanButton, false);
    PlayerSkinsHandler* hub = Hub();
    if (hub != nullptr) {
        hub->MotorbikeBool = false;
    }
    VehicleFocus = true;
    // A lift from a stand did the remaining steps when it started, in PickNearestVehicleOnStand;
    // only a lift at the end of a run still needs them.
    if (source != LiftSource::Target) {
        return;
    }
    if (hub != nullptr) {
        hub->AbilititesButtonState(false);
        hub->DisableAbilityAnimator();
    }
    SetHubObjectShown(&PlayerSkinsHandler::PunchFollowButton, false);
    SetCarEnterButtonsShown(false);
    StopWatchdog();
}

// Each lift saves the car's own materials afresh: keeping the earlier lifts' would give this car another
// car's looks back.
void SuperHero_CharacterController::SaveAndHideMaterials(GameObject& vehicle) {
    renderers.clear();
    materialsList.clear();
    for (Renderer* renderer : vehicle.GetComponentsInChildren<Renderer>(true)) {
        renderers.emplace_back(renderer);
        // Saved before the next line replaces them. Both lists grow together, so entry i of one
        // belongs to entry i of the other.
        materialsList.push_back(renderer->sharedMaterials);
        // One transparent entry for each slot: a renderer with 3 materials gets the same
        // transparent one 3 times, so no part of the mesh loses its slot.
        renderer->SetMaterials(std::vector<Ref<Material>>(renderer->sharedMaterials.size(), TranparentMaterial));
    }
}

// Pairs renderers and materials by index. A renderer destroyed while the car was held is skipped
// without shifting the others. The lists stay filled until the next lift clears them.
void SuperHero_CharacterController::RestoreMaterials() {
    for (std::size_t i = 0; i < renderers.size() && i < materialsList.size(); ++i) {
        if (Renderer* renderer = renderers[i].Resolve()) {
            renderer->SetMaterials(materialsList[i]);
        }
    }
}

void SuperHero_CharacterController::DropVehicleWithDrag() {
    GameObject* vehicle = heldVehicle.Resolve();
    if (vehicle == nullptr) {
        return;
    }

    const Transform* hand = handTransform.Resolve();
    const Vector3 forward = hand != nullptr ? hand->GetForward() : GetTransform().GetForward();
    const Vector3 right = hand != nullptr ? hand->GetRight() : GetTransform().GetRight();
    // Has to run before the velocity is set, because it takes the car off the hand and makes its
    // body non-kinematic.
    ReleaseHeldVehicle(*vehicle, kDropRemovalDelay);
    if (Rigidbody* body = BodyOf(*vehicle)) {
        body->SetVelocity(forward * StoneForwardForce + Vector3::up * StoneupwardForce + right * dragSpeed);
    }
    PlayerSkinsHandler* hub = Hub();
    if (hub != nullptr) {
        // The hub's defaults go first, so that the drop's own limits and culling mask below have
        // the last word.
        hub->SetDefaultCamera_Values();
    }
    SetCameraLimits(kDroppedYMin, kDroppedYMax);
    SetCameraCulling(kReleasedCullingMask);
    if (hub != nullptr) {
        hub->EnableAbilityAnimator();
    }
    SetMotorbikeFromFlying();
}

// Lowers PickVehicleBool even when nothing is held, a case in which ThrowHeldVehicle returns
// without touching it.
void SuperHero_CharacterController::ThrowVehcileButton() {
    ThrowHeldVehicle();
    PickVehicleBool = false;
}

void SuperHero_CharacterController::ThrowHeldVehicle() {
    GameObject* vehicle = heldVehicle.Resolve();
    if (vehicle == nullptr) {
        return;
    }

    const Vector3 from = handTransform.IsValid() ? handTransform->GetPosition() : GetTransform().GetPosition();
    // The held car is no target to throw at: aiming at itself would throw it nowhere.
    const GameObject* target = currentTarget.Resolve();
    if (target == vehicle) {
        target = nullptr;
    }
    // Worked out before the release, which clears currentTarget. The offset keeps its length, so
    // with a factor of 5 a target 8 m away gives an impulse of 40.
    const Vector3 impulse = target != nullptr ? (target->GetTransform().GetPosition() - from) * kThrowAtTargetForce
                                              : FreeThrowDirection(from) * kThrowFreeForce;
    ReleaseHeldVehicle(*vehicle, kThrowRemovalDelay);
    if (Rigidbody* body = BodyOf(*vehicle)) {
        body->AddForce(impulse, ForceMode::Impulse);
    }
    SetCameraDistance(kThrownDistance);
    SetCameraCulling(kReleasedCullingMask);
    SetCameraLimits(kThrownYMin, kThrownYMax);
    PlayerSkinsHandler* hub = Hub();
    if (hub == nullptr) {
        return;
    }
    vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve();
    // On the ground the hub's default camera values are applied after the throw's own; in the air
    // they are left out and the closer flying view is written instead.
    if (!hub->Flying) {
        hub->EnableAbilityAnimator();
        hub->SetDefaultCamera_Values();
        if (camera != nullptr) {
            camera->checkHeightRadius = kThrownHeightCheckRadius;
        }
        hub->MotorbikeBool = false;
        return;
    }
    if (camera != nullptr) {
        camera->distance = kFlyingThrowDistance;
        camera->lerpState.right = kFlyingThrowLerpRight;
        camera->currentState.height = kFlyingThrowHeight;
        camera->lerpState.height = kFlyingThrowLerpHeight;
        camera->currentState.rotationOffSet.x = kFlyingThrowRotationX;
    }
    hub->MotorbikeBool = true;
}

// Without a target: the aim point when there is one, else where the camera's aiming child looks.
Vector3 SuperHero_CharacterController::FreeThrowDirection(Vector3 from) const {
    // The answers differ in length: an aim point 25 m away gives a vector of length 25 and so a
    // stronger throw, while the camera or hero axis below has length 1. Callers multiply the
    // result as it is.
    if (hitPosition.sqrMagnitude() >= kStuckDistanceSquared) {
        return hitPosition - from;
    }
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return GetTransform().GetForward();
    }
    const Transform& view = camera->GetTransform();
    // The camera's first child sets the aim; the camera itself stands in when it has no children.
    const Transform* aim = view.GetChildCount() > 0 ? view.GetChild(0) : &view;
    return aim->GetForward();
}

// The part shared by drop and throw. Callers read whatever they need from currentTarget before
// this, as it is cleared here, and give the car its speed afterwards, when the body is free to
// move.
void SuperHero_CharacterController::ReleaseHeldVehicle(GameObject& vehicle, float removalDelay) {
    liftSource_ = LiftSource::None;
    RestoreMaterials();
    Rigidbody* body = BodyOf(vehicle);
    if (body != nullptr) {
        body->SetIsKinematic(false);
        body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    }
    vehicle.GetTransform().SetParent(nullptr);
    IgnoreHero(vehicle, GetGameObject(), false);
    // A reference of its own for the list and the removal routine, since heldVehicle is emptied
    // further down while the routine is still waiting.
    const Ref<GameObject> released(vehicle);
    heldVehicles.push_back(released);
    SetLayerOfTree(vehicle, 0);
    SetOutline(released, true);
    StartRoutine(DestroyHeldVehicleAfterSeconds(released, removalDelay));
    if (StonePhysics* contacts = vehicle.GetComponent<StonePhysics>()) {
        contacts->hasHitCar = false;
    }
    heldVehicle.Reset();
    isVehiclePickedUp = false;
    PlayAnimatorBool("Pick", false);
    PickVehicleBool = false;
    SetControlsEnabled(true);
    SetRotateWithCamera(false);
    // After a run this still names the car just let go, which is due for removal; kept, it would
    // be the target of the next lift.
    currentTarget.Reset();
    SetHubObjectShown(&PlayerSkinsHandler::ThrowVehicleButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::DropVehicleButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::PickVehicleButton, true);
    // A lift from a stand hid the punch button; without this it would stay hidden after the car is let go.
    SetHubObjectShown(&PlayerSkinsHandler::PunchFollowButton, true);
    SetHubObjectShown(&PlayerSkinsHandler::FlyButton, true);
    SetHubObjectShown(&PlayerSkinsHandler::JumpButton, true);
    if (PlayerSkinsHandler* hub = Hub()) {
        hub->AbilititesButtonState(true);
    }
    VehicleFocus = false;
}

// Ends a run or a failed lift and gives the controls back. It does not take a car off the hand or
// restore its materials; for an attached car that is the work of ReleaseHeldVehicle.
void SuperHero_CharacterController::CancelVehiclePick() {
    attackbool = false;
    PickVehicleBool = false;
    PunchAttackBool = false;
    // Takes no object as an argument, so it has to run while currentTarget is still set, before
    // the reset below.
    SetTargetKinematic(false);
    SetRotateWithCamera(false);
    // MoveTowardVehicle left the magnitude at running level; without the zero the hero could keep
    // running after the cancel.
    SetInputMagnitude(0.0f);
    SetControlsEnabled(true);
    currentTarget.Reset();
    PlayerSkinsHandler* hub = Hub();
    const bool flying = hub != nullptr && hub->Flying;
    if (!flying) {
        SetHubButtonInteractable(&PlayerSkinsHandler::PickStone_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::LazerEye_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::ThunderClap_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::AtomicRush_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::AreaDamage_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::PlayerAbilitites_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::PlayerGuns_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::PickVehicle_Button, true);
        SetHubButtonInteractable(&PlayerSkinsHandler::PunchFollow_Button, true);
        if (hub != nullptr) {
            hub->MotorbikeBool = true;
            hub->EnableAbilityAnimator();
        }
    }
    // These two become usable in flight as well; the other buttons in the block above are enabled
    // only when the hero is not flying.
    SetHubButtonInteractable(&PlayerSkinsHandler::PickVehicle_Button, true);
    SetHubButtonInteractable(&PlayerSkinsHandler::PunchFollow_Button, true);
    SetHubObjectShown(&PlayerSkinsHandler::ThrowVehicleButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::DropVehicleButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::PickVehicleButton, true);
    if (hub != nullptr && hub->GorillaSpawnBool) {
        SetHubObjectShown(&PlayerSkinsHandler::GorillaCanvas, true);
    }
    SetHubObjectShown(&PlayerSkinsHandler::CancelPunchButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::CancelVehicleButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::FlyButton, true);
    SetHubObjectShown(&PlayerSkinsHandler::JumpButton, true);
    VehicleFocus = false;
    if (hub != nullptr) {
        hub->SetDefaultCamera_Values();
    }
    if (!flying) {
        LevelHero();
    }
    StopWatchdog();
    SetMotorbikeFromFlying();
}

void SuperHero_CharacterController::SetCameraLimits(float yMin, float yMax) const {
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        // Written to both states, so that a blend from one to the other does not bring the old
        // limits back.
        camera->lerpState.yMinLimit = yMin;
        camera->lerpState.yMaxLimit = yMax;
        camera->currentState.yMinLimit = yMin;
        camera->currentState.yMaxLimit = yMax;
    }
}

void SuperHero_CharacterController::SetCameraDistance(float distance) const {
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        camera->lerpState.defaultDistance = distance;
        camera->currentState.defaultDistance = distance;
        // Besides the defaults of both states, the current distance is set too, so the change does
        // not depend on a blend.
        camera->distance = distance;
    }
}

void SuperHero_CharacterController::SetCameraCulling(int mask) const {
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        camera->cullingLayer.value = mask;
    }
}

// The dummy is remembered in lastPowerDummy and also joins heldVehicles, the list that takes
// released cars. When the swap fails, both stay as they were.
GameObject* SuperHero_CharacterController::MakeDummyOf(TrafficVehicle& vehicle) {
    GameObject* dummy = TrafficCarWreck::SwapForDummy(vehicle);
    if (dummy == nullptr) {
        return nullptr;
    }
    lastPowerDummy = Ref<GameObject>(dummy);
    heldVehicles.push_back(lastPowerDummy);
    return dummy;
}

void SuperHero_CharacterController::ThrowRopeToPullVehicle() {
    GameObject* target = currentTarget.Resolve();
    if (target == nullptr) {
        return;
    }

    isRopeAttached = true;
    Debug::Log("{}", target->GetName());
    SetOutline(currentTarget, false);
    if (TrafficVehicle* vehicle = target->GetComponentInParent<TrafficVehicle>()) {
        // A failed swap does not end the pull, unlike in PickNearestVehicle: currentTarget stays
        // on the original object and the rope counts as attached.
        if (GameObject* dummy = TrafficCarWreck::SwapForDummy(*vehicle)) {
            currentTarget = Ref<GameObject>(dummy);
        }
    }
}

// Moves the target one step closer per call. With a pullSpeed of 12 and a frame of 0.02 s the step
// is 0.24 m. From 5.1 m away with a rotationStartDistance of 5, that leaves 4.86 m, and the next
// call lowers isRopeAttached.
void SuperHero_CharacterController::PullObject() {
    GameObject* target = currentTarget.Resolve();
    const Transform* self = player.Resolve();
    if (target == nullptr || self == nullptr) {
        return;
    }

    Transform& pulled = target->GetTransform();
    if (Vector3::Distance(pulled.GetPosition(), self->GetPosition()) > rotationStartDistance) {
        pulled.SetPosition(
            Vector3::MoveTowards(pulled.GetPosition(), self->GetPosition(), pullSpeed * Time::deltaTime()));
        return;
    }
    isRopeAttached = false;
}

void SuperHero_CharacterController::RotateObject(float distance) {
    GameObject* target = currentTarget.Resolve();
    Transform* self = player.Resolve();
    if (target == nullptr || self == nullptr) {
        return;
    }

    const Vector3 toTarget = target->GetTransform().GetPosition() - self->GetPosition();
    // Halfway between the two when distance is their real separation: the player at 0, the target
    // 6 m away and a distance of 6 put the pivot at 3 m, and both circle it on opposite sides.
    const Vector3 pivot = self->GetPosition() + toTarget.normalized() * (distance / 2.0f);
    const float degrees = rotationSpeed * Time::deltaTime();
    // The pivot was fixed before this line moves the player; worked out again in between, it would
    // differ for the target and the two would drift apart.
    self->RotateAround(pivot, Vector3::up, degrees);
    target->GetTransform().RotateAround(pivot, Vector3::up, degrees);
}

void SuperHero_CharacterController::ThrowObject() {
    // The flags are lowered before the check, so the rope and the spin end even when the target is
    // already gone.
    isRopeAttached = false;
    isRotating = false;
    const GameObject* target = currentTarget.Resolve();
    const Transform* self = player.Resolve();
    if (target == nullptr || self == nullptr) {
        return;
    }
    if (Rigidbody* body = target->GetComponent<Rigidbody>()) {
        // Sets the velocity outright, so the object's mass and its speed from the spin play no
        // part. The body must be on the target object itself; parents are not searched.
        body->SetVelocity(self->GetForward() * throwForce);
    }
}

void SuperHero_CharacterController::UpdateRopePosition() {
    if (LineRenderer* line = lineRenderer.Resolve()) {
        // The line is visible only while isRopeAttached is up, so after PullObject or ThrowObject
        // lowers the flag, the rope disappears at the next call here.
        line->SetEnabled(isRopeAttached);
    }
}
