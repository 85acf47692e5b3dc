// The stone power: a stone picked into the hand, then dropped with a push or thrown at the target or the aim.
#include "hero/SuperHero_CharacterController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/StonePhysics.h"

using namespace engine;

// Works as a toggle: a call with a stone in the hand drops it and stops there, while a held
// vehicle is dropped first and the pick then goes on.
void SuperHero_CharacterController::PickUpStone() {
    if (IsRunUnderWay()) {
        return;
    }
    if (isVehiclePickedUp) {
        DropVehicleWithDrag();
    }
    // The flag is tested before the reference. If the held stone was destroyed, the flag is still
    // up, so this call only frees the hand through DropStoneWithDrag and the next one picks a new
    // stone.
    if (isStonePickedUp) {
        DropStoneWithDrag();
        return;
    }
    if (currentStone.IsValid()) {
        return;
    }
    const GameObject* prefab = stonePrefab.Resolve();
    Transform* hand = handTransform.Resolve();
    if (prefab == nullptr || hand == nullptr) {
        Debug::LogWarning("SuperHero_CharacterController.PickUpStone: '{}' has no stone template or hand point",
                          GetGameObject().GetName());
        return;
    }

    PlayAnimatorState("PickStone");
    isStonePickedUp = true;
    SetRotateWithCamera(true);
    GameObject& stone = Instantiate(*prefab, hand->GetPosition() + Vector3::up * kStoneRaise, Quaternion::identity);
    stone.SetActive(true);
    stone.GetTransform().SetParent(hand);
    currentStone = Ref<GameObject>(stone);
    if (Rigidbody* body = stone.GetComponent<Rigidbody>()) {
        // Kinematic while held, so that gravity does not pull the stone off the hand.
        // DropStoneWithDrag and ThrowStone both turn this off before they set the stone moving.
        body->SetIsKinematic(true);
        // The mass decides how fast a throw is, because ThrowStone uses an impulse: an impulse of
        // 100 gives a mass of 5 a speed of 20. A drop sets the velocity directly and does not
        // depend on it.
        body->SetMass(kStoneMass);
        body->SetDrag(kStoneDrag);
        body->SetAngularDrag(kStoneAngularDrag);
        body->SetInterpolation(RigidbodyInterpolation::Interpolate);
        body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    }
    ApplyPhysicsMaterialToStone(currentStone);
    // The stone rides at the hand, inside the hero's own capsule: let go, it would first strike the hero and
    // hand it most of the throw.
    for (Collider* stonePart : stone.GetComponentsInChildren<Collider>(true)) {
        // Inactive colliders in the stone's children are covered too, but on the hero's side only
        // those on the hero object itself. ReleaseStone leaves the pairs ignored, so the stone can
        // leave the hand through the capsule.
        for (Collider* heroPart : GetGameObject().GetComponents<Collider>()) {
            Physics::IgnoreCollision(*stonePart, *heroPart, true);
        }
    }

    VehicleFocus = true;
    SetHubObjectShown(&PlayerSkinsHandler::ThrowStoneButton, true);
    // The drop button goes with the throw button: nothing else ever shows it.
    SetHubObjectShown(&PlayerSkinsHandler::DragStoneButton, true);
    SetHubObjectShown(&PlayerSkinsHandler::PickStoneButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::CancelPunchButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::FlyButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::JumpButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::MotorCycleEnterButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::MotorCycleSpwanButton, false);
    SetCarEnterButtonsShown(false);
    if (PlayerSkinsHandler* hub = Hub()) {
        hub->MotorbikeBool = false;
        hub->AbilititesButtonState(false);
    }
    // The charge goes on the pick, not on the throw.
    SpendCharge(&PlayerSkinsHandler::ThrowStoneCounter, &PlayerSkinsHandler::ThrowStoneText, "ThrowStoneCounter");
}

// Returns early only when there is neither a stone nor a raised flag. With the flag alone, the
// push is skipped and ReleaseStone still resets the hand and the buttons.
void SuperHero_CharacterController::DropStoneWithDrag() {
    GameObject* stone = currentStone.Resolve();
    if (stone == nullptr && !isStonePickedUp) {
        return;
    }

    if (stone != nullptr) {
        const Transform* hand = handTransform.Resolve();
        const Transform& axes = hand != nullptr ? *hand : GetTransform();
        stone->GetTransform().SetParent(nullptr);
        if (Rigidbody* body = stone->GetComponent<Rigidbody>()) {
            body->SetIsKinematic(false);
            // Forward and right follow the hand, up is the world's. With a level hand, a forward
            // force of 4, an upward force of 3 and a dragSpeed of 0, the stone leaves at a speed
            // of 5.
            body->SetVelocity(axes.GetForward() * StoneForwardForce + Vector3::up * StoneupwardForce +
                              axes.GetRight() * dragSpeed);
        }
        if (StonePhysics* contacts = stone->GetComponent<StonePhysics>()) {
            contacts->hasHitCar = false;
            contacts->DestroyStone();
        }
    }
    ReleaseStone();
}

void SuperHero_CharacterController::ThrowStone() {
    GameObject* stone = currentStone.Resolve();
    if (stone == nullptr && !isStonePickedUp) {
        return;
    }

    if (stone != nullptr) {
        const Transform* hand = handTransform.Resolve();
        const Vector3 from = hand != nullptr ? hand->GetPosition() : stone->GetTransform().GetPosition();
        stone->GetTransform().SetParent(nullptr);
        Vector3 impulse;
        if (const GameObject* target = currentTarget.Resolve()) {
            // The offset is not normalized, so a farther target gets a harder throw: with a factor
            // of 3, a target 10 m away gives an impulse of 30 and one 20 m away gives 60.
            impulse = (target->GetTransform().GetPosition() - from) * kStoneAtTargetForce;
        } else if (hitPosition.sqrMagnitude() < kStuckDistanceSquared) {
            // An aim point this close to the world origin counts as unset. FreeThrowDirection
            // applies the same bound, so here it returns a forward axis of length 1, and the
            // impulse is kStoneFreeForce long.
            impulse = FreeThrowDirection(from) * kStoneFreeForce;
        } else {
            impulse = (hitPosition - from) * kStoneAimForce;
        }
        if (Rigidbody* body = stone->GetComponent<Rigidbody>()) {
            // Must come before AddForce, since forces do not move a kinematic body.
            body->SetIsKinematic(false);
            body->AddForce(impulse, ForceMode::Impulse);
        }
        // Not scheduled for destruction here: its first contact does that.
        if (StonePhysics* contacts = stone->GetComponent<StonePhysics>()) {
            contacts->hasHitObject = false;
        }
    }
    ReleaseStone();
}

// A stone gone from the hand without a drop or a throw (destroyed by something else) still frees the hand:
// otherwise every later pick would only "drop" the missing stone.
void SuperHero_CharacterController::ReleaseStone() {
    currentStone.Reset();
    isStonePickedUp = false;
    SetRotateWithCamera(false);
    // The pick button returns later than the others. The string has to match the method's name, as
    // does the one in StopDelayStonePick, which calls the wait off.
    Invoke("PickStoneButtonEnable", kPickStoneButtonDelay);
    SetHubObjectShown(&PlayerSkinsHandler::ThrowStoneButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::DragStoneButton, false);
    SetHubObjectShown(&PlayerSkinsHandler::FlyButton, true);
    SetHubObjectShown(&PlayerSkinsHandler::JumpButton, true);
    if (PlayerSkinsHandler* hub = Hub()) {
        hub->AbilititesButtonState(true);
    }
    SetMotorbikeFromFlying();
    PlayAnimatorState("ThrowStone");
    VehicleFocus = false;
}

// Only a collider on the stone object itself gets the material; colliders on its children keep
// theirs. Without such a collider or a material the stone stays as it is.
void SuperHero_CharacterController::ApplyPhysicsMaterialToStone(Ref<GameObject> stone) {
    const GameObject* object = stone.Resolve();
    Collider* collider = object != nullptr ? object->GetComponent<Collider>() : nullptr;
    if (collider == nullptr || !stonePhysicsMaterial.IsValid()) {
        return;
    }
    collider->SetSharedMaterial(stonePhysicsMaterial);
}

Routine SuperHero_CharacterController::DelayedThrowStone() {
    co_await WaitSeconds(throwDelay);
    // Checked again after the wait, because the stone may have been dropped or thrown in the
    // meantime.
    if (isStonePickedUp) {
        ThrowStone();
    }
}

void SuperHero_CharacterController::StopDelayStonePick() {
    CancelInvoke("PickStoneButtonEnable");
}

void SuperHero_CharacterController::PickStoneButtonEnable() {
    // A new stone may have been picked during the delay; the button then stays hidden until that
    // one is released.
    if (!isStonePickedUp) {
        SetHubObjectShown(&PlayerSkinsHandler::PickStoneButton, true);
    }
}
