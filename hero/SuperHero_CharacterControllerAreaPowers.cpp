// The hero's area powers (area rage, thunder clap, atomic rush) and the laser's targets.
#include "hero/SuperHero_CharacterController.h"

#include "addon/core/qvThirdPersonMotor.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/TrafficCarWreck.h"
#include "packages/thirdperson/DamageDelivery.h"
#include "packages/thirdperson/DamageRecord.h"
#include "packages/thirdperson/vGenericAnimation.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/traffic/TrafficVehicle.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;

namespace {

constexpr std::string_view kEnemyTag = "Enemy";
constexpr float kBlastRemovalDelay = 1.0f;  // seconds before a blasted dummy blows up
constexpr float kRushRemovalDelay = 2.0f;

// The vehicle a collider belongs to: the traffic component on the body's object or above it. Searching from the
// body rather than only from the collider's grandparent also finds cars whose collider sits on their root.
TrafficVehicle* FindTrafficVehicle(const Collider& collider, const Rigidbody* body) {
    if (body != nullptr) {
        if (TrafficVehicle* vehicle = body->GetGameObject().GetComponentInParent<TrafficVehicle>()) {
            return vehicle;
        }
    }
    const Transform* parent = collider.GetTransform().GetParent();
    const Transform* grandparent = parent != nullptr ? parent->GetParent() : nullptr;
    return grandparent != nullptr ? grandparent->GetGameObject().GetComponentInParent<TrafficVehicle>() : nullptr;
}

}  // namespace

// Enemies are hurt through the controller package's damage delivery: the collider hit may be an enemy's limb,
// whose receiver passes the damage to the enemy's health.
void SuperHero_CharacterController::GiveDamage(GameObject& enemy) const {
    DamageRecord damage(kEnemyDamage);
    damage.sender = Ref<Transform>(&GetTransform());
    DamageDelivery::ApplyDamage(enemy, damage);
}

void SuperHero_CharacterController::ApplyForForceToNearbyVehiclesButton() {
    if (IsPowerBlocked()) {
        return;
    }

    if (IsGrounded()) {
        if (PlayerSkinsHandler* hub = _PlayerSkinsHandler.Resolve()) {
            hub->AbilititesButtonState(false);
        }
        VehicleFocus = true;
    }
    PlayAnimatorState("AreaRage");
    SetParticleActive(AreaDamageParticle, true);
    WatchPowerState("AreaRage", AreaDamageParticle);
}

void SuperHero_CharacterController::ApplyForceToNearbyVehicles() {
    ClearPendingPower();
    // The hero may have left the ground since the button: the blast is skipped, and without this the buttons
    // would stay off and the focus set until another power ran.
    if (!IsGrounded()) {
        SkipPower(AreaDamageParticle);
        return;
    }

    if (PlayerSkinsHandler* hub = _PlayerSkinsHandler.Resolve()) {
        hub->AbilititesButtonState(false);
    }
    SetRotateWithCamera(true);
    const Vector3 origin = GetTransform().GetPosition();
    colliders = FindPowerTargets(radius);
    for (const Ref<Collider>& found : colliders) {
        Collider* collider = found.Resolve();
        if (collider == nullptr) {
            continue;
        }
        Rigidbody* body = PowerBodyOf(*collider, HitLog::NameTheEnemy);
        if (body == nullptr) {
            continue;
        }
        const Vector3 toBody = body->GetPosition() - origin;
        const float push = BlastForce * attackForceMultipier / (toBody.magnitude() + 1.0f);
        body->AddForce(toBody.normalized() * push + Vector3::up * upwardForce, ForceMode::Impulse);
        StartRoutine(DestroyHeldVehicleAfterSeconds(lastPowerDummy, kBlastRemovalDelay));
    }

    StartRoutine(DisableCameraRotate());
    StartRoutine(DisableAroundParticle());
    EndPower();
    SpendCharge(&PlayerSkinsHandler::AreaRageCounter, &PlayerSkinsHandler::AreaRageText, "AreaRageCounter");
}

void SuperHero_CharacterController::ApplyForwardForceToNearbyVehiclesButton() {
    if (IsPowerBlocked()) {
        return;
    }

    SetRotateWithCamera(true);
    PlayClap();
    if (PlayerSkinsHandler* hub = _PlayerSkinsHandler.Resolve()) {
        hub->AbilititesButtonState(false);
    }
    VehicleFocus = true;
    WatchPowerState("Clap", ClapParticle);
}

// The clap works in the air too.
void SuperHero_CharacterController::ApplyForwardForceToObjectsInArea() {
    ClearPendingPower();
    SetParticleActive(ClapParticle, true);
    const Transform& self = GetTransform();
    const Vector3 origin = self.GetPosition();
    hitColliders = FindPowerTargets(triangleDistance);
    for (const Ref<Collider>& found : hitColliders) {
        Collider* collider = found.Resolve();
        if (collider == nullptr) {
            continue;
        }
        Rigidbody* body = PowerBodyOf(*collider, HitLog::Quiet);
        const Vector3 toTarget = collider->GetTransform().GetPosition() - origin;
        const Vector3 flat = Vector3::ProjectOnPlane(toTarget, Vector3::up);
        const float angle = Vector3::Angle(flat, self.GetForward());
        const float height = std::abs(Vector3::Dot(toTarget.normalized(), self.GetUp()));
        if (angle <= triangleAngle && height <= triangleHeight && body != nullptr) {
            body->AddForce(toTarget.normalized() * forceMagnitude, ForceMode::Impulse);
        }
        StartRoutine(DestroyHeldVehicleAfterSeconds(lastPowerDummy, kBlastRemovalDelay));
    }

    PlayerSkinsHandler* hub = _PlayerSkinsHandler.Resolve();
    if (hub != nullptr) {
        if (GameObject* button = hub->ThunderClapButton.Resolve()) {
            button->SetActive(true);
        }
    }
    EndPower();
    StartRoutine(DisableCameraRotate());
    SpendCharge(&PlayerSkinsHandler::ThunderClapCounter, &PlayerSkinsHandler::ThunderClapText, "ThunderClapCounter");
}

void SuperHero_CharacterController::ForceAppliedUpwardDirectionButton() {
    if (IsPowerBlocked()) {
        return;
    }

    SetRotateWithCamera(true);
    if (CapsuleCollider* capsule = GetComponent<CapsuleCollider>()) {
        capsule->SetHeight(kAtomicRushHeight);
    }
    PlayAnimatorState("GroundHit");
    if (PlayerSkinsHandler* hub = _PlayerSkinsHandler.Resolve()) {
        hub->AbilititesButtonState(false);
    }
    VehicleFocus = true;
    WatchPowerState("GroundHit", UpwardParticle);
}

void SuperHero_CharacterController::ForceAppliedUpwardDirection() {
    ClearPendingPower();
    // The button has already switched the buttons off; a rush that cannot land must hand them back.
    if (!IsGrounded()) {
        SkipPower(UpwardParticle);
        return;
    }

    SetParticleActive(UpwardParticle, true);
    colliders = FindPowerTargets(UpwardRadius);
    for (const Ref<Collider>& found : colliders) {
        Collider* collider = found.Resolve();
        if (collider == nullptr) {
            continue;
        }
        Rigidbody* body = PowerBodyOf(*collider, HitLog::NameTheEnemy);
        if (body == nullptr) {
            continue;
        }
        body->AddForce(Vector3::up * kAtomicRushForce, ForceMode::Impulse);
        StartRoutine(DestroyHeldVehicleAfterSeconds(lastPowerDummy, kRushRemovalDelay));
    }

    StartRoutine(DisableCameraRotate());
    EndPower();
    SpendCharge(&PlayerSkinsHandler::AtomicRushCounter, &PlayerSkinsHandler::AtomicRushText, "AtomicRushCounter");
}

Routine SuperHero_CharacterController::DisableCameraRotate() {
    co_await WaitSeconds(kPowerEffectsOffDelay);
    DisbaleRotateCamera();
    SetParticleActive(UpwardParticle, false);
    SetParticleActive(ClapParticle, false);
}

Routine SuperHero_CharacterController::DisableAroundParticle() {
    co_await WaitSeconds(kPowerEffectsOffDelay);
    SetParticleActive(AreaDamageParticle, false);
}

void SuperHero_CharacterController::DisbaleRotateCamera() {
    SetRotateWithCamera(false);
}

void SuperHero_CharacterController::InstantiateDummyCar() {
    GameObject* target = currentTarget.Resolve();
    TrafficVehicle* vehicle = target != nullptr ? target->GetComponentInParent<TrafficVehicle>() : nullptr;
    if (vehicle == nullptr) {
        Debug::LogWarning("SuperHero_CharacterController.InstantiateDummyCar: the target is not a traffic car");
        return;
    }
    if (vehicle->isRemoved) {
        return;
    }

    if (GameObject* explosion = TrafficCarWreck::BlowUp(*vehicle)) {
        lastPowerDummy = Ref<GameObject>(explosion);
    }
}

void SuperHero_CharacterController::DestroyVehicleWithLaser() {
    if (!LaserBool || !currentTarget.IsValid()) {
        return;
    }

    Debug::Log("Laser Target Destroyyyyyyyyyyyyyyyyyyyy");
    InstantiateDummyCar();
}

void SuperHero_CharacterController::FireUpPedestrian(Ref<GameObject> enemy) {
    GameObject* target = enemy.Resolve();
    if (!LaserBool || target == nullptr) {
        return;
    }

    Debug::Log("Laser Enemy Destroyyyyyyyyyyyyyyyyyyyy");
    if (const GameObject* fire = fireEffectPedistian.Resolve()) {
        GameObject& burning =
            Instantiate(*fire, target->GetTransform().GetPosition(), Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        Object::Destroy(Ref<Object>(&burning), fireEffectDuration);
    }
    GiveDamage(*target);
    SetOutline(currentTarget, false);
}

void SuperHero_CharacterController::ApplyFireEffect(Vector3 position) {
    GameObject* effect = fireEffectInstance.Resolve();
    if (effect == nullptr) {
        return;
    }

    effect->GetTransform().SetPosition(position);
    if (!effect->IsActiveSelf()) {
        effect->SetActive(true);
    }
}

Routine SuperHero_CharacterController::DestroyHeldVehicleAfterSeconds(Ref<GameObject> vehicle, float seconds) {
    co_await WaitSeconds(seconds);

    const auto held = std::find(heldVehicles.begin(), heldVehicles.end(), vehicle);
    GameObject* dummy = vehicle.Resolve();
    if (held != heldVehicles.end() && dummy != nullptr) {
        TrafficCarWreck::SpawnExplosion(*dummy, dummy->GetTransform());
        heldVehicles.erase(held);
        Object::Destroy(Ref<Object>(dummy));
    }
    SetCarEnterButtonsShown(false);
}

// The controller package's motor knows best when it is there; without one, anything under the feet other than
// the hero's own colliders (body capsule, limb boxes) and triggers counts as ground.
bool SuperHero_CharacterController::IsGrounded() const {
    if (const qvThirdPersonMotor* motor = _qvThirdPersonMotor.Resolve()) {
        return motor->isGrounded;
    }
    const Transform& self = GetTransform();
    for (const Ref<Collider>& found : Physics::OverlapSphere(self.GetPosition(), kGroundProbeRadius)) {
        const Collider* collider = found.Resolve();
        if (collider == nullptr || collider->IsTrigger()) {
            continue;
        }
        if (!collider->GetTransform().IsChildOf(self)) {
            return true;
        }
    }
    return false;
}

bool SuperHero_CharacterController::IsPowerBlocked() const {
    return PunchAttackBool || PickVehicleBool;
}

std::vector<Ref<Collider>> SuperHero_CharacterController::FindPowerTargets(float reach) const {
    std::vector<Ref<Collider>> kept;
    for (const Ref<Collider>& found : Physics::OverlapSphere(GetTransform().GetPosition(), reach)) {
        const Collider* collider = found.Resolve();
        if (collider == nullptr) {
            continue;
        }
        const GameObject& object = collider->GetGameObject();
        if (object.CompareTag(TrafficCarTag) || object.CompareTag(kEnemyTag)) {
            kept.push_back(found);
        }
    }
    return kept;
}

// Damages an enemy and swaps a traffic car for its dummy; returns the body the power pushes, which is the
// dummy's for a swapped car.
Rigidbody* SuperHero_CharacterController::PowerBodyOf(const Collider& collider, HitLog hitLog) {
    Rigidbody* body = collider.GetAttachedRigidbody();
    if (body == nullptr) {
        const Transform* parent = collider.GetTransform().GetParent();
        const Transform* grandparent = parent != nullptr ? parent->GetParent() : nullptr;
        body = grandparent != nullptr ? grandparent->GetGameObject().GetComponentInParent<Rigidbody>() : nullptr;
    }
    DamageEnemy(collider, hitLog);

    TrafficVehicle* vehicle = FindTrafficVehicle(collider, body);
    if (vehicle == nullptr || vehicle->isRemoved) {
        return vehicle == nullptr ? body : nullptr;
    }
    GameObject* dummy = MakeDummyOf(*vehicle);
    return dummy != nullptr ? dummy->GetComponent<Rigidbody>() : body;
}

void SuperHero_CharacterController::DamageEnemy(const Collider& collider, HitLog hitLog) const {
    GameObject& object = collider.GetGameObject();
    if (!object.CompareTag(kEnemyTag)) {
        return;
    }

    if (hitLog == HitLog::NameTheEnemy) {
        Debug::Log("Cllllaaaaap2222222222222222222aaaaaaaaaa{}", object.GetName());
    }
    GiveDamage(object);
}

// Charges are spent when the effect lands and saved at once under the key of the same name.
void SuperHero_CharacterController::SpendCharge(int PlayerSkinsHandler::*counter, Ref<Text> PlayerSkinsHandler::*text,
                                                const char* key) const {
    PlayerSkinsHandler* hub = _PlayerSkinsHandler.Resolve();
    if (hub == nullptr) {
        Debug::LogWarning("SuperHero_CharacterController: no gameplay hub to spend '{}' from", key);
        return;
    }

    // Never below zero: a power only starts with a charge, but the lowest int must not wrap round to the highest.
    if (hub->*counter > 0) {
        hub->*counter -= 1;
    }
    PlayerPrefs::SetInt(key, hub->*counter);
    if (Text* shown = (hub->*text).Resolve()) {
        shown->SetText(std::to_string(hub->*counter));
    }
}

void SuperHero_CharacterController::EndPower() {
    if (PlayerSkinsHandler* hub = _PlayerSkinsHandler.Resolve()) {
        hub->AbilititesButtonState(true);
    }
    VehicleFocus = false;
}

void SuperHero_CharacterController::SkipPower(Ref<GameObject> particle) {
    EndPower();
    SetParticleActive(particle, false);
}

// Without the state in the animator nothing will leave it either, so there is nothing to watch.
void SuperHero_CharacterController::WatchPowerState(const char* state, Ref<GameObject> particle) {
    const Animator* animator = FindAnimator();
    if (animator == nullptr || !animator->HasState(0, Animator::StringToHash(state))) {
        return;
    }
    if (powerStateWatch_.IsRunning()) {
        StopRoutine(powerStateWatch_);
    }
    pendingPowerState_ = state;
    powerStateWatch_ = StartRoutine(PowerStateWatchRoutine(state, particle));
}

// The state is played (or faded into) at the animator step, so the first look is at the end of the frame. From
// then on, the layer leaving it before the event means the animation was cut short.
Routine SuperHero_CharacterController::PowerStateWatchRoutine(std::string state, Ref<GameObject> particle) {
    co_await WaitEndOfFrame();
    while (pendingPowerState_ == state && IsInAnimatorState(state)) {
        co_await WaitNextFrame();
    }
    if (pendingPowerState_ != state) {
        co_return;
    }
    pendingPowerState_.clear();
    SkipPower(particle);
}

bool SuperHero_CharacterController::IsInAnimatorState(const std::string& state) const {
    const Animator* animator = FindAnimator();
    if (animator == nullptr) {
        return false;
    }
    if (animator->GetCurrentAnimatorStateInfo(0).IsName(state)) {
        return true;
    }
    return animator->IsInTransition(0) && animator->GetNextAnimatorStateInfo(0).IsName(state);
}

void SuperHero_CharacterController::ClearPendingPower() {
    pendingPowerState_.clear();
}

void SuperHero_CharacterController::SetParticleActive(Ref<GameObject> particle, bool active) const {
    if (GameObject* object = particle.Resolve()) {
        object->SetActive(active);
    }
}

// The clap is a one-shot of the package's generic animation player when the hero has one, which reports its end.
void SuperHero_CharacterController::PlayClap() const {
    vGenericAnimation* player = _vGenericAnimation.Resolve();
    if (player == nullptr) {
        PlayAnimatorState("Clap");
        return;
    }
    player->animationEnd = true;
    player->PlayAnimationByName("Clap");
}

// The animator may sit on the hero's root or on its model below it.
Animator* SuperHero_CharacterController::FindAnimator() const {
    Animator* animator = GetComponent<Animator>();
    return animator != nullptr ? animator : GetComponentInChildren<Animator>();
}

void SuperHero_CharacterController::PlayAnimatorState(const char* state) const {
    Animator* animator = FindAnimator();
    if (animator == nullptr) {
        Debug::LogWarning("SuperHero_CharacterController: '{}' has no animator to play '{}'", GetGameObject().GetName(),
                          state);
        return;
    }
    animator->Play(state);
}
