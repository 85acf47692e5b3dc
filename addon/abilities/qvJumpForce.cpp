/*
 * Finds marked objects in a sphere around the pad and pushes their bodies away from it
 * horizontally. Both start operations rely on the same two steps: FindTargets rebuilds
 * forceTargetList and Push then walks it. They also put back the force and target cap saved in
 * Awake before pushing. The one-time start does its work within the call, while the continuous one
 * hands it to a routine, whose handle is kept so that a stop or a restart can end it.
 */
#include "addon/abilities/qvJumpForce.h"

#include "addon/abilities/qvJumpForceTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <cstddef>

using namespace engine;

namespace {
// Below this horizontal length an object counts as straight above or below the pad and has no
// direction to be pushed in.
constexpr float kMinDirectionLength = 0.00001f;
}  // namespace

// Taken at creation rather than at start, so a pad switched off before its start keeps its settings.
void qvJumpForce::Awake() {
    originalForce = force;
    originalMaxForceTargets = maxForceTargets;
}

// Disabling ends a running push loop. Nothing here resumes it, so StartContinuousForce has to be
// called again.
void qvJumpForce::OnDisable() {
    StopWindForce();
}

void qvJumpForce::SetForceMultiplier(float multiplier) {
    // Scales the current value, so calls compound: 300 scaled by 2 twice gives 1200, until a reset
    // brings back 300.
    force *= multiplier;
}

void qvJumpForce::ResetForce() {
    force = originalForce;
}

void qvJumpForce::SetMaxForceTargetsMultiplier(float multiplier) {
    // The cast drops the fraction: 10 times 0.25 is 2.5 and becomes 2. At 0 or less FindTargets
    // collects nothing.
    maxForceTargets = static_cast<int>(static_cast<float>(maxForceTargets) * multiplier);
}

void qvJumpForce::ResetMaxForceTargets() {
    maxForceTargets = originalMaxForceTargets;
}

void qvJumpForce::StartOneTimeForce(bool /*fromGround*/) {
    if (!usePhysicalForce || !FindTargets()) {
        return;
    }
    ResetForce();
    ResetMaxForceTargets();
    Push();
}

void qvJumpForce::StartContinuousForce(bool /*fromGround*/) {
    if (!usePhysicalForce) {
        return;
    }
    ResetForce();
    ResetMaxForceTargets();
    // Ending the earlier routine first keeps a repeated start from leaving two push loops running.
    StopRoutine(routine_);
    routine_ = StartRoutine(ContinuousForceRoutine());
}

void qvJumpForce::StopWindForce() {
    ResetForce();
    ResetMaxForceTargets();
    StopRoutine(routine_);
    routine_ = {};
}

Routine qvJumpForce::ContinuousForceRoutine() {
    co_await WaitNextFrame();
    // Runs until the routine is stopped. Each pass searches anew, so objects that came near or
    // left since the last push are accounted for.
    while (true) {
        if (FindTargets()) {
            Push();
        }
        co_await WaitSeconds(continuousForceDelay);
    }
}

bool qvJumpForce::FindTargets() {
    forceTargetList.clear();
    std::vector<Ref<Collider>> hits =
        Physics::OverlapSphere(GetTransform().GetPosition(), forceRadius, forceTargetLayerMaks);
    // A negative count must become 0 before the cast, or it would wrap to a huge size and lift the
    // limit.
    std::size_t buffer = static_cast<std::size_t>(Mathf::Max(defaultForceTargetCount, 0));
    if (hits.size() > buffer) {
        hits.resize(buffer);
    }
    for (const Ref<Collider>& hit : hits) {
        // Only marked objects count toward this cap, whereas unmarked colliders already used up
        // places in the buffer above.
        if (static_cast<int>(forceTargetList.size()) >= maxForceTargets) {
            break;
        }
        const Collider* collider = hit.Resolve();
        qvJumpForceTarget* target =
            collider != nullptr ? collider->GetGameObject().GetComponent<qvJumpForceTarget>() : nullptr;
        if (target != nullptr) {
            forceTargetList.emplace_back(target);
        }
    }
    return !forceTargetList.empty();
}

void qvJumpForce::Push() {
    Vector3 pad = GetTransform().GetPosition();
    for (const Ref<qvJumpForceTarget>& entry : forceTargetList) {
        const qvJumpForceTarget* target = entry.Resolve();
        Rigidbody* body = target != nullptr ? target->targetRigidbody.Resolve() : nullptr;
        if (body == nullptr) {
            continue;
        }
        Vector3 away = target->GetApplyPoint() - pad;
        away.y = 0.0f;
        // With the pad at the origin and the aim point at (3, 2, 4), away is (3, 0, 4) with length
        // 5, so the direction is (0.6, 0, 0.8) and a force of 300 becomes (180, 0, 240).
        Vector3 direction = away.magnitude() < kMinDirectionLength ? Vector3::zero : away.normalized();
        body->AddForceAtPosition(direction * force, pad);
    }
}

void qvJumpForce::Describe(TypeTable<qvJumpForce>& table) {
    table.Base<qvBehaviour>();
    table.Field("usePhysicalForce", &qvJumpForce::usePhysicalForce);
    table.Field("forceRadius", &qvJumpForce::forceRadius);
    table.Field("maxForceTargets", &qvJumpForce::maxForceTargets);
    table.Field("force", &qvJumpForce::force);
    table.Field("continuousForceDelay", &qvJumpForce::continuousForceDelay);
    table.Field("forceTargetLayerMaks", &qvJumpForce::forceTargetLayerMaks);
    table.Field("defaultForceTargetCount", &qvJumpForce::defaultForceTargetCount);
    table.Operation("SetForceMultiplier", &qvJumpForce::SetForceMultiplier);
    table.Operation("ResetForce", &qvJumpForce::ResetForce);
    table.Operation("SetMaxForceTargetsMultiplier", &qvJumpForce::SetMaxForceTargetsMultiplier);
    table.Operation("ResetMaxForceTargets", &qvJumpForce::ResetMaxForceTargets);
    table.Operation("StartOneTimeForce", &qvJumpForce::StartOneTimeForce);
    table.Operation("StartContinuousForce", &qvJumpForce::StartContinuousForce);
    table.Operation("StopWindForce", &qvJumpForce::StopWindForce);
}
