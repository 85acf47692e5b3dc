#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StateMachineBehaviour;

// Numbers as in the well-known engine.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;  // also a trigger's starting state
    int nameHash = 0;          // filled in by AddParameter
};

// If / IfNot test a bool or trigger; Greater / Less a float or int against `threshold`; Equals / NotEqual an int.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A behaviour class attached to a state, with the field values its instances start with.
struct AnimatorStateBehaviourDef {
    std::string typeName;
    Value fields;  // {"fieldName": value} or null
};

struct AnimatorStateDef {
    std::string name;
    std::string tag;
    std::string clipName;  // the state's clip; the state's name when empty
    float length = 1.0f;   // seconds of one pass at speed 1
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed; none when empty
    bool loop = false;
    bool mirror = false;  // recorded for the window's pose; changes no timing
    std::vector<AnimationEvent> events;
    std::vector<AnimatorStateBehaviourDef> behaviours;
};

// A state as the controller keeps it: the definition plus its hashes and clip.
struct AnimatorState {
    AnimatorStateDef def;
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    int speedParameterIndex = -1;  // into the controller's parameters
    Ref<AnimationClip> clip;       // owned by the controller
};

// `from` is a state name or "Any" (taken from whatever state plays, checked before the playing state's own).
// Without conditions a transition needs an exit time.
struct AnimatorTransitionDef {
    std::string from = "Any";
    std::string to;
    float duration = 0.0f;      // of the cross-fade: seconds, or a fraction of the source state's length
    bool fixedDuration = true;  // true: `duration` is in seconds
    float offset = 0.0f;        // normalized time the destination starts at
    bool hasExitTime = false;
    float exitTime = 1.0f;            // normalized time of the source; below 1 on a looping state, each loop's point
    bool canTransitionToSelf = true;  // for "Any": may restart the state that plays
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorStateTransition {
    static constexpr int kAnyState = -1;
    AnimatorTransitionDef def;
    int sourceState = kAnyState;
    int destinationState = 0;
    std::vector<int> conditionParameters;  // parameter index of each condition
};

struct AnimatorLayerDef {
    std::string name;
    float weight = 1.0f;  // recorded for the window's blend; changes no timing
    bool ikPass = true;   // whether OnAnimatorIK is called for this layer
};

struct AnimatorControllerLayer {
    AnimatorLayerDef def;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;  // in data order; "Any" ones are checked first
    int defaultState = 0;
};

// What an Add call made: the new item's index, or the reason it refused (nothing was added then).
struct AnimatorBuildResult {
    int index = -1;
    std::string error;
    [[nodiscard]] bool IsOk() const { return error.empty(); }
};

// The state machines an Animator runs: parameters and layers of states with transitions, events and state
// behaviours. An asset shared by every animator that uses it; animators keep their own time and parameter
// values. Loaded from `assets/animators/<Name>.json` (see AnimatorControllerLoader.h) or built in code with the
// Add calls, parameters first, then layers, states, transitions.
class AnimatorController final : public Object {
public:
    AnimatorController();
    ~AnimatorController() override;

    AnimatorBuildResult AddParameter(AnimatorControllerParameter parameter);
    AnimatorBuildResult AddLayer(AnimatorLayerDef layer);
    // The first state of a layer becomes its default state.
    AnimatorBuildResult AddState(int layer, AnimatorStateDef state);
    AnimatorBuildResult AddTransition(int layer, AnimatorTransitionDef transition);
    AnimatorBuildResult SetDefaultState(int layer, std::string_view stateName);

    [[nodiscard]] const std::vector<AnimatorControllerParameter>& GetParameters() const { return parameters_; }
    [[nodiscard]] const std::vector<AnimatorControllerLayer>& GetLayers() const { return layers_; }
    [[nodiscard]] int GetLayerCount() const { return static_cast<int>(layers_.size()); }
    // -1 when absent.
    [[nodiscard]] int FindParameterIndex(std::string_view name) const;
    [[nodiscard]] int FindParameterIndexByHash(int nameHash) const;
    [[nodiscard]] int FindLayerIndex(std::string_view name) const;
    // By short name or "Layer.State" path; -1 when absent.
    [[nodiscard]] int FindStateIndex(int layer, std::string_view name) const;
    // By short-name or full-path hash; -1 when absent.
    [[nodiscard]] int FindStateIndexByHash(int layer, int hash) const;

    // A behaviour instance as the definition describes it; nullptr with `error` for an unknown or abstract class
    // or a field value it refuses. Animators make theirs with this.
    [[nodiscard]] static std::unique_ptr<StateMachineBehaviour> CreateBehaviour(const AnimatorStateBehaviourDef& def,
                                                                                std::string& error);

    // One clip per state, in layer and state order.
    [[nodiscard]] std::vector<Ref<AnimationClip>> GetAnimationClips() const;
    // The first clip with that name; empty when none.
    [[nodiscard]] Ref<AnimationClip> FindClip(std::string_view clipName) const;

private:
    [[nodiscard]] std::string CheckState(const AnimatorControllerLayer& layer, const AnimatorStateDef& state) const;
    [[nodiscard]] std::string CheckBehaviour(const AnimatorStateBehaviourDef& behaviour) const;
    [[nodiscard]] std::string CheckCondition(const AnimatorCondition& condition) const;
    [[nodiscard]] std::string CheckTransition(const AnimatorControllerLayer& layer,
                                              const AnimatorTransitionDef& transition) const;
    [[nodiscard]] bool IsLayerIndex(int layer) const { return layer >= 0 && layer < GetLayerCount(); }

    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
    std::vector<std::unique_ptr<AnimationClip>> clips_;
};

}  // namespace engine
