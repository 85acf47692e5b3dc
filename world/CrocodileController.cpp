/*
 * Drives the creature from the virtual axes: each frame Move picks the land or water speed from a
 * ray cast, places the body, updates the animator and turns towards the way travelled, then Attack
 * handles the button. Start caches the animator and rigidbody, and both are optional, since each
 * use checks the resolved pointer first.
 */
#include "world/CrocodileController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void CrocodileController::Start() {
    animator = Ref<Animator>(GetGameObject().GetComponent<Animator>());
    rb = Ref<Rigidbody>(GetGameObject().GetComponent<Rigidbody>());
}

void CrocodileController::Update() {
    Move();
    Attack();
}

// Only the hit returned by the ray counts, so ground lying above the water within that metre makes
// this false. No hit, or a collider that no longer resolves, also counts as land.
bool CrocodileController::IsOverWater(Vector3 position) {
    const std::optional<RaycastHit> hit = Physics::Raycast(position, Vector3::down, 1.0f);
    const Collider* collider = hit ? hit->collider.Resolve() : nullptr;
    return collider != nullptr && collider->GetGameObject().CompareTag("Water");
}

// The body is placed rather than moved through the physics step: a move queued every frame would keep only the
// last one before each fixed step and lose the rest.
void CrocodileController::Move() {
    const float v = CrossPlatformInputManager::GetAxis("Vertical");
    const float h = CrossPlatformInputManager::GetAxis("Horizontal");
    Transform& transform = GetTransform();
    const Vector3 way = transform.GetForward() * v + transform.GetRight() * h;
    // Normalizing makes the pace independent of how far the stick is pushed: axes (0.2, 0) and (1,
    // 1) both give the full 5 m/s on land with the default speed. Input too small to give a
    // direction becomes exactly zero, which the turn below tests for.
    const Vector3 direction = way.magnitude() > 0.00001f ? way.normalized() : Vector3::zero;
    const bool inWater = IsOverWater(transform.GetPosition());

    const Vector3 next = transform.GetPosition() + direction * ((inWater ? swimSpeed : moveSpeed) * Time::deltaTime());
    if (Rigidbody* body = rb.Resolve()) {
        body->SetPosition(next);
    } else {
        transform.SetPosition(next);
    }
    if (Animator* clips = animator.Resolve()) {
        // This is the signed forward axis, not meters per second: backing up gives a negative
        // value and pure sideways movement gives 0.
        clips->SetFloat("Speed", v);
        clips->SetBool("IsSwimming", inWater);
        clips->SetBool("IsWalking", !inWater);
    }
    // A zero vector has no facing, so without input the last rotation stays. With the default
    // turnSpeed, a 0.02 s frame turns at most 14.4 degrees.
    if (direction != Vector3::zero) {
        const Quaternion facing = Quaternion::LookRotation(direction, Vector3::up);
        transform.SetRotation(
            Quaternion::RotateTowards(transform.GetRotation(), facing, turnSpeed * Time::deltaTime()));
    }
}

// A press counts only in the frame it happens and only with the target at attackRange or nearer;
// otherwise it is dropped, not kept for later. The sole effect here is the animator trigger.
void CrocodileController::Attack() {
    if (!CrossPlatformInputManager::GetButtonDown("Fire1")) {
        return;
    }
    const Transform* prey = target.Resolve();
    if (prey == nullptr || (prey->GetPosition() - GetTransform().GetPosition()).magnitude() > attackRange) {
        return;
    }
    if (Animator* clips = animator.Resolve()) {
        clips->SetTrigger("Attack");
    }
}

void CrocodileController::Describe(TypeTable<CrocodileController>& table) {
    table.Field("moveSpeed", &CrocodileController::moveSpeed);
    table.Field("swimSpeed", &CrocodileController::swimSpeed);
    table.Field("attackRange", &CrocodileController::attackRange);
    table.Field("turnSpeed", &CrocodileController::turnSpeed);
    table.Field("target", &CrocodileController::target);
    table.Field("animator", &CrocodileController::animator);
    table.Field("rb", &CrocodileController::rb);
}
