/*
 * Drives one fish of a flock: it swims, steers, feeds its animator and sinks when killed. SetFlock
 * must supply the flock before Move does anything, and Start picks the speeds. Each frame Update
 * runs the inherited health step first, then either Die or the movement followed by the animator
 * values. All fish share the flock class's static list, which Separation reads and Die shrinks.
 */
#include "addon/abilities/qvSimpleDemoFish.h"

#include "addon/abilities/qvSimpleDemoFlock.h"
#include "addon/core/QIXMath.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

using namespace engine;

void qvSimpleDemoFish::SetFlock(Ref<qvSimpleDemoFlock> owner) {
    flock = owner;
    const qvSimpleDemoFlock* group = owner.Resolve();
    if (group == nullptr) {
        return;
    }
    Vector3 centre = group->GetTransform().GetPosition();
    Vector3 half = group->HalfExtents();
    // Computed once, while Move reads the flock's centre live, so a flock that moves or changes
    // size needs SetFlock called again.
    box = QIXAABB{centre - half, centre + half};
}

void qvSimpleDemoFish::Start() {
    qvHealthController::Start();
    animator_ = GetComponent<Animator>();
    speed.current = speed.RandomValue();
    turnSpeed.current = turnSpeed.RandomValue();
}

void qvSimpleDemoFish::Update() {
    qvHealthController::Update();
    if (isDead) {
        // Reached every frame once dead; the sunk_ flag makes all calls after the first do
        // nothing.
        Die();
        return;
    }
    float frame = Time::deltaTime();
    Move(frame);
    UpdateAnimator(frame);
}

// Steering: back toward the flock's centre once the fish's sphere has left the box, else toward the shared
// target, pushed a little away from fish that swim too close; the fish always swims along its nose.
void qvSimpleDemoFish::Move(float deltaSeconds) {
    const qvSimpleDemoFlock* group = flock.Resolve();
    // Besides a pause, the time check protects the division by deltaSeconds further down.
    if (group == nullptr || deltaSeconds <= 0.0f) {
        return;
    }
    Transform& fish = GetTransform();
    Vector3 position = fish.GetPosition();
    // The fish counts as inside while a sphere of radius areaThreshold around it still touches the
    // box, so it may pass a face by up to that distance.
    bool inside = QIXMath::SphereAABBIntersection(position, areaThreshold, box);
    // Tests the previous frame's isTurning, so a new turn speed is drawn only on leaving the box
    // and not on each frame outside.
    if (!inside && !isTurning) {
        turnSpeed.current = turnSpeed.RandomValue();
    }
    isTurning = !inside;
    Vector3 goal = isTurning ? group->GetTransform().GetPosition() : group->GetTargetWorldPosition();
    Vector3 heading = goal - position;
    if (!isTurning) {
        // The pull to the target is cut to length 1; otherwise a distant target would drown out
        // the push from neighbours. Fish on their way back ignore their neighbours.
        heading = heading.normalized() + Separation();
    }
    Quaternion before = fish.GetRotation();
    // With almost no heading there is no direction to turn to, so the fish keeps its rotation.
    if (heading.sqrMagnitude() > 0.0001f) {
        Quaternion wanted = Quaternion::LookRotation(heading.normalized(), Vector3::up);
        // rotationSmooth is the share of the angle left after one second, which keeps the turn
        // independent of frame rate. With 0.25, half a second leaves 0.25^0.5 = 0.5 of the angle,
        // in one frame or in many.
        float share = isTurning ? turnSpeed.current * deltaSeconds : 1.0f - Mathf::Pow(rotationSmooth, deltaSeconds);
        fish.SetRotation(Quaternion::Slerp(before, wanted, Mathf::Clamp01(share)));
    }
    // Turn rate in units of 90 degrees per second: 1.8 degrees in 0.02 seconds gives 1. It can
    // exceed 1 here and is clamped for the animator.
    rotationMagnitude_ = Quaternion::Angle(before, fish.GetRotation()) / deltaSeconds / 90.0f;
    fish.SetPosition(position + fish.GetForward() * speed.current * deltaSeconds);
}

Vector3 qvSimpleDemoFish::Separation() const {
    Vector3 away;
    Vector3 position = GetTransform().GetPosition();
    // The list is not split by flock, so fish of other flocks push as well. Every living fish
    // walks it each frame, so the cost grows with the square of the number of fish.
    for (const Ref<qvSimpleDemoFish>& entry : qvSimpleDemoFlock::fishList) {
        const qvSimpleDemoFish* other = entry.Resolve();
        if (other == nullptr || other == this) {
            continue;
        }
        Vector3 offset = position - other->GetTransform().GetPosition();
        float distance = offset.magnitude();
        if (distance > 0.0001f && distance < neighborDistance) {
            // The push grows as the gap closes: with neighborDistance 2, a fish 0.5 away adds
            // 0.75.
            away = away + offset.normalized() * ((neighborDistance - distance) / neighborDistance);
        }
    }
    // Halved, so a single neighbour pushes with less than 0.5 and cannot outweigh the target's
    // pull of 1; several together can.
    return away * 0.5f;
}

void qvSimpleDemoFish::UpdateAnimator(float deltaSeconds) {
    // The floor prevents a division by zero when the top speed is 0.
    float top = std::max(speed.max, 0.0001f);
    inputMagnitude_ = Mathf::Lerp(inputMagnitude_, speed.current / top, inputSmoothSpeed * deltaSeconds);
    Animator* animator = animator_.Resolve();
    if (animator == nullptr) {
        return;
    }
    animator->SetFloat(kInputMagnitude, inputMagnitude_, animatorSmooth, deltaSeconds);
    animator->SetFloat(kRotationMagnitude, Mathf::Clamp01(rotationMagnitude_), animatorSmooth, deltaSeconds);
}

void qvSimpleDemoFish::TakeDamage(DamageRecord damage) {
    if (isDead) {
        return;
    }
    // Must run before the check below, which needs the health left after this hit; a killing blow
    // then plays no hit reaction.
    qvHealthController::TakeDamage(damage);
    if (currentHealth <= 0.0f) {
        return;  // the health step marks the death this frame, and the fish sinks then
    }
    if (Animator* animator = animator_.Resolve()) {
        animator->SetTrigger(kGetHit);
    }
}

void qvSimpleDemoFish::Die() {
    if (sunk_) {
        return;
    }
    sunk_ = true;
    GameObject& object = GetGameObject();
    Rigidbody* body = object.GetComponent<Rigidbody>();
    // A body is added when the fish has none, then handed to physics, so gravity and the dead drag
    // settings sink it. The object itself is not destroyed here.
    if (body == nullptr) {
        body = &object.AddComponent<Rigidbody>();
    }
    body->SetIsKinematic(false);
    body->SetMass(deadMass);
    body->SetUseGravity(true);
    body->SetDrag(deadDrag);
    body->SetAngularDrag(deadAngularDrag);
    body->SetConstraints(RigidbodyConstraints::None);
    if (!deadRewardPrefabList.empty()) {
        // Relies on Range leaving out its upper bound: three entries give 0, 1 or 2. An empty
        // entry drops nothing.
        int pick = Random::Range(0, static_cast<int>(deadRewardPrefabList.size()));
        if (const GameObject* reward = deadRewardPrefabList[static_cast<std::size_t>(pick)].Resolve()) {
            GameObject& dropped = Instantiate(*reward, GetTransform().GetPosition(), Quaternion::identity);
            dropped.SetActive(true);
        }
    }
    // Takes out this fish and stale entries, so the living no longer steer away from it. Die must
    // therefore not be called from a loop over fishList.
    std::erase_if(qvSimpleDemoFlock::fishList,
                  [this](const Ref<qvSimpleDemoFish>& fish) { return fish.Resolve() == this || !fish.IsValid(); });
    if (Animator* animator = animator_.Resolve()) {
        Destroy(Ref<Object>(animator));
    }
    // Reset so that TakeDamage and UpdateAnimator, which both check the reference, skip the
    // destroyed animator.
    animator_ = {};
}

void qvSimpleDemoFish::Describe(TypeTable<qvSimpleDemoFish>& table) {
    table.Base<qvHealthController>();
    table.Field("speed", &qvSimpleDemoFish::speed);
    table.Field("turnSpeed", &qvSimpleDemoFish::turnSpeed);
    table.Field("areaThreshold", &qvSimpleDemoFish::areaThreshold);
    table.Field("neighborDistance", &qvSimpleDemoFish::neighborDistance);
    table.Field("targetLostDistance", &qvSimpleDemoFish::targetLostDistance);
    table.Field("deadMass", &qvSimpleDemoFish::deadMass);
    table.Field("deadDrag", &qvSimpleDemoFish::deadDrag);
    table.Field("deadAngularDrag", &qvSimpleDemoFish::deadAngularDrag);
    table.Field("inputSmoothSpeed", &qvSimpleDemoFish::inputSmoothSpeed);
    table.Field("animatorSmooth", &qvSimpleDemoFish::animatorSmooth);
    table.Field("rotationSmooth", &qvSimpleDemoFish::rotationSmooth);
    table.Field("deadRewardPrefabList", &qvSimpleDemoFish::deadRewardPrefabList);
}
