#include "addon/core/qvAIMotor.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void qvAIMotor::UpdateAI() {
    AIMotor::UpdateAI();
    onUpdate.Invoke();
}

void qvAIMotor::LateUpdate() {
    AIMotor::LateUpdate();
    onLateUpdate.Invoke();
}

// The animator's root pose is the body's own pose here (clips carry no root motion), so "follow the animation"
// keeps the body where it is; the band speed through ControlSpeed is what moves it.
void qvAIMotor::OnAnimatorMove() {
    Animator* body = animator.Resolve();
    if (body == nullptr || IsRagdolled()) {
        return;
    }
    if (isGrounded && !MoveByAnimator(*body)) {
        return;
    }
    onAnimatorMove.Invoke();
}

bool qvAIMotor::MoveByAnimator(Animator& body) {
    Rigidbody* rigidbody = _rigidbody.Resolve();
    Transform& own = GetTransform();
    if (customAction || input.magnitude() < 0.1f) {
        if (rigidbody != nullptr && !rigidbody->IsKinematic()) {
            rigidbody->SetVelocity(Vector3::zero);
        }
        own.SetPositionAndRotation(body.GetRootPosition(), body.GetRootRotation());
        return false;
    }
    if (lockMovement) {
        if (rigidbody != nullptr) {
            rigidbody->MovePosition(body.GetRootPosition());
        }
        if (lockRotation) {
            own.SetRotation(body.GetRootRotation());
        }
        return false;
    }
    if (lockRotation && rigidbody != nullptr) {
        rigidbody->SetRotation(body.GetRootRotation());
    }
    ControlSpeed(GetBandSpeed());
    return true;
}

void qvAIMotor::Describe(TypeTable<qvAIMotor>& table) {
    table.Base<AIMotor>();
}
