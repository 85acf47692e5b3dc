#include "packages/thirdperson/Ragdoll.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ray.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/vCharacter.h"
#include "packages/thirdperson/vThirdPersonMotor.h"

#include <algorithm>
#include <optional>

using namespace engine;

void Ragdoll::Start() {
    FindLimbs();
    IgnoreCapsuleContacts();
    SetLimbsPhysical(false, Vector3::zero);
    character_ = GetGameObject().GetComponent<vCharacter>();
    if (vCharacter* character = character_.Resolve()) {
        character->onActiveRagdoll.Subscribe(*this, &Ragdoll::OnActiveRagdoll);
        subscribed_ = true;
    }
}

void Ragdoll::OnDestroy() {
    if (!subscribed_) {
        return;
    }
    if (vCharacter* character = character_.Resolve()) {
        character->onActiveRagdoll.Unsubscribe(*this, &Ragdoll::OnActiveRagdoll);
    }
}

// Every body below the root is a limb; a parent comes before its children, so the hips lead. The pose they have
// now is the animated pose a reset goes back to. A body with only trigger volumes (a sensor that rides with the
// character) is no limb: falling with the rest it would drop through the ground and never let the limbs settle.
void Ragdoll::FindLimbs() {
    limbs.clear();
    animatedPose_.clear();
    for (Rigidbody* body : GetGameObject().GetComponentsInChildren<Rigidbody>(true)) {
        if (&body->GetGameObject() == &GetGameObject() || !HasSolidCollider(*body)) {
            continue;
        }
        limbs.emplace_back(body);
        Transform& transform = body->GetTransform();
        animatedPose_.push_back(LimbPose{&transform, transform.GetLocalPosition(), transform.GetLocalRotation()});
    }
}

bool Ragdoll::HasSolidCollider(const Rigidbody& body) {
    const std::vector<Collider*> parts = body.GetGameObject().GetComponents<Collider>();
    return parts.empty() ||
           std::any_of(parts.begin(), parts.end(), [](const Collider* part) { return !part->IsTrigger(); });
}

// The limbs sit inside the character's capsule while they follow the animation. Only colliders in the world can
// ignore each other; one switched off comes back without its pairs and is given them again then.
void Ragdoll::IgnoreCapsuleContacts() {
    std::vector<Collider*> own = GetGameObject().GetComponents<Collider>();
    std::erase_if(own, [](const Collider* capsule) { return !capsule->IsActiveAndEnabled(); });
    for (const Ref<Rigidbody>& limb : limbs) {
        const Rigidbody* body = limb.Resolve();
        if (body == nullptr) {
            continue;
        }
        for (Collider* limbCollider : body->GetGameObject().GetComponents<Collider>()) {
            if (!limbCollider->IsActiveAndEnabled()) {
                continue;
            }
            for (Collider* capsule : own) {
                Physics::IgnoreCollision(*limbCollider, *capsule, true);
            }
        }
    }
}

Rigidbody* Ragdoll::GetHips() const {
    return limbs.empty() ? nullptr : limbs.front().Resolve();
}

void Ragdoll::OnActiveRagdoll(DamageRecord /*damage*/) {
    ActivateRagdoll();
}

void Ragdoll::ActivateRagdoll() {
    if (isActive) {
        return;
    }
    if (limbs.empty()) {
        Debug::LogWarning("Ragdoll.ActivateRagdoll: '{}' has no limb bodies", GetGameObject().GetName());
        return;
    }
    const Rigidbody* root = GetGameObject().GetComponent<Rigidbody>();
    Vector3 velocity = root != nullptr ? root->GetVelocity() : Vector3::zero;
    isActive = true;
    isSettled = false;
    stillTime_ = 0.0f;
    standUpTimer_ = 0.0f;
    SetCharacterBody(false);
    SetLimbsPhysical(true, velocity);
    Debug::Log("Ragdoll: '{}' goes limp", GetGameObject().GetName());
    onActivateRagdoll.Invoke();
}

void Ragdoll::ResetRagdoll() {
    if (!isActive) {
        return;
    }
    Vector3 standAt = StandUpPosition();
    isActive = false;
    isSettled = false;
    SetLimbsPhysical(false, Vector3::zero);
    for (const LimbPose& pose : animatedPose_) {
        if (Transform* transform = pose.transform.Resolve()) {
            transform->SetLocalPosition(pose.localPosition);
            transform->SetLocalRotation(pose.localRotation);
        }
    }
    GetTransform().SetPosition(standAt);
    SetCharacterBody(true);
    Debug::Log("Ragdoll: '{}' stands up", GetGameObject().GetName());
    onResetRagdoll.Invoke();
}

// Kinematic limbs follow their bones; physical ones fall, each starting with the body's velocity so a running
// character tumbles on instead of stopping dead.
void Ragdoll::SetLimbsPhysical(bool physical, Vector3 velocity) {
    for (const Ref<Rigidbody>& limb : limbs) {
        Rigidbody* body = limb.Resolve();
        if (body == nullptr) {
            continue;
        }
        body->SetIsKinematic(!physical);
        if (physical) {
            body->SetUseGravity(true);
            body->SetVelocity(velocity);
            body->SetAngularVelocity(Vector3::zero);
        }
    }
}

// The character's own capsule steps aside while the limbs fall, and its locomotion and animation pause.
void Ragdoll::SetCharacterBody(bool enabled) {
    if (vCharacter* character = character_.Resolve()) {
        character->ragdolled = !enabled;
    }
    if (Rigidbody* root = GetGameObject().GetComponent<Rigidbody>()) {
        if (enabled) {
            root->SetIsKinematic(false);
            root->SetVelocity(Vector3::zero);
        } else {
            root->SetVelocity(Vector3::zero);
            root->SetIsKinematic(true);
        }
    }
    for (Collider* collider : GetGameObject().GetComponents<Collider>()) {
        collider->SetEnabled(enabled);
    }
    if (enabled) {
        // A collider that was switched off comes back without the pairs it ignored.
        IgnoreCapsuleContacts();
    }
    if (Animator* animator = GetGameObject().GetComponent<Animator>()) {
        animator->SetEnabled(enabled);
    }
    if (vThirdPersonMotor* motor = GetGameObject().GetComponent<vThirdPersonMotor>(); motor != nullptr && enabled) {
        // The fall the limbs made is no fall of the character's: it lands where it stands up.
        motor->heightReached = GetTransform().GetPosition().y;
        motor->isGrounded = true;
    }
}

// A character switched off and on again (a ride, a run) has lost the pairs its limbs and capsule ignored: left
// so, the limbs inside the capsule would push it along for ever. The children are back in the world only once
// the whole hierarchy is active, so the pairs are set again in the next fixed step, before physics runs.
void Ragdoll::OnEnable() {
    contactsToIgnoreAgain_ = !limbs.empty();
}

void Ragdoll::FixedUpdate() {
    if (contactsToIgnoreAgain_) {
        contactsToIgnoreAgain_ = false;
        if (!isActive) {
            IgnoreCapsuleContacts();
        }
    }
    if (isActive) {
        TrackSettling(Time::fixedDeltaTime());
    }
}

void Ragdoll::TrackSettling(float deltaSeconds) {
    if (isSettled) {
        const vCharacter* character = character_.Resolve();
        bool alive = character == nullptr || !character->isDead;
        if (!alive || standUpDelay < 0.0f) {
            return;
        }
        standUpTimer_ += deltaSeconds;
        if (standUpTimer_ >= standUpDelay) {
            ResetRagdoll();
        }
        return;
    }
    float fastest = 0.0f;
    for (const Ref<Rigidbody>& limb : limbs) {
        if (const Rigidbody* body = limb.Resolve()) {
            fastest = Mathf::Max(fastest, body->GetVelocity().magnitude());
        }
    }
    stillTime_ = fastest < settleSpeed ? stillTime_ + deltaSeconds : 0.0f;
    if (stillTime_ < settleTime) {
        return;
    }
    isSettled = true;
    onSettled.Invoke();
}

// Under the hips, on the ground when there is ground there; else where the hips are.
Vector3 Ragdoll::StandUpPosition() const {
    const Rigidbody* hips = GetHips();
    if (hips == nullptr) {
        return GetTransform().GetPosition();
    }
    Vector3 at = hips->GetTransform().GetPosition();
    std::optional<float> groundY;
    float nearest = Mathf::Infinity;
    for (const RaycastHit& hit : Physics::RaycastAll(Ray(at + Vector3::up * 0.5f, Vector3::down), 5.0f, groundLayer,
                                                     QueryTriggerInteraction::Ignore)) {
        const Collider* collider = hit.collider.Resolve();
        if (collider == nullptr || collider->GetTransform().IsChildOf(GetTransform()) || hit.distance >= nearest) {
            continue;
        }
        nearest = hit.distance;
        groundY = hit.point.y;
    }
    return groundY ? Vector3(at.x, *groundY, at.z) : at;
}

void Ragdoll::Describe(TypeTable<Ragdoll>& table) {
    table.Field("settleSpeed", &Ragdoll::settleSpeed);
    table.Field("settleTime", &Ragdoll::settleTime);
    table.Field("standUpDelay", &Ragdoll::standUpDelay);
    table.Field("groundLayer", &Ragdoll::groundLayer);
    table.Operation("ActivateRagdoll", &Ragdoll::ActivateRagdoll);
    table.Operation("ResetRagdoll", &Ragdoll::ResetRagdoll);
}
