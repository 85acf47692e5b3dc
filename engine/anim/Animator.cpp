/*
 * Plays the states of an animator controller, layer by layer. Play and CrossFade do no more than
 * queue a request on a layer; the next Step applies it, advances the playing states, fires clip
 * events, calls the state behaviours, finishes a due fade and then looks for a transition. A layer
 * has a current state and, during a fade, a next state that later replaces it. Callbacks run in
 * the middle of a step, so controller changes and rebinds made there are put off until the step
 * ends, and IsStepAborted is checked between callbacks.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventTimeline.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/detail/AnimatorRuntime.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

using animator_detail::HashLabel;
using animator_detail::NameLabel;

Animator::Animator() = default;
Animator::~Animator() = default;

// A reset marked by OnDisable is carried out here, before the animator joins the system, so its
// first step starts from fresh state.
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
        // Only marked here: the runtime is left alone until OnEnable, so state queries still
        // answer while the object is inactive.
        resetOnEnable_ = true;
    }
}

void Animator::SetController(Ref<AnimatorController> controller) {
    // Equal references are not enough to skip the work: the runtime may not have been built for
    // this controller yet, which builtFor_ tells.
    if (controller == controller_ && builtFor_ == controller.GetHandle()) {
        return;
    }
    controller_ = controller;
    // Rebuilding now would destroy the layers and behaviours that the running step still refers
    // to, perhaps even the behaviour making this call. Step does it once its loops are over.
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

// Creates one set of behaviour objects per animator from the controller's definitions, sizes the
// layers to match, and leaves the starting values to ResetRuntime.
void Animator::BuildRuntime() {
    behaviours_.clear();
    layers_.clear();
    parameters_.clear();
    // Must be set before ResetRuntime is called below: that method calls back into BuildRuntime
    // whenever the handles differ, so the two would otherwise recurse without end. It is also set
    // when the controller does not resolve, so Step does not rebuild for the same handle each
    // time.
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
                    // A behaviour that cannot be created is logged and left out; the state still
                    // plays with its remaining behaviours.
                    Debug::LogError("Animator: '{}' state '{}': {}", GetGameObject().GetName(), states[state].def.name,
                                    error);
                    continue;
                }
                // The layer keeps a plain pointer while behaviours_ owns the object. The pointer
                // stays good when behaviours_ grows, because only the unique_ptr moves, but both
                // containers have to be cleared together.
                layers_[layer].stateBehaviours[state].push_back(behaviour.get());
                behaviours_.push_back(std::move(behaviour));
            }
        }
    }
    ResetRuntime();
}

// Puts playback back to its start while keeping the behaviour objects, so whatever they store in
// their own fields survives a Rebind. States that were playing are dropped without an OnStateExit
// call.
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
    // Reached when the handle is unchanged but the controller no longer resolves; with the layers
    // gone, IsLayerValid refuses any index.
    if (controller == nullptr) {
        parameters_.clear();
        layers_.clear();
        return;
    }
    // Parameter values set at run time are lost here, triggers included, and the controller's
    // defaults come back.
    parameters_.assign(controller->GetParameters().size(), ParameterValue{});
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        const AnimatorControllerParameter& parameter = controller->GetParameters()[i];
        parameters_[i].floatValue = parameter.defaultFloat;
        parameters_[i].intValue = parameter.defaultInt;
        parameters_[i].boolValue = parameter.defaultBool;
    }
    // With both states and the request cleared, the next StepLayer starts the layer's default
    // state. A weight given through SetLayerWeight is replaced by the one in the controller.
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

// Runs one frame: the layers in index order, then the root motion and IK callbacks, then any
// rebuild that was put off.
void Animator::Step(float deltaTime) {
    if (!Check(!inStep_, "Animator.Step: called from inside the animator's own step")) {
        return;
    }
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Catches a controller handle that changed without the runtime being built for it, before
    // layers_ is indexed alongside the controller's layers.
    if (builtFor_ != controller_.GetHandle()) {
        BuildRuntime();
    }
    const AnimatorController* controller = controller_.Resolve();
    if (controller == nullptr) {
        return;
    }
    inStep_ = true;
    // A negative speed gives a negative step, which plays states backwards; AnimationEventTimeline
    // reports no events for a span that runs backwards.
    float scaled = deltaTime * speed;
    for (int layer = 0; layer < static_cast<int>(layers_.size()) && !IsStepAborted(); ++layer) {
        StepLayer(*controller, layer, scaled);
    }
    if (!IsStepAborted()) {
        CallRootAndIK(*controller);
    }
    // A root pose counts for one step. It is cleared even after an aborted step, so that an old
    // pose cannot move the object in the next one.
    rootPosition_.reset();
    rootRotation_.reset();
    inStep_ = false;
    // Comes last because ResetRuntime may replace layers_ and behaviours_, and by now no StepLayer
    // call holds references into them.
    if (rebuildAfterStep_) {
        ResetRuntime();
    }
}

// The order matters: a request is applied before time advances, so a state just asked for already
// moves in this step, and transitions are judged last, on the new times.
void Animator::StepLayer(const AnimatorController& controller, int layer, float deltaTime) {
    if (controller.GetLayers()[layer].states.empty()) {
        return;
    }
    LayerRuntime& runtime = layers_[layer];
    // An idle layer enters its default state through the same request path that Play uses, so
    // enter callbacks and start events happen in the same way.
    if (!runtime.current.IsPlaying() && !runtime.request) {
        PlayRequest entry;
        entry.state = controller.GetLayers()[layer].defaultState;
        runtime.request = entry;
    }
    if (runtime.request) {
        // Copied and cleared before it is applied. An OnStateEnter callback may call Play and
        // queue a new request; clearing afterwards would wipe that one out.
        PlayRequest request = *runtime.request;
        runtime.request.reset();
        ApplyRequest(controller, layer, request);
    }
    Advance(controller, layer, runtime.current, deltaTime);
    Advance(controller, layer, runtime.next, deltaTime);
    if (runtime.next.IsPlaying()) {
        // The absolute value lets a fade complete during backward playback too: a step of -0.1
        // seconds adds 0.1. Fade time follows the animator's speed but not the speed of either
        // state.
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
    // Done before TakeTransition, which refuses to act while a next state exists. This way a
    // transition can start in the very step in which the previous fade ends.
    FinishFadeIfDone(controller, layer);
    if (IsStepAborted()) {
        return;
    }
    TakeTransition(controller, layer);
}

// Turns a queued request into either a hard cut through SwitchTo or a fade through StartFade.
// Times given in seconds are converted here, because the lengths needed depend on the states
// involved at this moment.
void Animator::ApplyRequest(const AnimatorController& controller, int layer, const PlayRequest& request) {
    LayerRuntime& runtime = layers_[layer];
    const AnimatorState& target = controller.GetLayers()[layer].states[request.state];
    // For example, a start of 0.5 seconds in a target 2 seconds long becomes a normalized time of
    // 0.25.
    double start = request.startInSeconds ? request.startTime / target.def.length : request.startTime;
    if (!request.crossFade) {
        // Asking for the state that already plays, without a start time, leaves it running. During
        // a fade this does not apply: the fade is dropped and the state starts again.
        if (request.keepIfPlaying && runtime.current.state == request.state && !runtime.next.IsPlaying()) {
            return;
        }
        SwitchTo(controller, layer, request.state, start);
        return;
    }
    // A fade asked for during a fade starts from the state that was being faded to.
    if (runtime.next.IsPlaying()) {
        // If A is fading to B when C is requested, B becomes current and A gets its exit call,
        // then B fades to C. The runtime is updated before ExitState so that a callback querying
        // the animator sees B as current.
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
        // A normalized duration is a fraction of the state being left: 0.25 of a 2 second state is
        // a 0.5 second fade. This follows the promotion above, so after an interrupted fade the
        // length is that of the promoted state.
        seconds *= controller.GetLayers()[layer].states[runtime.current.state].def.length;
    }
    // With nothing to fade from, or no time to fade in, the request becomes a cut.
    if (!runtime.current.IsPlaying() || seconds <= 0.0) {
        SwitchTo(controller, layer, request.state, start);
        return;
    }
    StartFade(controller, layer, request.state, start, seconds, request.fadeProgress);
}

// Cuts to a state at once. Both the current state and one being faded to receive their exit calls
// before the new state is entered.
void Animator::SwitchTo(const AnimatorController& controller, int layer, int state, double normalizedTime) {
    LayerRuntime& runtime = layers_[layer];
    PlayingState left = runtime.current;
    PlayingState fading = runtime.next;
    runtime.next = {};
    // The previous time equals the start time, since the state has not yet covered any ground.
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
        // The span starts and ends at the start time with its start included, so an event lying
        // exactly there fires now. Advance later leaves out its starting point, which keeps the
        // same event from firing twice.
        FireEvents(controller, layer, runtime.current, normalizedTime, true);
    }
}

// Begins a fade by entering the new state as next. The old state stays current, still advancing
// and getting updates, and is exited when FinishFadeIfDone ends the fade.
void Animator::StartFade(const AnimatorController& controller, int layer, int state, double normalizedTime,
                         double fadeSeconds, double fadeProgress) {
    LayerRuntime& runtime = layers_[layer];
    runtime.next = PlayingState{state, normalizedTime, normalizedTime};
    runtime.fadeSeconds = fadeSeconds;
    // Progress lets a fade begin part way: 0.5 of a 0.4 second fade starts with 0.2 seconds
    // already elapsed. At 1 the fade is complete from the start and ends at the next
    // FinishFadeIfDone.
    runtime.fadeElapsed = Mathf::Clamp01(static_cast<float>(fadeProgress)) * fadeSeconds;
    // The callbacks below work from a copy, so they describe the state as it was entered.
    PlayingState entered = runtime.next;
    EnterState(controller, layer, entered);
    if (!IsStepAborted()) {
        FireEvents(controller, layer, entered, normalizedTime, true);
    }
}

// Moves one playing state forward and fires the events it passed. StepLayer calls it for current
// and next alike, so during a fade the events of both clips fire.
void Animator::Advance(const AnimatorController& controller, int layer, PlayingState& playing, float deltaTime) {
    if (!playing.IsPlaying() || IsStepAborted()) {
        return;
    }
    const AnimatorState& state = controller.GetLayers()[layer].states[playing.state];
    // The old time is kept for CanTake as well, which needs it to see whether this step crossed an
    // exit point.
    playing.previousNormalizedTime = playing.normalizedTime;
    // A 0.1 second step in a 2 second state at normal speed adds 0.05. The time is not wrapped, so
    // a looping state in its third pass is between 2 and 3.
    playing.normalizedTime += static_cast<double>(deltaTime) * GetStateRate(state);
    PlayingState passed = playing;
    FireEvents(controller, layer, passed, passed.previousNormalizedTime, false);
}

// Promotes the next state once the fade time is used up. Its enter call was made when the fade
// began, so only the old state's exit call remains.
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
    // A running fade cannot be interrupted by a transition, only by a request. A request queued by
    // a callback during this step also comes first and is applied in the next one.
    if (!runtime.current.IsPlaying() || runtime.next.IsPlaying() || runtime.request) {
        return;
    }
    const AnimatorControllerLayer& data = controller.GetLayers()[layer];
    const AnimatorStateTransition* chosen = nullptr;
    // Any-state transitions are tried before those of the current state. Within a pass the first
    // one in the layer's order that can be taken wins.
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
    // Triggers are used up by the transition that is taken. Those tested by refused transitions
    // stay set and can still fire a later one.
    for (int parameter : chosen->conditionParameters) {
        if (controller.GetParameters()[parameter].type == AnimatorControllerParameterType::Trigger) {
            parameters_[parameter].boolValue = false;
        }
    }
    const AnimatorTransitionDef& def = chosen->def;
    // As with CrossFade, a duration that is not fixed is a fraction of the state being left: 0.1
    // of a 3 second state gives 0.3 seconds.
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
    // Without this, an any-state transition whose conditions stay true would keep restarting its
    // own destination.
    if (transition.sourceState == AnimatorStateTransition::kAnyState && !def.canTransitionToSelf &&
        transition.destinationState == current.state) {
        return false;
    }
    if (def.hasExitTime) {
        const AnimatorState& state = controller.GetLayers()[layer].states[current.state];
        double exitTime = def.exitTime;
        // Take an exit time of 0.75. A step from 1.70 to 1.80 gives floor(0.95) + 1 = 1 loop, so
        // the point is 1.75 and it has been passed. A step beginning at 1.75 gives 2 loops and
        // waits for 2.75. For a state that does not loop, or an exit time of 1 or more, the way
        // out stays open once the time is reached.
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
    // Every condition must hold. With no conditions, the exit time alone decides; with neither,
    // the transition can be taken at once. Conditions and conditionParameters run in parallel, so
    // index i must mean the same entry in both.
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
    // Greater and Less compare as float for both number types, so an Int parameter of 3 is greater
    // than a threshold of 2.5.
    bool isInt = controller.GetParameters()[parameter].type == AnimatorControllerParameterType::Int;
    float number = isInt ? static_cast<float>(value.intValue) : value.floatValue;
    switch (condition.mode) {
        // Triggers share boolValue with bools, so If also tests whether a trigger is set.
        case AnimatorConditionMode::If: return value.boolValue;
        case AnimatorConditionMode::IfNot: return !value.boolValue;
        case AnimatorConditionMode::Greater: return number > condition.threshold;
        case AnimatorConditionMode::Less: return number < condition.threshold;
        // Equality is tested on whole numbers with the threshold rounded to the nearest one,
        // halves going away from zero: 2.5 matches 3.
        case AnimatorConditionMode::Equals: return value.intValue == static_cast<int>(std::lround(condition.threshold));
        case AnimatorConditionMode::NotEqual:
            return value.intValue != static_cast<int>(std::lround(condition.threshold));
    }
    return false;
}

void Animator::CallRootAndIK(const AnimatorController& controller) {
    // The object is moved before OnAnimatorMove is called, so receivers see the transform with
    // this step's root pose in it.
    if (applyRootMotion && (rootPosition_ || rootRotation_)) {
        GetTransform().SetPositionAndRotation(GetRootPosition(), GetRootRotation());
    }
    // References are gathered first because a callback may add or remove components, which would
    // upset a loop over the live list. Each one is resolved again right before its call, so a
    // behaviour destroyed or disabled by an earlier receiver is skipped.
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
    // A receiver gets OnAnimatorIK once for each layer that has the IK pass turned on, after all
    // OnAnimatorMove calls.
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

// Tells a state's behaviours that it has started. The info is made once up front, so each of them
// gets the same snapshot even if an earlier one changes parameters.
void Animator::EnterState(const AnimatorController& controller, int layer, const PlayingState& playing) {
    if (!playing.IsPlaying()) {
        return;
    }
    AnimatorStateInfo info = MakeStateInfo(controller, layer, playing);
    AnimatorControllerPlayable playable{Ref<Animator>(this)};
    for (StateMachineBehaviour* behaviour : GetStateBehaviours(layer, playing.state)) {
        // Both overloads are called in turn, so a behaviour may override whichever it needs; one
        // that overrides both runs twice.
        behaviour->OnStateEnter(*this, info, layer);
        behaviour->OnStateEnter(*this, info, layer, playable);
        if (IsStepAborted()) {
            return;
        }
    }
}

void Animator::UpdateState(const AnimatorController& controller, int layer, const PlayingState& playing) {
    // StepLayer calls this for current and next one after the other, so the abort test keeps the
    // second call from running after the first one ended the step.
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

// Expects a copy of the state being left, because callers change the runtime first. A callback
// therefore gets info about the old state, while GetCurrentAnimatorStateInfo already reports its
// successor.
void Animator::ExitState(const AnimatorController& controller, int layer, const PlayingState& playing) {
    // Lets SwitchTo pass in both old states without checking whether they were playing.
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

// Sends the clip events lying between `from` and the state's present time to the game object.
// Neither layer weight nor fade progress is considered, so a layer with weight 0 still fires its
// events.
void Animator::FireEvents(const AnimatorController& controller, int layer, const PlayingState& playing, double from,
                          bool includeFrom) {
    const AnimatorState& state = controller.GetLayers()[layer].states[playing.state];
    const AnimationClip* clip = state.clip.Resolve();
    // A state without a clip is valid: it plays for its defined length and has no events.
    if (clip == nullptr || clip->GetEvents().empty()) {
        return;
    }
    AnimationEventTimeline::Span span{from, playing.normalizedTime, includeFrom, state.def.loop};
    for (const AnimationEvent& event : AnimationEventTimeline::CollectPassed(clip->GetEvents(), span)) {
        // Tested before each message, because the receiver of the previous one may have ended the
        // step; the remaining events are then dropped.
        if (IsStepAborted()) {
            return;
        }
        GetGameObject().SendMessage(event.functionName, event.argument, true);
    }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    PlayRequest request;
    // Negative infinity stands for "no start time given": the state is left alone if it already
    // plays and otherwise starts at 0.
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
    // Goes through the hash, so a warning about an unknown state shows the hash label here,
    // whereas Play by name shows the name.
    CrossFade(AnimatorHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset,
              normalizedTransitionTime);
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset,
                         float normalizedTransitionTime) {
    PlayRequest request;
    request.crossFade = true;
    // An infinite or NaN offset would spoil the state's time for good, so it becomes 0.
    request.startTime = std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0;
    // A negative duration becomes 0, which ApplyRequest treats as a cut.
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
    // The offset is in seconds here as well as the duration; ApplyRequest divides it by the target
    // state's length.
    request.startInSeconds = true;
    request.fadeDuration = std::max(0.0f, fixedTransitionDuration);
    request.fixedDuration = true;
    request.fadeProgress = normalizedTransitionTime;
    RequestPlay("CrossFadeInFixedTime", stateHash, HashLabel(stateHash), layer, request);
}

// Looks the state up now, so that a wrong name or layer is reported under the caller's operation,
// but leaves playing it to the next step.
void Animator::RequestPlay(std::string_view operation, int stateHash, std::string_view stateLabel, int layer,
                           PlayRequest request) {
    const AnimatorController* controller = ResolveController(operation);
    if (controller == nullptr) {
        return;
    }
    if (layer != -1 && !IsLayerValid(operation, layer)) {
        return;
    }
    // Layer -1 searches all layers from the first, and the first layer that has the state is the
    // one that plays it.
    int first = layer == -1 ? 0 : layer;
    int last = layer == -1 ? controller->GetLayerCount() - 1 : layer;
    for (int candidate = first; candidate <= last; ++candidate) {
        int state = controller->FindStateIndexByHash(candidate, stateHash);
        if (state >= 0) {
            request.state = state;
            // Each layer has room for one request, so of several calls made before a step the last
            // one wins.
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

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorController* controller = ResolveController("GetCurrentAnimatorStateInfo");
    if (controller == nullptr || !IsLayerValid("GetCurrentAnimatorStateInfo", layer)) {
        return {};
    }
    // Before the first step nothing plays yet; the layer's default state is reported instead, or
    // an empty info if the layer has no states.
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
    // True just while a fade runs. A CrossFade that was requested but not yet applied by a step
    // does not count.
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
    // The current clip's weight falls as the fade runs: 0.1 of 0.4 seconds gives a fade of 0.25,
    // so 0.75 here and 0.25 from GetNextAnimatorClipInfo. The layer's own weight is not part of
    // it.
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
    // Asks quietly, without the missing-controller warning that ResolveController would log.
    const AnimatorController* controller = controller_.Resolve();
    return controller != nullptr && controller->FindStateIndexByHash(layer, stateHash) >= 0;
}

int Animator::GetLayerCount() const {
    // Counts the layers of the built runtime, so it is 0 until a controller has been built, while
    // GetLayerName reads the controller itself.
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
    // Stored as given, without clamping, and kept until the next ResetRuntime.
    layers_[layer].weight = weight;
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
    // A negative index means that no parameter drives the speed, so the multiplier is 1. The float
    // value is read whatever the parameter's type.
    info.speedMultiplier = state.speedParameterIndex >= 0 ? parameters_[state.speedParameterIndex].floatValue : 1.0f;
    info.loop = state.def.loop;
    return info;
}

// Gives normalized time per second: speed 1 with a multiplier of 2 on a 0.5 second state is 4
// lengths a second. The length must not be 0. The animator's own speed is already in the delta
// time that Step passes down.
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
    // Returned as a copy, so the callback loops do not iterate over storage inside layers_.
    return perState[state];
}

int Animator::FindDefaultState(const AnimatorController& controller, int layer) {
    const AnimatorControllerLayer& data = controller.GetLayers()[layer];
    // The -1 for a layer without states leaves callers with a state that does not count as
    // playing.
    return data.states.empty() ? -1 : data.defaultState;
}

bool Animator::IsLayerValid(std::string_view operation, int layer) const {
    // Checked against the runtime layers rather than the controller's, since layers_ is what
    // callers go on to index.
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) {
        return true;
    }
    Debug::LogWarning("Animator.{}: '{}' has no layer {} (it has {})", operation, GetGameObject().GetName(), layer,
                      layers_.size());
    return false;
}

// The pointers are not owned by the caller and hold until BuildRuntime next clears behaviours_.
std::vector<StateMachineBehaviour*> Animator::GetAllBehaviours() const {
    std::vector<StateMachineBehaviour*> all;
    all.reserve(behaviours_.size());
    for (const auto& behaviour : behaviours_) {
        all.push_back(behaviour.get());
    }
    return all;
}

void Animator::Describe(TypeTable<Animator>& table) {
    // Registered as a property, not a field, so that assigning it goes through SetController and
    // rebuilds the runtime.
    table.Property("runtimeAnimatorController", &Animator::GetController, &Animator::SetController);
    table.Field("speed", &Animator::speed);
    table.Field("applyRootMotion", &Animator::applyRootMotion);
    table.Field("updateMode", &Animator::updateMode);
    table.Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable);
    table.Field("humanoid", &Animator::humanoid);
    table.Field("bones", &Animator::bones);
    // The cast picks the overload that takes a name, since an overloaded method's name alone does
    // not say which one is meant.
    table.Operation("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger));
    table.Operation("ResetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::ResetTrigger));
    table.Operation("Rebind", &Animator::Rebind);
}

}  // namespace engine
