// Parameters by name and by hash: the setters and getters the game calls, and the one lookup behind them that
// reports a missing parameter or one of another type.
#include "engine/anim/Animator.h"

#include "engine/anim/detail/AnimatorRuntime.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

using animator_detail::HashLabel;
using animator_detail::NameLabel;

// Type words for the warnings. A value outside the enum leaves the switch and yields "?".
std::string_view GetTypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "float";
        case AnimatorControllerParameterType::Int: return "int";
        case AnimatorControllerParameterType::Bool: return "bool";
        case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    return "?";
}

bool IsBoolLike(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}

}  // namespace

// The name is hashed at once, so the name and hash overloads reach the same parameter; the label
// serves only the warnings. Passing nullopt as damp time means the value is set directly, and the
// zero delta time is then unused.
void Animator::SetFloat(std::string_view name, float value) {
    SetFloatAt("SetFloat", AnimatorHash(name), NameLabel(name), value, std::nullopt, 0.0f);
}

// Moves the value part of the way towards `value` on each call, so it has to be called repeatedly,
// usually once per frame with that frame's delta time.
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloatAt("SetFloat", AnimatorHash(name), NameLabel(name), value, dampTime, deltaTime);
}

void Animator::SetFloat(int nameHash, float value) {
    SetFloatAt("SetFloat", nameHash, HashLabel(nameHash), value, std::nullopt, 0.0f);
}

void Animator::SetFloat(int nameHash, float value, float dampTime, float deltaTime) {
    SetFloatAt("SetFloat", nameHash, HashLabel(nameHash), value, dampTime, deltaTime);
}

void Animator::SetInteger(std::string_view name, int value) {
    SetIntegerAt(AnimatorHash(name), NameLabel(name), value);
}

void Animator::SetInteger(int nameHash, int value) {
    SetIntegerAt(nameHash, HashLabel(nameHash), value);
}

// Asks for exactly a bool: calling this on a trigger warns and changes nothing.
void Animator::SetBool(std::string_view name, bool value) {
    SetBoolAt("SetBool", AnimatorHash(name), NameLabel(name), AnimatorControllerParameterType::Bool, value);
}

void Animator::SetBool(int nameHash, bool value) {
    SetBoolAt("SetBool", nameHash, HashLabel(nameHash), AnimatorControllerParameterType::Bool, value);
}

// A trigger is stored in the same `boolValue` as a bool; setting it writes true and ResetTrigger
// writes false. The required type keeps these calls off plain bools.
void Animator::SetTrigger(std::string_view name) {
    SetBoolAt("SetTrigger", AnimatorHash(name), NameLabel(name), AnimatorControllerParameterType::Trigger, true);
}

void Animator::SetTrigger(int nameHash) {
    SetBoolAt("SetTrigger", nameHash, HashLabel(nameHash), AnimatorControllerParameterType::Trigger, true);
}

void Animator::ResetTrigger(std::string_view name) {
    SetBoolAt("ResetTrigger", AnimatorHash(name), NameLabel(name), AnimatorControllerParameterType::Trigger, false);
}

void Animator::ResetTrigger(int nameHash) {
    SetBoolAt("ResetTrigger", nameHash, HashLabel(nameHash), AnimatorControllerParameterType::Trigger, false);
}

float Animator::GetFloat(std::string_view name) const {
    return GetFloatAt(AnimatorHash(name), NameLabel(name));
}

float Animator::GetFloat(int nameHash) const {
    return GetFloatAt(nameHash, HashLabel(nameHash));
}

int Animator::GetInteger(std::string_view name) const {
    return GetIntegerAt(AnimatorHash(name), NameLabel(name));
}

int Animator::GetInteger(int nameHash) const {
    return GetIntegerAt(nameHash, HashLabel(nameHash));
}

// The one getter with a looser type check: it also reads whether a trigger is currently set.
bool Animator::GetBool(std::string_view name) const {
    return GetBoolAt(AnimatorHash(name), NameLabel(name));
}

bool Animator::GetBool(int nameHash) const {
    return GetBoolAt(nameHash, HashLabel(nameHash));
}

// Counts this animator's own values, not the entries in the shared controller.
int Animator::GetParameterCount() const {
    return static_cast<int>(parameters_.size());
}

// Returns an index valid both for the controller's parameters and for this animator's
// `parameters_`, or -1. Callers must test it before indexing. `operation` and `label` only shape
// the warnings.
int Animator::FindParameter(std::string_view operation, int nameHash, std::string_view label,
                            AnimatorControllerParameterType type, ParameterMatch match) const {
    const AnimatorController* controller = ResolveController(operation);
    if (controller == nullptr) {
        return -1;
    }
    int index = controller->FindParameterIndexByHash(nameHash);
    // The values are matched to the controller's parameters by position. The controller is shared
    // and can have more parameters than this animator has values: with 3 values, index 3 is
    // treated as missing instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(parameters_.size())) {
        Debug::LogWarning("Animator.{}: '{}' has no parameter {}", operation, GetGameObject().GetName(), label);
        return -1;
    }
    AnimatorControllerParameterType actual = controller->GetParameters()[index].type;
    // For a trigger, GetBool asks for Bool with AnyBoolLike and fits, since both types are
    // bool-like. SetBool asks with Exact and fails. A float fails either way.
    bool fits = actual == type || (match == ParameterMatch::AnyBoolLike && IsBoolLike(type) && IsBoolLike(actual));
    if (!fits) {
        Debug::LogWarning("Animator.{}: parameter {} of '{}' is a {}, not a {}", operation, label,
                          GetGameObject().GetName(), GetTypeName(actual), GetTypeName(type));
        return -1;
    }
    return index;
}

// Shared by all four SetFloat overloads. A failed lookup leaves every value untouched.
void Animator::SetFloatAt(std::string_view operation, int nameHash, std::string_view label, float value,
                          std::optional<float> dampTime, float deltaTime) {
    int index =
        FindParameter(operation, nameHash, label, AnimatorControllerParameterType::Float, ParameterMatch::Exact);
    if (index < 0) {
        return;
    }
    ParameterValue& parameter = parameters_[index];
    // No damp time, or one of zero or less, jumps straight to the value. The velocity is cleared
    // as well, or a later damped call would start with speed left over from an earlier movement.
    if (!dampTime || *dampTime <= 0.0f) {
        parameter.floatValue = value;
        parameter.dampVelocity = 0.0f;
        return;
    }
    // `dampVelocity` is kept per parameter and carried from call to call, which makes the approach
    // smooth over several frames. Infinity means no speed limit.
    parameter.floatValue =
        Mathf::SmoothDamp(parameter.floatValue, value, parameter.dampVelocity, *dampTime, Mathf::Infinity, deltaTime);
}

// Serves SetBool, SetTrigger and ResetTrigger; `type` tells them apart, so each works only on its
// own kind of parameter.
void Animator::SetBoolAt(std::string_view operation, int nameHash, std::string_view label,
                         AnimatorControllerParameterType type, bool value) {
    int index = FindParameter(operation, nameHash, label, type, ParameterMatch::Exact);
    if (index >= 0) {
        parameters_[index].boolValue = value;
    }
}

void Animator::SetIntegerAt(int nameHash, std::string_view label, int value) {
    int index =
        FindParameter("SetInteger", nameHash, label, AnimatorControllerParameterType::Int, ParameterMatch::Exact);
    if (index >= 0) {
        parameters_[index].intValue = value;
    }
}

float Animator::GetFloatAt(int nameHash, std::string_view label) const {
    int index =
        FindParameter("GetFloat", nameHash, label, AnimatorControllerParameterType::Float, ParameterMatch::Exact);
    // A missing parameter or a wrong type reads as 0, which looks the same as a stored zero; only
    // the lookup's warning tells them apart.
    return index >= 0 ? parameters_[index].floatValue : 0.0f;
}

int Animator::GetIntegerAt(int nameHash, std::string_view label) const {
    int index =
        FindParameter("GetInteger", nameHash, label, AnimatorControllerParameterType::Int, ParameterMatch::Exact);
    return index >= 0 ? parameters_[index].intValue : 0;
}

bool Animator::GetBoolAt(int nameHash, std::string_view label) const {
    int index =
        FindParameter("GetBool", nameHash, label, AnimatorControllerParameterType::Bool, ParameterMatch::AnyBoolLike);
    // The index test comes first so that -1 never reaches the vector; a failed lookup reads as
    // false.
    return index >= 0 && parameters_[index].boolValue;
}

}  // namespace engine
