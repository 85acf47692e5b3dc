#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventTimeline.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

struct Animator::PlayingState {
    int state = -1;
    double normalizedTime = 0.0;
    double previousNormalizedTime = 0.0;
    [[nodiscard]] bool IsPlaying() const { return state >= 0; }
};

struct Animator::PlayRequest {
    int state = -1;
    bool crossFade = false;
    bool keepIfPlaying = false;  // a Play without a time on the state that already plays
    double startTime = 0.0;      // normalized, or seconds with startInSeconds
    bool startInSeconds = false;
    double fadeDuration = 0.0;  // seconds, or a fraction of the source's length without fixedDuration
    bool fixedDuration = true;
    double fadeProgress = 0.0;  // 0..1: where the fade starts
};

struct Animator::LayerRuntime {
    PlayingState current;
    PlayingState next;  // the state faded to, while a cross-fade runs
    double fadeSeconds = 0.0;
    double fadeElapsed = 0.0;
    float weight = 1.0f;
    std::optional<PlayRequest> request;
    std::vector<std::vector<StateMachineBehaviour*>> stateBehaviours;  // per state, owned by behaviours_
};

struct Animator::ParameterValue {
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;
    float dampVelocity = 0.0f;
};

namespace {

std::string HashLabel(int hash) {
    return fmt::format("with hash {}", hash);
}

std::string NameLabel(std::string_view name) {
    return fmt::format("'{}'", name);
}

std::string_view GetTypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "float";
        case AnimatorControllerParameterType::Int:
            return "int";
        case AnimatorControllerParameterType::Bool:
            return "bool";
        case AnimatorControllerParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

bool IsBoolLike(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}

HumanBodyBones GetGoalBone(AvatarIKGoal goal) {
    switch (goal) {
        case AvatarIKGoal::LeftFoot:
            return HumanBodyBones::LeftFoot;
        case AvatarIKGoal::RightFoot:
            return HumanBodyBones::RightFoot;
        case AvatarIKGoal::LeftHand:
            return HumanBodyBones::LeftHand;
        case AvatarIKGoal::RightHand:
            return HumanBodyBones::RightHand;
    }
    return HumanBodyBones::LastBone;
}

Transform* FindDescendantNamed(const Transform& root, std::string_view name) {
    for (Transform* child : root.GetChildren()) {
        if (child->GetName() == name) {
            return child;
        }
        if (Transform* found = FindDescendantNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

std::size_t GoalIndex(AvatarIKGoal goal) {
    return static_cast<std::size_t>(goal) & 3u;
}

std::size_t HintIndex(AvatarIKHint hint) {
    return static_cast<std::size_t>(hint) & 3u;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        ResetRuntime();
    }
    AnimatorSystem::Get().AddAnimator(*this);
}

void Animator::OnDisable() {
    if (AnimatorSystem* system = AnimatorSystem::TryGet()) {
        system->RemoveAnimator(*this);
    }
    // Deactivating the object forgets where the animation was, as the well-known engine does; disabling only
    // the component pauses it.
    if (!keepAnimatorStateOnDisable && !GetGameObject().IsActiveInHierarchy()) {
        resetOnEnable_ = true;
    }
}

void Animator::SetController(Ref<AnimatorController> controller) {
    if (controller == controller_ && builtFor_ == controller.GetHandle()) {
        return;
    }
    controller_ = controller;
    if (inStep_) {
        rebuildAfterStep_ = true;
        return;
    }
    BuildRuntime();
}

void Animator::Rebind() {
    if (inStep_) {
        rebuildAfterStep_ = true;
        return;
    }
    ResetRuntime();
}

void Animator::BuildRuntime() {
    behaviours_.clear();
    layers_.clear();
    parameters_.clear();
    builtFor_ = controller_.GetHandle();
    const AnimatorController* controller = controller_.Resolve();
    if (controller == nullptr) {
        return;
    }
    layers_.resize(controller->GetLayers().size());
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        const std::vector<AnimatorState>& states = controller->GetLayers()[layer].states;
        layers_[layer].stateBehaviours.resize(states.size());
        for (std::size_t state = 0; state < states.size(); ++state) {
            for (const AnimatorStateBehaviourDef& def : states[state].def.behaviours) {
                std::string error;
                std::unique_ptr<StateMachineBehaviour> behaviour = AnimatorController::CreateBehaviour(def, error);
                if (behaviour == nullptr) {
                    Debug::LogError("Animator: '{}' state '{}': {}", GetGameObject().GetName(), states[state].def.name,
                                    error);
                    continue;
                }
                layers_[layer].stateBehaviours[state].push_back(behaviour.get());
                behaviours_.push_back(std::move(behaviour));
            }
        }
    }
    ResetRuntime();
}

void Animator::ResetRuntime() {
    rebuildAfterStep_ = false;
    if (builtFor_ != controller_.GetHandle()) {
        BuildRuntime();
        return;
    }
    ikGoals_ = {};
    ikHints_ = {};
    lookAt_ = {};
    rootPosition_.reset();
    rootRotation_.reset();
    const AnimatorController* controller = controller_.Resolve();
    if (controller == nullptr) {
        parameters_.clear();
        layers_.clear();
        return;
    }
    parameters_.assign(controller->GetParameters().size(), ParameterValue{});
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        const AnimatorControllerParameter& parameter = controller->GetParameters()[i];
        parameters_[i].floatValue = parameter.defaultFloat;
        parameters_[i].intValue = parameter.defaultInt;
        parameters_[i].boolValue = parameter.defaultBool;
    }
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        LayerRuntime& runtime = layers_[layer];
        runtime.current = {};
        runtime.next = {};
        runtime.fadeSeconds = 0.0;
        runtime.fadeElapsed = 0.0;
        runtime.request.reset();
        runtime.weight = controller->GetLayers()[layer].def.weight;
    }
}

void Animator::Step(float deltaTime) {
    if (!Check(!inStep_, "Animator.Step: called from inside the animator's own step")) {
        return;
    }
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (builtFor_ != controller_.GetHandle()) {
        BuildRuntime();
    }
    const AnimatorController* controller = controller_.Resolve();
    if (controller == nullptr) {
        return;
    }
    inStep_ = true;
    float scaled = deltaTime * speed;
    for (int layer = 0; layer < static_cast<int>(layers_.size()) && !IsStepAborted(); ++layer) {
        StepLayer(*controller, layer, scaled);
    }
    if (!IsStepAborted()) {
        CallRootAndIK(*controller);
    }
    rootPosition_.reset();
    rootRotation_.reset();
    inStep_ = false;
    if (rebuildAfterStep_) {
        ResetRuntime();
    }
}

void Animator::StepLayer(const AnimatorController& controller, int layer, float deltaTime) {
    if (controller.GetLayers()[layer].states.empty()) {
        return;
    }
    LayerRuntime& runtime = layers_[layer];
    if (!runtime.current.IsPlaying() && !runtime.request) {
        PlayRequest entry;
        entry.state = controller.GetLayers()[layer].defaultState;
        runtime.request = entry;
    }
    if (runtime.request) {
        PlayRequest request = *runtime.request;
        runtime.request.reset();
        ApplyRequest(controller, layer, request);
    }
    Advance(controller, layer, runtime.current, deltaTime);
    Advance(controller, layer, runtime.next, deltaTime);
    if (runtime.next.IsPlaying()) {
        runtime.fadeElapsed += std::fabs(deltaTime);
    }
    // Copies: a callback may ask for another state, which only queues a request, but keep the loop honest.
    PlayingState current = runtime.current;
    PlayingState next = runtime.next;
    UpdateState(controller, layer, current);
    UpdateState(controller, layer, next);
    if (IsStepAborted()) {
        return;
    }
    FinishFadeIfDone(controller, layer);
    if (IsStepAborted()) {
        return;
    }
    TakeTransition(controller, layer);
}

void Animator::ApplyRequest(const AnimatorController& controller, int layer, const PlayRequest& request) {
    LayerRuntime& runtime = layers_[layer];
    const AnimatorState& target = controller.GetLayers()[layer].states[request.state];
    double start = request.startInSeconds ? request.startTime / target.def.length : request.startTime;
    if (!request.crossFade) {
        if (request.keepIfPlaying && runtime.current.state == request.state && !runtime.next.IsPlaying()) {
            return;
        }
        SwitchTo(controller, layer, request.state, start);
        return;
    }
    // A fade asked for during a fade starts from the state that was being faded to.
    if (runtime.next.IsPlaying()) {
        PlayingState left = runtime.current;
        runtime.current = runtime.next;
        runtime.next = {};
        ExitState(controller, layer, left);
        if (IsStepAborted()) {
            return;
        }
    }
    double seconds = request.fadeDuration;
    if (!request.fixedDuration && runtime.current.IsPlaying()) {
        seconds *= controller.GetLayers()[layer].states[runtime.current.state].def.length;
    }
    if (!runtime.current.IsPlaying() || seconds <= 0.0) {
        SwitchTo(controller, layer, request.state, start);
        return;
    }
    StartFade(controller, layer, request.state, start, seconds, request.fadeProgress);
}

void Animator::SwitchTo(const AnimatorController& controller, int layer, int state, double normalizedTime) {
    LayerRuntime& runtime = layers_[layer];
    PlayingState left = runtime.current;
    PlayingState fading = runtime.next;
    runtime.next = {};
    runtime.current = PlayingState{state, normalizedTime, normalizedTime};
    ExitState(controller, layer, left);
    if (!IsStepAborted()) {
        ExitState(controller, layer, fading);
    }
    if (IsStepAborted()) {
        return;
    }
    EnterState(controller, layer, runtime.current);
    if (!IsStepAborted()) {
        FireEvents(controller, layer, runtime.current, normalizedTime, true);
    }
}

void Animator::StartFade(const AnimatorController& controller, int layer, int state, double normalizedTime,
                         double fadeSeconds, double fadeProgress) {
    LayerRuntime& runtime = layers_[layer];
    runtime.next = PlayingState{state, normalizedTime, normalizedTime};
    runtime.fadeSeconds = fadeSeconds;
    runtime.fadeElapsed = Mathf::Clamp01(static_cast<float>(fadeProgress)) * fadeSeconds;
    PlayingState entered = runtime.next;
    EnterState(controller, layer, entered);
    if (!IsStepAborted()) {
        FireEvents(controller, layer, entered, normalizedTime, true);
    }
}

void Animator::Advance(const AnimatorController& controller, int layer, PlayingState& playing, float deltaTime) {
    if (!playing.IsPlaying() || IsStepAborted()) {
        return;
    }
    const AnimatorState& state = controller.GetLayers()[layer].states[playing.state];
    playing.previousNormalizedTime = playing.normalizedTime;
    playing.normalizedTime += static_cast<double>(deltaTime) * GetStateRate(state);
    PlayingState passed = playing;
    FireEvents(controller, layer, passed, passed.previousNormalizedTime, false);
}

void Animator::FinishFadeIfDone(const AnimatorController& controller, int layer) {
    LayerRuntime& runtime = layers_[layer];
    if (!runtime.next.IsPlaying() || runtime.fadeElapsed < runtime.fadeSeconds) {
        return;
    }
    PlayingState left = runtime.current;
    runtime.current = runtime.next;
    runtime.next = {};
    ExitState(controller, layer, left);
}

void Animator::TakeTransition(const AnimatorController& controller, int layer) {
    LayerRuntime& runtime = layers_[layer];
    if (!runtime.current.IsPlaying() || runtime.next.IsPlaying() || runtime.request) {
        return;
    }
    const AnimatorControllerLayer& data = controller.GetLayers()[layer];
    const AnimatorStateTransition* chosen = nullptr;
    for (int pass = 0; pass < 2 && chosen == nullptr; ++pass) {
        int source = pass == 0 ? AnimatorStateTransition::kAnyState : runtime.current.state;
        for (const AnimatorStateTransition& transition : data.transitions) {
            if (transition.sourceState == source && CanTake(controller, layer, transition)) {
                chosen = &transition;
                break;
            }
        }
    }
    if (chosen == nullptr) {
        return;
    }
    for (int parameter : chosen->conditionParameters) {
        if (controller.GetParameters()[parameter].type == AnimatorControllerParameterType::Trigger) {
            parameters_[parameter].boolValue = false;
        }
    }
    const AnimatorTransitionDef& def = chosen->def;
    double seconds = def.fixedDuration ? def.duration : def.duration * data.states[runtime.current.state].def.length;
    if (seconds <= 0.0) {
        SwitchTo(controller, layer, chosen->destinationState, def.offset);
        return;
    }
    StartFade(controller, layer, chosen->destinationState, def.offset, seconds, 0.0);
}

bool Animator::CanTake(const AnimatorController& controller, int layer,
                       const AnimatorStateTransition& transition) const {
    const PlayingState& current = layers_[layer].current;
    const AnimatorTransitionDef& def = transition.def;
    if (transition.sourceState == AnimatorStateTransition::kAnyState && !def.canTransitionToSelf &&
        transition.destinationState == current.state) {
        return false;
    }
    if (def.hasExitTime) {
        const AnimatorState& state = controller.GetLayers()[layer].states[current.state];
        double exitTime = def.exitTime;
        if (state.def.loop && exitTime < 1.0) {
            // Each loop has its exit point; the transition may go only on the step that passes one.
            double loops = std::max(0.0, std::floor(current.previousNormalizedTime - exitTime) + 1.0);
            if (exitTime + loops > current.normalizedTime) {
                return false;
            }
        } else if (current.normalizedTime < exitTime) {
            return false;
        }
    }
    for (std::size_t i = 0; i < def.conditions.size(); ++i) {
        if (!IsConditionMet(controller, def.conditions[i], transition.conditionParameters[i])) {
            return false;
        }
    }
    return true;
}

bool Animator::IsConditionMet(const AnimatorController& controller, const AnimatorCondition& condition,
                              int parameter) const {
    const ParameterValue& value = parameters_[parameter];
    bool isInt = controller.GetParameters()[parameter].type == AnimatorControllerParameterType::Int;
    float number = isInt ? static_cast<float>(value.intValue) : value.floatValue;
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value.boolValue;
        case AnimatorConditionMode::IfNot:
            return !value.boolValue;
        case AnimatorConditionMode::Greater:
            return number > condition.threshold;
        case AnimatorConditionMode::Less:
            return number < condition.threshold;
        case AnimatorConditionMode::Equals:
            return value.intValue == static_cast<int>(std::lround(condition.threshold));
        case AnimatorConditionMode::NotEqual:
            return value.intValue != static_cast<int>(std::lround(condition.threshold));
    }
    return false;
}

void Animator::CallRootAndIK(const AnimatorController& controller) {
    if (applyRootMotion && (rootPosition_ || rootRotation_)) {
        GetTransform().SetPositionAndRotation(GetRootPosition(), GetRootRotation());
    }
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& component : GetGameObject().GetAllComponents()) {
        if (component->IsBehaviour()) {
            receivers.emplace_back(static_cast<Behaviour*>(component.get()));
        }
    }
    for (const Ref<Behaviour>& receiver : receivers) {
        if (Behaviour* behaviour = receiver.Resolve(); behaviour != nullptr && behaviour->IsActiveAndEnabled()) {
            behaviour->OnAnimatorMove();
        }
    }
    for (int layer = 0; layer < controller.GetLayerCount(); ++layer) {
        if (!controller.GetLayers()[layer].def.ikPass) {
            continue;
        }
        for (const Ref<Behaviour>& receiver : receivers) {
            if (Behaviour* behaviour = receiver.Resolve(); behaviour != nullptr && behaviour->IsActiveAndEnabled()) {
                behaviour->OnAnimatorIK(layer);
            }
        }
    }
}

void Animator::EnterState(const AnimatorController& controller, int layer, const PlayingState& playing) {
    if (!playing.IsPlaying()) {
        return;
    }
    AnimatorStateInfo info = MakeStateInfo(controller, layer, playing);
    AnimatorControllerPlayable playable{Ref<Animator>(this)};
    for (StateMachineBehaviour* behaviour : GetStateBehaviours(layer, playing.state)) {
        behaviour->OnStateEnter(*this, info, layer);
        behaviour->OnStateEnter(*this, info, layer, playable);
        if (IsStepAborted()) {
            return;
        }
    }
}

void Animator::UpdateState(const AnimatorController& controller, int layer, const PlayingState& playing) {
    if (!playing.IsPlaying() || IsStepAborted()) {
        return;
    }
    AnimatorStateInfo info = MakeStateInfo(controller, layer, playing);
    AnimatorControllerPlayable playable{Ref<Animator>(this)};
    for (StateMachineBehaviour* behaviour : GetStateBehaviours(layer, playing.state)) {
        behaviour->OnStateUpdate(*this, info, layer);
        behaviour->OnStateUpdate(*this, info, layer, playable);
        if (IsStepAborted()) {
            return;
        }
    }
}

void Animator::ExitState(const AnimatorController& controller, int layer, const PlayingState& playing) {
    if (!playing.IsPlaying()) {
        return;
    }
    AnimatorStateInfo info = MakeStateInfo(controller, layer, playing);
    AnimatorControllerPlayable playable{Ref<Animator>(this)};
    for (StateMachineBehaviour* behaviour : GetStateBehaviours(layer, playing.state)) {
        behaviour->OnStateExit(*this, info, layer);
        behaviour->OnStateExit(*this, info, layer, playable);
        if (IsStepAborted()) {
            return;
        }
    }
}

void Animator::FireEvents(const AnimatorController& controller, int layer, const PlayingState& playing, double from,
                          bool includeFrom) {
    const AnimatorState& state = controller.GetLayers()[layer].states[playing.state];
    const AnimationClip* clip = state.clip.Resolve();
    if (clip == nullptr || clip->GetEvents().empty()) {
        return;
    }
    AnimationEventTimeline::Span span{from, playing.normalizedTime, includeFrom, state.def.loop};
    for (const AnimationEvent& event : AnimationEventTimeline::CollectPassed(clip->GetEvents(), span)) {
        if (IsStepAborted()) {
            return;
        }
        GetGameObject().SendMessage(event.functionName, event.argument, true);
    }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    PlayRequest request;
    request.keepIfPlaying = std::isinf(normalizedTime) && normalizedTime < 0.0f;
    request.startTime = request.keepIfPlaying ? 0.0 : normalizedTime;
    RequestPlay("Play", AnimatorHash(stateName), NameLabel(stateName), layer, request);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    PlayRequest request;
    request.keepIfPlaying = std::isinf(normalizedTime) && normalizedTime < 0.0f;
    request.startTime = request.keepIfPlaying ? 0.0 : normalizedTime;
    RequestPlay("Play", stateHash, HashLabel(stateHash), layer, request);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
    CrossFade(AnimatorHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset,
              normalizedTransitionTime);
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset,
                         float normalizedTransitionTime) {
    PlayRequest request;
    request.crossFade = true;
    request.startTime = std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0;
    request.fadeDuration = std::max(0.0f, normalizedTransitionDuration);
    request.fixedDuration = false;
    request.fadeProgress = normalizedTransitionTime;
    RequestPlay("CrossFade", stateHash, HashLabel(stateHash), layer, request);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset, float normalizedTransitionTime) {
    CrossFadeInFixedTime(AnimatorHash(stateName), fixedTransitionDuration, layer, fixedTimeOffset,
                         normalizedTransitionTime);
}

void Animator::CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer, float fixedTimeOffset,
                                    float normalizedTransitionTime) {
    PlayRequest request;
    request.crossFade = true;
    request.startTime = std::isfinite(fixedTimeOffset) ? fixedTimeOffset : 0.0;
    request.startInSeconds = true;
    request.fadeDuration = std::max(0.0f, fixedTransitionDuration);
    request.fixedDuration = true;
    request.fadeProgress = normalizedTransitionTime;
    RequestPlay("CrossFadeInFixedTime", stateHash, HashLabel(stateHash), layer, request);
}

void Animator::RequestPlay(std::string_view operation, int stateHash, std::string_view stateLabel, int layer,
                           PlayRequest request) {
    const AnimatorController* controller = ResolveController(operation);
    if (controller == nullptr) {
        return;
    }
    if (layer != -1 && !IsLayerValid(operation, layer)) {
        return;
    }
    int first = layer == -1 ? 0 : layer;
    int last = layer == -1 ? controller->GetLayerCount() - 1 : layer;
    for (int candidate = first; candidate <= last; ++candidate) {
        int state = controller->FindStateIndexByHash(candidate, stateHash);
        if (state >= 0) {
            request.state = state;
            layers_[candidate].request = request;
            return;
        }
    }
    if (layer == -1) {
        Debug::LogWarning("Animator.{}: '{}' has no state {}", operation, GetGameObject().GetName(), stateLabel);
    } else {
        Debug::LogWarning("Animator.{}: '{}' has no state {} on layer {}", operation, GetGameObject().GetName(),
                          stateLabel, layer);
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    SetFloatAt("SetFloat", AnimatorHash(name), NameLabel(name), value, std::nullopt, 0.0f);
}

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

void Animator::SetBool(std::string_view name, bool value) {
    SetBoolAt("SetBool", AnimatorHash(name), NameLabel(name), AnimatorControllerParameterType::Bool, value);
}

void Animator::SetBool(int nameHash, bool value) {
    SetBoolAt("SetBool", nameHash, HashLabel(nameHash), AnimatorControllerParameterType::Bool, value);
}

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

bool Animator::GetBool(std::string_view name) const {
    return GetBoolAt(AnimatorHash(name), NameLabel(name));
}

bool Animator::GetBool(int nameHash) const {
    return GetBoolAt(nameHash, HashLabel(nameHash));
}

int Animator::GetParameterCount() const {
    return static_cast<int>(parameters_.size());
}

int Animator::FindParameter(std::string_view operation, int nameHash, std::string_view label,
                            AnimatorControllerParameterType type, ParameterMatch match) const {
    const AnimatorController* controller = ResolveController(operation);
    if (controller == nullptr) {
        return -1;
    }
    int index = controller->FindParameterIndexByHash(nameHash);
    if (index < 0 || index >= static_cast<int>(parameters_.size())) {
        Debug::LogWarning("Animator.{}: '{}' has no parameter {}", operation, GetGameObject().GetName(), label);
        return -1;
    }
    AnimatorControllerParameterType actual = controller->GetParameters()[index].type;
    bool fits = actual == type || (match == ParameterMatch::AnyBoolLike && IsBoolLike(type) && IsBoolLike(actual));
    if (!fits) {
        Debug::LogWarning("Animator.{}: parameter {} of '{}' is a {}, not a {}", operation, label,
                          GetGameObject().GetName(), GetTypeName(actual), GetTypeName(type));
        return -1;
    }
    return index;
}

void Animator::SetFloatAt(std::string_view operation, int nameHash, std::string_view label, float value,
                          std::optional<float> dampTime, float deltaTime) {
    int index =
        FindParameter(operation, nameHash, label, AnimatorControllerParameterType::Float, ParameterMatch::Exact);
    if (index < 0) {
        return;
    }
    ParameterValue& parameter = parameters_[index];
    if (!dampTime || *dampTime <= 0.0f) {
        parameter.floatValue = value;
        parameter.dampVelocity = 0.0f;
        return;
    }
    parameter.floatValue =
        Mathf::SmoothDamp(parameter.floatValue, value, parameter.dampVelocity, *dampTime, Mathf::Infinity, deltaTime);
}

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
    return index >= 0 && parameters_[index].boolValue;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorController* controller = ResolveController("GetCurrentAnimatorStateInfo");
    if (controller == nullptr || !IsLayerValid("GetCurrentAnimatorStateInfo", layer)) {
        return {};
    }
    PlayingState current = layers_[layer].current;
    if (!current.IsPlaying()) {
        current.state = FindDefaultState(*controller, layer);
    }
    return current.IsPlaying() ? MakeStateInfo(*controller, layer, current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const AnimatorController* controller = ResolveController("GetNextAnimatorStateInfo");
    if (controller == nullptr || !IsLayerValid("GetNextAnimatorStateInfo", layer)) {
        return {};
    }
    const PlayingState& next = layers_[layer].next;
    return next.IsPlaying() ? MakeStateInfo(*controller, layer, next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    if (ResolveController("IsInTransition") == nullptr || !IsLayerValid("IsInTransition", layer)) {
        return false;
    }
    return layers_[layer].next.IsPlaying();
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    const AnimatorController* controller = ResolveController("GetCurrentAnimatorClipInfo");
    if (controller == nullptr || !IsLayerValid("GetCurrentAnimatorClipInfo", layer)) {
        return {};
    }
    const LayerRuntime& runtime = layers_[layer];
    int state = runtime.current.IsPlaying() ? runtime.current.state : FindDefaultState(*controller, layer);
    if (state < 0) {
        return {};
    }
    float fade = runtime.next.IsPlaying() && runtime.fadeSeconds > 0.0
                     ? static_cast<float>(std::min(1.0, runtime.fadeElapsed / runtime.fadeSeconds))
                     : 0.0f;
    return {AnimatorClipInfo{controller->GetLayers()[layer].states[state].clip, 1.0f - fade}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    const AnimatorController* controller = ResolveController("GetNextAnimatorClipInfo");
    if (controller == nullptr || !IsLayerValid("GetNextAnimatorClipInfo", layer)) {
        return {};
    }
    const LayerRuntime& runtime = layers_[layer];
    if (!runtime.next.IsPlaying()) {
        return {};
    }
    float fade =
        runtime.fadeSeconds > 0.0 ? static_cast<float>(std::min(1.0, runtime.fadeElapsed / runtime.fadeSeconds)) : 1.0f;
    return {AnimatorClipInfo{controller->GetLayers()[layer].states[runtime.next.state].clip, fade}};
}

bool Animator::HasState(int layer, int stateHash) const {
    const AnimatorController* controller = controller_.Resolve();
    return controller != nullptr && controller->FindStateIndexByHash(layer, stateHash) >= 0;
}

int Animator::GetLayerCount() const {
    return static_cast<int>(layers_.size());
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorController* controller = controller_.Resolve();
    if (controller == nullptr || layer < 0 || layer >= controller->GetLayerCount()) {
        return {};
    }
    return controller->GetLayers()[layer].def.name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    const AnimatorController* controller = controller_.Resolve();
    return controller != nullptr ? controller->FindLayerIndex(layerName) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (!IsLayerValid("GetLayerWeight", layer)) {
        return 0.0f;
    }
    return layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!IsLayerValid("SetLayerWeight", layer)) {
        return;
    }
    layers_[layer].weight = weight;
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    if (!humanoid || GetHumanBoneName(bone).empty()) {
        return nullptr;
    }
    const HumanBoneMap::Entry* entry = bones.FindEntry(bone);
    if (entry == nullptr) {
        return FindBoneByName(bone);
    }
    if (Transform* transform = entry->transform.Resolve()) {
        return transform;
    }
    return entry->path.empty() ? nullptr : GetTransform().Find(entry->path);
}

void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) {
    ikGoals_[GoalIndex(goal)].position = position;
    RecordIKWrite(goal, AnimatorIKValue::Position);
}

void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) {
    ikGoals_[GoalIndex(goal)].rotation = rotation;
    RecordIKWrite(goal, AnimatorIKValue::Rotation);
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    ikGoals_[GoalIndex(goal)].positionWeight = Mathf::Clamp01(weight);
    RecordIKWrite(goal, AnimatorIKValue::PositionWeight);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    ikGoals_[GoalIndex(goal)].rotationWeight = Mathf::Clamp01(weight);
    RecordIKWrite(goal, AnimatorIKValue::RotationWeight);
}

Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    const IKGoalValue& value = ikGoals_[GoalIndex(goal)];
    if (value.position) {
        return *value.position;
    }
    Transform* bone = GetBoneTransform(GetGoalBone(goal));
    return bone != nullptr ? bone->GetPosition() : Vector3::zero;
}

Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    return ikGoals_[GoalIndex(goal)].rotation;
}

float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return ikGoals_[GoalIndex(goal)].positionWeight;
}

float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return ikGoals_[GoalIndex(goal)].rotationWeight;
}

void Animator::RecordIKWrite(AvatarIKGoal goal, AnimatorIKValue value) {
    if (ikWrites_.size() >= kIKWriteLogLength) {
        ikWrites_.erase(ikWrites_.begin());
    }
    ikWrites_.push_back(AnimatorIKWrite{goal, value});
}

void Animator::SetIKHintPosition(AvatarIKHint hint, Vector3 position) {
    ikHints_[HintIndex(hint)].position = position;
}

void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
    ikHints_[HintIndex(hint)].positionWeight = Mathf::Clamp01(weight);
}

Vector3 Animator::GetIKHintPosition(AvatarIKHint hint) const {
    return ikHints_[HintIndex(hint)].position;
}

float Animator::GetIKHintPositionWeight(AvatarIKHint hint) const {
    return ikHints_[HintIndex(hint)].positionWeight;
}

void Animator::SetLookAtPosition(Vector3 position) {
    lookAt_.position = position;
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    lookAt_.weight = Mathf::Clamp01(weight);
    lookAt_.bodyWeight = Mathf::Clamp01(bodyWeight);
    lookAt_.headWeight = Mathf::Clamp01(headWeight);
    lookAt_.eyesWeight = Mathf::Clamp01(eyesWeight);
    lookAt_.clampWeight = Mathf::Clamp01(clampWeight);
}

Vector3 Animator::GetRootPosition() const {
    return rootPosition_.value_or(GetTransform().GetPosition());
}

void Animator::SetRootPosition(Vector3 position) {
    rootPosition_ = position;
}

Quaternion Animator::GetRootRotation() const {
    return rootRotation_.value_or(GetTransform().GetRotation());
}

void Animator::SetRootRotation(Quaternion rotation) {
    rootRotation_ = rotation;
}

const AnimatorController* Animator::ResolveController(std::string_view operation) const {
    const AnimatorController* controller = controller_.Resolve();
    if (controller == nullptr) {
        Debug::LogWarning("Animator.{}: '{}' has no controller", operation, GetGameObject().GetName());
    }
    return controller;
}

AnimatorStateInfo Animator::MakeStateInfo(const AnimatorController& controller, int layer,
                                          const PlayingState& playing) const {
    const AnimatorState& state = controller.GetLayers()[layer].states[playing.state];
    AnimatorStateInfo info;
    info.fullPathHash = state.fullPathHash;
    info.shortNameHash = state.shortNameHash;
    info.tagHash = state.tagHash;
    info.normalizedTime = static_cast<float>(playing.normalizedTime);
    info.length = state.def.length;
    info.speed = state.def.speed;
    info.speedMultiplier = state.speedParameterIndex >= 0 ? parameters_[state.speedParameterIndex].floatValue : 1.0f;
    info.loop = state.def.loop;
    return info;
}

double Animator::GetStateRate(const AnimatorState& state) const {
    double multiplier = state.speedParameterIndex >= 0 ? parameters_[state.speedParameterIndex].floatValue : 1.0;
    return static_cast<double>(state.def.speed) * multiplier / static_cast<double>(state.def.length);
}

std::vector<StateMachineBehaviour*> Animator::GetStateBehaviours(int layer, int state) const {
    const auto& perState = layers_[layer].stateBehaviours;
    // Behaviours are made when the controller is set; a state added to the controller later has none.
    if (!Check(state >= 0 && state < static_cast<int>(perState.size()),
               "Animator: a state was added to the controller after the animator started using it")) {
        return {};
    }
    return perState[state];
}

int Animator::FindDefaultState(const AnimatorController& controller, int layer) {
    const AnimatorControllerLayer& data = controller.GetLayers()[layer];
    return data.states.empty() ? -1 : data.defaultState;
}

bool Animator::IsLayerValid(std::string_view operation, int layer) const {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) {
        return true;
    }
    Debug::LogWarning("Animator.{}: '{}' has no layer {} (it has {})", operation, GetGameObject().GetName(), layer,
                      layers_.size());
    return false;
}

std::vector<StateMachineBehaviour*> Animator::GetAllBehaviours() const {
    std::vector<StateMachineBehaviour*> all;
    all.reserve(behaviours_.size());
    for (const auto& behaviour : behaviours_) {
        all.push_back(behaviour.get());
    }
    return all;
}

Transform* Animator::FindBoneByName(HumanBodyBones bone) const {
    return FindDescendantNamed(GetTransform(), GetHumanBoneName(bone));
}

void Animator::Describe(TypeTable<Animator>& table) {
    table.Property("runtimeAnimatorController", &Animator::GetController, &Animator::SetController);
    table.Field("speed", &Animator::speed);
    table.Field("applyRootMotion", &Animator::applyRootMotion);
    table.Field("updateMode", &Animator::updateMode);
    table.Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable);
    table.Field("humanoid", &Animator::humanoid);
    table.Field("bones", &Animator::bones);
    table.Operation("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger));
    table.Operation("ResetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::ResetTrigger));
    table.Operation("Rebind", &Animator::Rebind);
}

}  // namespace engine
