/*
 * Builds up an animator controller's data piece by piece and answers lookups in it by name, hash
 * or index. Each adding call checks its input first, then turns the names in it into hashes and
 * indices and appends the result, so a refused call leaves the stored data as it was. Because
 * names are resolved at that moment, the order of calls matters: a parameter comes before the
 * states and transitions that use it, a layer before its states, and both ends of a transition
 * before the transition. Nothing is removed or reordered here, so an index handed out stays valid.
 * State behaviours are made from their definitions on demand, both to check a state and to give a
 * caller its own instance.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimatorHash.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Assets.h"

#include <fmt/format.h>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kAnyStateName = "Any";

// Controller data can only name assets (templates, clips, sounds); it has no objects of its own to point at.
class AssetNameResolver final : public ReferenceResolver {
public:
    // The requested type goes to the asset lookup along with the name, so the name alone does not
    // decide what a field receives. Anything but a string is refused before the lookup.
    Object* ResolveReference(const Value& value, std::type_index type, std::string& error) override {
        if (!value.IsString()) {
            error = "controller data can only refer to assets, by name";
            return nullptr;
        }
        return Assets::Find(type, value.AsString(), error);
    }
    // The reverse of ResolveReference: an object is written as its name, and a null reference as
    // an empty Value.
    Value WriteReference(const Object* object) override {
        return object != nullptr ? Value(object->GetName()) : Value();
    }
};

bool IsBoolLike(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}

bool IsNumeric(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Float || type == AnimatorControllerParameterType::Int;
}

std::string_view GetModeName(AnimatorConditionMode mode) {
    switch (mode) {
        case AnimatorConditionMode::If: return "If";
        case AnimatorConditionMode::IfNot: return "IfNot";
        case AnimatorConditionMode::Greater: return "Greater";
        case AnimatorConditionMode::Less: return "Less";
        case AnimatorConditionMode::Equals: return "Equals";
        case AnimatorConditionMode::NotEqual: return "NotEqual";
    }
    // Reached only by a value outside the enumerators, for example one cast from an integer.
    return "?";
}

// Failure is index -1 plus a message; the adding methods report success as an index of 0 or more
// with an empty message.
AnimatorBuildResult Refuse(std::string error) {
    return AnimatorBuildResult{-1, std::move(error)};
}

}  // namespace

AnimatorController::AnimatorController() = default;
AnimatorController::~AnimatorController() = default;

AnimatorBuildResult AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    if (parameter.name.empty()) {
        return Refuse("a parameter needs a name");
    }
    if (FindParameterIndex(parameter.name) >= 0) {
        return Refuse(fmt::format("parameter '{}' is declared twice", parameter.name));
    }
    // Computed here from the name, replacing whatever hash the caller's struct carried.
    parameter.nameHash = AnimatorHash(parameter.name);
    parameters_.push_back(std::move(parameter));
    return {static_cast<int>(parameters_.size()) - 1, {}};
}

AnimatorBuildResult AnimatorController::AddLayer(AnimatorLayerDef layer) {
    if (layer.name.empty()) {
        return Refuse("a layer needs a name");
    }
    if (FindLayerIndex(layer.name) >= 0) {
        return Refuse(fmt::format("layer '{}' is declared twice", layer.name));
    }
    // Rejects NaN and both infinities; negative weights and weights above 1 pass.
    if (!std::isfinite(layer.weight)) {
        return Refuse(fmt::format("layer '{}' has a weight that is not a number", layer.name));
    }
    AnimatorControllerLayer added;
    added.def = std::move(layer);
    layers_.push_back(std::move(added));
    return {GetLayerCount() - 1, {}};
}

AnimatorBuildResult AnimatorController::AddState(int layer, AnimatorStateDef state) {
    if (!IsLayerIndex(layer)) {
        return Refuse(fmt::format("there is no layer {}", layer));
    }
    // The reference stays valid to the end of the method because nothing below adds to layers_.
    AnimatorControllerLayer& target = layers_[layer];
    if (std::string error = CheckState(target, state); !error.empty()) {
        return Refuse(fmt::format("state '{}': {}", state.name, error));
    }
    AnimatorState added;
    added.shortNameHash = AnimatorHash(state.name);
    // A state "Run" in layer "Base" is hashed as "Base.Run" here and as "Run" above, so it can be
    // found under either form.
    added.fullPathHash = AnimatorHash(target.def.name + "." + state.name);
    added.tagHash = AnimatorHash(state.tag);
    // -1 can only mean that no speed parameter was named, since CheckState has already refused a
    // name that is not a declared float parameter.
    added.speedParameterIndex = state.speedParameter.empty() ? -1 : FindParameterIndex(state.speedParameter);

    // Each state gets a clip of its own, even when several states name the same clip, because
    // length, wrap mode and events come from the state.
    auto clip = std::make_unique<AnimationClip>();
    clip->SetName(state.clipName.empty() ? state.name : state.clipName);
    clip->length = state.length;
    clip->wrapMode = state.loop ? WrapMode::Loop : WrapMode::Once;
    for (const AnimationEvent& event : state.events) {
        clip->AddEvent(event);
    }
    // The Ref is taken while `clip` still holds the pointer. Moving the unique_ptr into clips_, or
    // clips_ growing later, does not move the clip itself.
    added.clip = Ref<AnimationClip>(clip.get());
    clips_.push_back(std::move(clip));

    // Must come after the clip is filled and the hashes are made, as those steps read the name,
    // clip name and events that this move takes away.
    added.def = std::move(state);
    target.states.push_back(std::move(added));
    return {static_cast<int>(target.states.size()) - 1, {}};
}

AnimatorBuildResult AnimatorController::AddTransition(int layer, AnimatorTransitionDef transition) {
    if (!IsLayerIndex(layer)) {
        return Refuse(fmt::format("there is no layer {}", layer));
    }
    AnimatorControllerLayer& target = layers_[layer];
    std::string label = fmt::format("transition '{}' -> '{}'", transition.from, transition.to);
    if (std::string error = CheckTransition(target, transition); !error.empty()) {
        return Refuse(fmt::format("{}: {}", label, error));
    }
    AnimatorStateTransition added;
    // "Any" cannot clash with a real state because CheckState refuses that name. Both lookups
    // succeed here, as CheckTransition has just made the same ones.
    added.sourceState =
        transition.from == kAnyStateName ? AnimatorStateTransition::kAnyState : FindStateIndex(layer, transition.from);
    added.destinationState = FindStateIndex(layer, transition.to);
    // Keeps conditionParameters parallel to def.conditions: entry i is the parameter index for
    // condition i, so evaluating a condition needs no name search.
    for (const AnimatorCondition& condition : transition.conditions) {
        added.conditionParameters.push_back(FindParameterIndex(condition.parameter));
    }
    added.def = std::move(transition);
    target.transitions.push_back(std::move(added));
    return {static_cast<int>(target.transitions.size()) - 1, {}};
}

// On success the returned index is that of the state, not of the layer. A later call replaces the
// earlier choice.
AnimatorBuildResult AnimatorController::SetDefaultState(int layer, std::string_view stateName) {
    if (!IsLayerIndex(layer)) {
        return Refuse(fmt::format("there is no layer {}", layer));
    }
    int state = FindStateIndex(layer, stateName);
    if (state < 0) {
        return Refuse(
            fmt::format("default state '{}' is not a state of layer '{}'", stateName, layers_[layer].def.name));
    }
    layers_[layer].defaultState = state;
    return {state, {}};
}

int AnimatorController::FindParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Scans in declaration order, so the earliest parameter with the hash is returned.
int AnimatorController::FindParameterIndexByHash(int nameHash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].nameHash == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindLayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].def.name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Going through the hash lets callers pass the short name or the "Layer.State" form.
int AnimatorController::FindStateIndex(int layer, std::string_view name) const {
    return FindStateIndexByHash(layer, AnimatorHash(name));
}

int AnimatorController::FindStateIndexByHash(int layer, int hash) const {
    // Hash 0 counts as "no state" and is never compared with the stored hashes.
    if (!IsLayerIndex(layer) || hash == 0) {
        return -1;
    }
    const std::vector<AnimatorState>& states = layers_[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The caller owns the new instance. On failure the result is nullptr and `error` says why; on
// success `error` is left untouched.
std::unique_ptr<StateMachineBehaviour> AnimatorController::CreateBehaviour(const AnimatorStateBehaviourDef& def,
                                                                           std::string& error) {
    // Tested before Create so that a null result below can be reported as an abstract class rather
    // than an unknown name.
    if (!StateMachineBehaviour::IsRegistered(def.typeName)) {
        error = fmt::format("behaviour '{}' is not a registered state behaviour class", def.typeName);
        return nullptr;
    }
    std::unique_ptr<StateMachineBehaviour> behaviour = StateMachineBehaviour::Create(def.typeName);
    if (behaviour == nullptr) {
        error = fmt::format("behaviour '{}' is abstract", def.typeName);
        return nullptr;
    }
    AssetNameResolver resolver;
    FieldContext context;
    // The context only points at the resolver, so both live on the stack just for this read.
    context.resolver = &resolver;
    if (!StateMachineBehaviour::TryReadFields(*behaviour, def.fields, context)) {
        error = fmt::format("behaviour '{}': {}", def.typeName, context.error);
        return nullptr;
    }
    return behaviour;
}

std::vector<Ref<AnimationClip>> AnimatorController::GetAnimationClips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const auto& clip : clips_) {
        clips.emplace_back(clip.get());
    }
    return clips;
}

// Clip names need not be unique: when two states share one, the clip of the state added first is
// returned.
Ref<AnimationClip> AnimatorController::FindClip(std::string_view clipName) const {
    for (const auto& clip : clips_) {
        if (clip->GetName() == clipName) {
            return Ref<AnimationClip>(clip.get());
        }
    }
    return {};
}

// An empty string means the state is acceptable. Messages leave out the state's name because
// AddState puts it in front.
std::string AnimatorController::CheckState(const AnimatorControllerLayer& layer, const AnimatorStateDef& state) const {
    if (state.name.empty()) {
        return "a state needs a name";
    }
    if (state.name == kAnyStateName) {
        return "\"Any\" is reserved for transitions from any state";
    }
    for (const AnimatorState& other : layer.states) {
        if (other.def.name == state.name) {
            return "declared twice in the layer";
        }
    }
    // The finite test is needed besides the comparison: NaN <= 0 is false, so NaN would otherwise
    // pass as a length.
    if (!std::isfinite(state.length) || state.length <= 0.0f) {
        return fmt::format("length must be a number of seconds above 0, found {}", state.length);
    }
    // Zero and negative speeds are accepted.
    if (!std::isfinite(state.speed)) {
        return "speed must be a number";
    }
    if (!state.speedParameter.empty()) {
        int index = FindParameterIndex(state.speedParameter);
        if (index < 0 || parameters_[index].type != AnimatorControllerParameterType::Float) {
            return fmt::format("speed parameter '{}' is not a float parameter", state.speedParameter);
        }
    }
    for (std::size_t i = 0; i < state.events.size(); ++i) {
        const AnimationEvent& event = state.events[i];
        // Written as a negated range so that NaN is refused: both comparisons are false for it.
        // The ends 0 and 1 are allowed.
        if (!(event.normalizedTime >= 0.0f && event.normalizedTime <= 1.0f)) {
            return fmt::format("event {} has time {}, outside 0..1", i, event.normalizedTime);
        }
        if (event.functionName.empty()) {
            return fmt::format("event {} names no function", i);
        }
    }
    for (const AnimatorStateBehaviourDef& behaviour : state.behaviours) {
        if (std::string error = CheckBehaviour(behaviour); !error.empty()) {
            return error;
        }
    }
    return {};
}

// Checks by making the behaviour for real and discarding it, so an unknown type or unreadable
// field is refused along with its state. The class's constructor and destructor therefore run
// during the check.
std::string AnimatorController::CheckBehaviour(const AnimatorStateBehaviourDef& behaviour) const {
    std::string error;
    std::unique_ptr<StateMachineBehaviour> trial = CreateBehaviour(behaviour, error);
    return trial != nullptr ? std::string() : error;
}

std::string AnimatorController::CheckCondition(const AnimatorCondition& condition) const {
    int index = FindParameterIndex(condition.parameter);
    if (index < 0) {
        return fmt::format("condition on unknown parameter '{}'", condition.parameter);
    }
    AnimatorControllerParameterType type = parameters_[index].type;
    // Stays false for a mode outside the enumerators, which is then refused.
    bool fits = false;
    switch (condition.mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot: fits = IsBoolLike(type); break;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less: fits = IsNumeric(type); break;
        case AnimatorConditionMode::Equals:
        // Equality is for Int only: "Equals 2" on a Float parameter is refused, while Greater and
        // Less take both.
        case AnimatorConditionMode::NotEqual: fits = type == AnimatorControllerParameterType::Int; break;
    }
    if (!fits) {
        return fmt::format("condition mode {} does not apply to parameter '{}'", GetModeName(condition.mode),
                           condition.parameter);
    }
    // Applies to every mode, including If and IfNot.
    if (!std::isfinite(condition.threshold)) {
        return fmt::format("condition on '{}' has a threshold that is not a number", condition.parameter);
    }
    return {};
}

std::string AnimatorController::CheckTransition(const AnimatorControllerLayer& layer,
                                                const AnimatorTransitionDef& transition) const {
    // Recovers the index from the element's address, so `layer` must be an element of layers_ and
    // not a copy. For &layers_[2] the difference is 2.
    int layerIndex = static_cast<int>(&layer - layers_.data());
    // "Any" is accepted only as a source. As a destination it fails the next check, since no state
    // can bear that name.
    if (transition.from != kAnyStateName && FindStateIndex(layerIndex, transition.from) < 0) {
        return fmt::format("'{}' is not a state of layer '{}'", transition.from, layer.def.name);
    }
    if (FindStateIndex(layerIndex, transition.to) < 0) {
        return fmt::format("'{}' is not a state of layer '{}'", transition.to, layer.def.name);
    }
    if (!std::isfinite(transition.duration) || transition.duration < 0.0f) {
        return fmt::format("duration must be 0 or more, found {}", transition.duration);
    }
    if (!(transition.offset >= 0.0f && transition.offset <= 1.0f)) {
        return fmt::format("offset must be within 0..1, found {}", transition.offset);
    }
    // An exit time is checked only when it is in use. Values above 1, such as 2.5, are allowed.
    if (transition.hasExitTime && (!std::isfinite(transition.exitTime) || transition.exitTime < 0.0f)) {
        return fmt::format("exit time must be 0 or more, found {}", transition.exitTime);
    }
    // With neither, nothing would hold the transition back, as an empty condition list has nothing
    // to fail.
    if (!transition.hasExitTime && transition.conditions.empty()) {
        return "needs conditions or an exit time";
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        if (std::string error = CheckCondition(condition); !error.empty()) {
            return error;
        }
    }
    return {};
}

}  // namespace engine
