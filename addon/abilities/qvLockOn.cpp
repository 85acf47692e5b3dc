/*
 * Drives the shared target registry on behalf of one character. The start routine binds the owner
 * to the registry, follows its health and only then sets the available flag, which Update checks
 * before it searches, switches targets and places indicators. The owner's death runs ResetPlayer,
 * which undoes the binding and destroys the component. The target list and current target live in
 * the registry, so the queries here read them from there.
 */
#include "addon/abilities/qvLockOn.h"

#include "addon/abilities/qvTarget.h"
#include "addon/abilities/qvTargetManager.h"
#include "addon/core/qvHealthController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

qvTargetManager* qvLockOn::FindRegistry() {
    // Resolved anew on each call rather than kept, so callers must check for nullptr every time.
    return qvTargetManager::Instance().Resolve();
}

qvTarget* qvLockOn::FindCurrentTarget() {
    const qvTargetManager* registry = FindRegistry();
    return registry != nullptr ? registry->currentTarget.Resolve() : nullptr;
}

void qvLockOn::Start() {
    StartRoutine(StartStepRoutine());
}

Routine qvLockOn::StartStepRoutine() {
    co_await WaitEndOfFrame();
    qvTargetManager* registry = FindRegistry();
    if (registry == nullptr) {
        Debug::LogWarning("qvLockOn on '{}': no target registry in the scene; the lock-on stays unavailable",
                          GetGameObject().GetName());
        // Leaves before SetIsAvailable, which is how variants that await this routine learn that
        // the binding failed.
        co_return;
    }

    Transform& owner = GetTransform();
    tr = Ref<Transform>(&owner);
    if (!isPlayer) {
        registry->SetPlayer(tr, nonPlayerCharacterOffset);
    } else if (auto* input = GetComponent<qvThirdPersonInput>()) {
        tpInput = Ref<qvThirdPersonInput>(input);
        registry->SetPlayer(tr, FindEyeOffset(owner));
    }
    registry->SetIndicatorVisible(true);

    if (auto* health = GetComponentInParent<qvHealthController>(true)) {
        healthController = Ref<qvHealthController>(health);
        // Unsubscribing first keeps a second run of this routine from registering the death
        // handler twice.
        StopFollowingHealth();
        health->onDead.Subscribe(*this, &qvLockOn::ResetPlayer);
    }
    // Comes last, so Update does no lock-on work on a half-bound owner.
    SetIsAvailable(true);
}

// The head bone's place in the owner's space; the owner's origin when the rig has no head.
Vector3 qvLockOn::FindEyeOffset(const Transform& owner) const {
    const Animator* animator = GetComponent<Animator>();
    const Transform* head = animator != nullptr ? animator->GetBoneTransform(HumanBodyBones::Head) : nullptr;
    if (head == nullptr) {
        Debug::LogWarning("qvLockOn on '{}': no animator head bone; the eye point is the character's origin",
                          GetGameObject().GetName());
        return Vector3::zero;
    }
    // Local space keeps the eye point valid as the owner moves: an unrotated, unscaled owner at
    // (10, 0, 5) with its head at (10, 1.7, 5) gives (0, 1.7, 0).
    return owner.InverseTransformPoint(head->GetPosition());
}

void qvLockOn::Update() {
    qvTargetManager* registry = FindRegistry();
    if (registry == nullptr) {
        return;
    }
    if (!IsAvailable()) {
        // The registry's own flag guards the shutdown, so it is done once and not repeated on
        // every unavailable frame.
        if (registry->IsOnAction()) {
            registry->SetIsOnAction(false);
            registry->ClearAllTargetList();
            registry->SetIndicatorVisible(false);
        }
        return;
    }

    if (!registry->IsOnAction()) {
        registry->SetIsOnAction(true);
        registry->SetIndicatorVisible(true);
    }
    // The search precedes the button, so a press works on this frame's findings, and the
    // indicators come last to show the resulting target.
    if (IsSearchFrame()) {
        registry->FindTarget();
    }
    // The button counts only while the registry is not locking on by itself.
    if (!registry->GetAutoLockOn() && lockOnInput.useInput && lockOnInput.GetButtonDown()) {
        (void)registry->ChangeLockOnTarget();
    }
    registry->UpdateIndicators();
}

// A rate of 1 or less (0 would divide by zero) searches every frame.
bool qvLockOn::IsSearchFrame() const {
    if (findTargetRate <= 1) {
        return true;
    }
    // A rate of 2 searches on frames 0, 2, 4 and so on.
    return Time::frameCount() % findTargetRate == 0;
}

void qvLockOn::OnDestroy() {
    // Covers an owner removed without dying, so the health controller keeps no handler to a
    // destroyed component.
    StopFollowingHealth();
}

void qvLockOn::StopFollowingHealth() {
    if (qvHealthController* health = healthController.Resolve()) {
        health->onDead.Unsubscribe(*this, &qvLockOn::ResetPlayer);
    }
}

void qvLockOn::SetUseIndicator(bool value) {
    if (value == useIndicator) {
        return;
    }
    useIndicator = value;
    if (qvTargetManager* registry = FindRegistry()) {
        registry->UseIndicator = value;
    }
}

bool qvLockOn::HasTarget() const {
    const qvTargetManager* registry = FindRegistry();
    // A target counts here whether locked or not; HasLockOnTarget also asks for the lock.
    return registry != nullptr && registry->currentTarget.IsValid();
}

bool qvLockOn::HasLockOnTarget() const {
    const qvTarget* current = FindCurrentTarget();
    return current != nullptr && current->isLocked;
}

void qvLockOn::ResetPlayer(Ref<GameObject> /*character*/) {
    // The flag goes down first, so any Update that still runs after this does no more searching.
    SetIsAvailable(false);
    if (qvTargetManager* registry = FindRegistry()) {
        registry->SetPlayer({}, Vector3::zero);
        registry->ClearAllTargetList();
        registry->SetIndicatorVisible(false);
    }
    StopFollowingHealth();
    Object::Destroy(Ref<Object>(this));
}

void qvLockOn::Describe(TypeTable<qvLockOn>& table) {
    table.Base<qvBehaviour>();
    table.Field("lockOnInput", &qvLockOn::lockOnInput);
    table.Field("findTargetRate", &qvLockOn::findTargetRate);
    table.Field("isPlayer", &qvLockOn::isPlayer);
    table.Field("nonPlayerCharacterOffset", &qvLockOn::nonPlayerCharacterOffset);
    table.Field("isAvailable", &qvLockOn::isAvailable);
    table.Field("tpInput", &qvLockOn::tpInput);
    table.Field("tr", &qvLockOn::tr);
    table.Field("healthController", &qvLockOn::healthController);
    table.Field("useIndicator", &qvLockOn::useIndicator);
}
