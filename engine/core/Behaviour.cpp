/*
 * Forwards a script's timed calls and routines to the current World, while the enabled flag is
 * kept here. Scheduling, cancelling and queries go through World::Current(); SetEnabled and the
 * destructor use TryCurrent() and so also work when there is no world. Bad repeat times and
 * unknown routine names are logged and go no further.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Behaviour::~Behaviour() {
    // Destroyed objects are forgotten by the world first; this covers a template's component that queued work.
    if (firstInvocation_ != nullptr || firstRoutine_ != nullptr || stepGroup_ != nullptr) {
        if (World* world = World::TryCurrent()) {
            world->OnBehaviourGone(*this);
        }
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the world is told, so code run by that notification already reads the new
    // value.
    enabled_ = enabled;
    if (World* world = World::TryCurrent()) {
        world->OnBehaviourEnabledChanged(*this, enabled);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && GetGameObject().IsActiveInHierarchy();
}

void Behaviour::Invoke(std::string_view operation, float delaySeconds) {
    // The -1 stands for no repeat; InvokeRepeating only passes values above 0, so the two cannot
    // be confused.
    World::Current().Invoke(*this, operation, delaySeconds, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds) {
    // Written as a negated comparison so that NaN is refused along with 0 and negative values.
    if (!(repeatSeconds > 0.0f)) {
        Debug::LogError("InvokeRepeating: '{}' on '{}' needs a repeat time above 0, got {}", operation, GetName(),
                        repeatSeconds);
        return;
    }
    World::Current().Invoke(*this, operation, delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke(std::string_view operation) {
    World::Current().CancelInvoke(*this, operation);
}

void Behaviour::CancelInvoke() {
    World::Current().CancelAllInvokes(*this);
}

bool Behaviour::IsInvoking(std::string_view operation) const {
    return World::Current().IsInvoking(*this, operation);
}

bool Behaviour::IsInvoking() const {
    return World::Current().IsInvoking(*this, {});
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return World::Current().StartRoutine(*this, std::move(routine));
}

RoutineHandle Behaviour::StartRoutine(std::string_view operation) {
    const TypeInfo* type = GetTypeInfo();
    const OperationInfo* op = type != nullptr ? type->FindOperation(operation) : nullptr;
    // makeRoutine is used only after this check, so an operation that exists but returns no
    // routine is refused like an unknown name.
    if (op == nullptr || !op->returnsRoutine) {
        Debug::LogError("StartRoutine: '{}' has no routine named '{}'", GetName(), operation);
        return {};
    }
    // Named, so that StopRoutine(name) finds it.
    return World::Current().StartRoutine(*this, op->makeRoutine(*this, Argument{}), std::string(operation));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    World::Current().StopRoutine(handle);
}

void Behaviour::StopRoutine(std::string_view operation) {
    World::Current().StopRoutinesNamed(*this, operation);
}

void Behaviour::StopAllRoutines() {
    World::Current().StopAllRoutines(*this);
}

}  // namespace engine
