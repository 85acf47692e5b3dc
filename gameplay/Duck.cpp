/*
 * Runs one duck from spawn to removal. Start hooks the health controller's death event and plays
 * the movement state; Update then moves the duck between its two path ends by handing MoveAlong
 * the points, speed and direction flag of its kind. A death arrives through OnHealthEmpty or a
 * direct DestroyDuck call, which reports to the game manager, stops the movement, plays a death
 * state and schedules the object's removal. The two direction flags are the shared state: Update
 * works while either is set, so death has to clear both.
 */
#include "gameplay/Duck.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/DuckShootingGameManager.h"
#include "packages/thirdperson/vHealthController.h"

using namespace engine;

namespace {

constexpr float kFallMass = 5.0f;
constexpr float kFallAngularDrag = 0.5f;
constexpr float kFallImpulse = 15.0f;      // downwards
constexpr float kFallSpin = 5.0f;          // torque impulse about the up axis
constexpr float kGroundDeathExtra = 2.0f;  // seconds after the death clip of a floating, idle or walking duck
constexpr float kFlyDeathExtra = 4.0f;     // seconds after the fall clip of a flying duck
// Shorter offsets count as no direction, so TurnTowards does not normalize a vector of almost no
// length.
constexpr float kMinDirection = 0.00001f;

}  // namespace

void Duck::Start() {
    // Replaces whatever the field held. If no manager resolves, the duck still moves and dies, but
    // DestroyDuck skips the effects and the kill count.
    gameManager = DuckShootingGameManager::Instance;
    if (vHealthController* health = GetGameObject().GetComponent<vHealthController>()) {
        health->onDead.Subscribe(*this, &Duck::OnHealthEmpty);
    }
    PlayState(GetMoveStateName());
    // Only logged: the duck stays active, and MoveAlong simply does nothing whenever the end it is
    // heading for is unset.
    if (duckType == DuckType::Flying && (!startPoint.IsValid() || !endPoint.IsValid())) {
        Debug::Log("Flying ducks require both startPoint and endPoint to be assigned.");
    }
    if (duckType == DuckType::Walking && (!walkStartPoint.IsValid() || !walkEndPoint.IsValid())) {
        Debug::Log("Walking ducks require both walkStartPoint and walkEndPoint to be assigned.");
    }
}

void Duck::Update() {
    // Both flags are tested whatever the kind. A floating duck on its way back has movingForward
    // false, and it is walkingForward, true by default and untouched by floating, that keeps it
    // going here.
    if (!movingForward && !walkingForward) {
        return;
    }
    PlayState(GetMoveStateName());
    switch (duckType) {
        // The flag is passed by reference, because MoveAlong flips it on arrival.
        case DuckType::Floating: MoveAlong(startPoint, endPoint, movingForward, floatingSpeed); break;
        case DuckType::Flying: MoveAlong(startPoint, endPoint, movingForward, flyingSpeed); break;
        case DuckType::Walking: MoveAlong(walkStartPoint, walkEndPoint, walkingForward, walkSpeed); break;
        case DuckType::Idle: break;
    }
}

void Duck::DestroyDuck() {
    // The manager is told while the duck still stands at the spot of its death, so the effects
    // appear there. OnDuckDestroyed may complete the level within this call.
    if (DuckShootingGameManager* manager = gameManager.Resolve()) {
        manager->TriggerDuckDestructionEffects(GetTransform().GetPosition(), GetTransform().GetRotation());
        manager->OnDuckDestroyed(Ref<Duck>(this));
    }
    // Both must go: with one left set, the next Update would play the movement state over the
    // death state and move the duck on.
    movingForward = false;
    walkingForward = false;
    if (duckType == DuckType::Flying) {
        Fall();
    }

    const std::string* deathState = &deathAnimationName;
    if (duckType == DuckType::Floating) {
        deathState = &swimDeathAnimationName;
    } else if (duckType == DuckType::Flying) {
        deathState = &flyDeathAnimationName;
    }
    PlayState(*deathState);

    // The removal waits for the clip plus a margin. A flying duck with a 1.5 s fall clip goes
    // after 1.5 + 4 = 5.5 s; if the clip is not found its length counts as 0 and the duck goes
    // after 4 s.
    const float lifetime = duckType == DuckType::Flying ? GetClipLength(flyDeathAnimationName) + kFlyDeathExtra
                                                        : GetClipLength(deathAnimationName) + kGroundDeathExtra;
    Object::Destroy(Ref<Object>(&GetGameObject()), lifetime);
}

// Walks from animator to controller to clip and gives 0 as soon as one of them does not resolve,
// so callers need no check of their own.
float Duck::GetClipLength(const std::string& clipName) const {
    const Animator* duckAnimator = animator.Resolve();
    const AnimatorController* controller = duckAnimator != nullptr ? duckAnimator->GetController().Resolve() : nullptr;
    const AnimationClip* clip = controller != nullptr ? controller->FindClip(clipName).Resolve() : nullptr;
    return clip != nullptr ? clip->length : 0.0f;
}

const char* Duck::GetTypeName(DuckType type) {
    switch (type) {
        case DuckType::Floating: return "Floating";
        case DuckType::Flying: return "Flying";
        case DuckType::Idle: return "Idle";
        case DuckType::Walking: return "Walking";
    }
    // Reached only by a value outside the four enumerators, for instance one cast from an integer.
    return "Floating";
}

// A duck moves while either direction flag is set; death clears both, so it stays where it was shot and its
// death state is not played over.
void Duck::MoveAlong(const Ref<Transform>& from, const Ref<Transform>& to, bool& forward, float speed) {
    // The flag picks the end to head for: true means `to`, false means `from`.
    const Transform* target = forward ? to.Resolve() : from.Resolve();
    if (target == nullptr) {
        return;
    }
    Transform& self = GetTransform();
    const Vector3 goal = target->GetPosition();
    // The step is scaled by frame time and MoveTowards stops at the goal instead of passing it. At
    // speed 1 and a 0.02 s frame the duck moves 0.02 m.
    self.SetPosition(Vector3::MoveTowards(self.GetPosition(), goal, speed * Time::deltaTime()));
    TurnTowards(goal);
    // Arrival flips the flag, so the next Update heads for the other end. Negating x mirrors the
    // model, and the second arrival restores the sign, so the scale never drifts.
    if (Vector3::Distance(self.GetPosition(), goal) < kArriveDistance) {
        forward = !forward;
        Vector3 scale = self.GetLocalScale();
        scale.x = -scale.x;
        self.SetLocalScale(scale);
    }
}

void Duck::TurnTowards(Vector3 target) {
    Transform& self = GetTransform();
    Vector3 direction = target - self.GetPosition();
    direction = direction.magnitude() > kMinDirection ? direction.normalized() : Vector3::zero;
    // A duck exactly on its goal has no direction to look in and keeps its rotation.
    if (direction == Vector3::zero) {
        return;
    }
    const Quaternion look = Quaternion::LookRotation(direction);
    // The fraction is applied to the angle still left, so the turn eases out. At flyingSpeed 2 and
    // a 0.02 s frame it covers 0.04, or 4 percent, of the remainder.
    self.SetRotation(Quaternion::Slerp(self.GetRotation(), look, Time::deltaTime() * flyingSpeed));
}

// Hands a flying duck over to physics. DestroyDuck clears the direction flags first, so MoveAlong
// no longer sets the position against the falling body.
void Duck::Fall() {
    GameObject& self = GetGameObject();
    Rigidbody* body = self.GetComponent<Rigidbody>();
    if (body == nullptr) {
        body = &self.AddComponent<Rigidbody>();
    }
    rb = Ref<Rigidbody>(body);
    BoxCollider* box = self.GetComponent<BoxCollider>();
    boxCollider = Ref<BoxCollider>(box);
    // Mass is set before the impulse because it decides the effect: 15 on a mass of 5 adds 3 to
    // the downward speed.
    body->SetMass(kFallMass);
    body->SetAngularDrag(kFallAngularDrag);
    // A kinematic body ignores forces and gravity, so this has to be off before the impulses
    // below.
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    body->AddForce(Vector3::down * kFallImpulse, ForceMode::Impulse);
    body->AddTorque(Vector3::up * kFallSpin, ForceMode::Impulse);
    if (box != nullptr) {
        // As a trigger the box no longer collides solidly, so the falling duck is not stopped by
        // what it meets. A duck without a box just falls.
        box->SetIsTrigger(true);
    }
}

void Duck::PlayState(const std::string& state) {
    if (Animator* duckAnimator = animator.Resolve()) {
        duckAnimator->Play(state);
    }
}

const std::string& Duck::GetMoveStateName() const {
    switch (duckType) {
        case DuckType::Floating: return floatingAnimationName;
        case DuckType::Flying: return flyingAnimationName;
        case DuckType::Walking: return walkingAnimationName;
        case DuckType::Idle: return idleAnimationName;
    }
    // An unknown kind stands idle; the reference returned is to a member, so it lives as long as
    // the duck.
    return idleAnimationName;
}

// The argument is not needed, since the subscription is made on this duck's own health controller.
void Duck::OnHealthEmpty(Ref<GameObject> /*dying*/) {
    DestroyDuck();
}

// Binds names to members; a renamed member needs its entry here changed too, and the string is
// what the table knows it by.
void Duck::Describe(TypeTable<Duck>& table) {
    table.Field("duckType", &Duck::duckType);
    table.Field("floatingSpeed", &Duck::floatingSpeed);
    table.Field("startPoint", &Duck::startPoint);
    table.Field("endPoint", &Duck::endPoint);
    table.Field("flyingSpeed", &Duck::flyingSpeed);
    table.Field("movingForward", &Duck::movingForward);
    table.Field("walkStartPoint", &Duck::walkStartPoint);
    table.Field("walkEndPoint", &Duck::walkEndPoint);
    table.Field("walkSpeed", &Duck::walkSpeed);
    table.Field("walkingForward", &Duck::walkingForward);
    table.Field("animator", &Duck::animator);
    table.Field("idleAnimationName", &Duck::idleAnimationName);
    table.Field("floatingAnimationName", &Duck::floatingAnimationName);
    table.Field("flyingAnimationName", &Duck::flyingAnimationName);
    table.Field("walkingAnimationName", &Duck::walkingAnimationName);
    table.Field("deathAnimationName", &Duck::deathAnimationName);
    table.Field("flyDeathAnimationName", &Duck::flyDeathAnimationName);
    table.Field("swimDeathAnimationName", &Duck::swimDeathAnimationName);
    table.Field("gameManager", &Duck::gameManager);
    table.Field("rb", &Duck::rb);
    table.Field("boxCollider", &Duck::boxCollider);
    table.Operation("DestroyDuck", &Duck::DestroyDuck);
}
