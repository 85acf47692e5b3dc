#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/anim/HumanBoneMap.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <typename T>
class TypeTable;

// Which clock steps an animator: the frame's game time, the fixed step, or real time (runs through a time
// scale of 0).
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };
enum class AnimatorIKValue { Position = 0, Rotation = 1, PositionWeight = 2, RotationWeight = 3 };

// One goal value set through SetIKPosition, SetIKRotation or their weights.
struct AnimatorIKWrite {
    AvatarIKGoal goal = AvatarIKGoal::LeftFoot;
    AnimatorIKValue value = AnimatorIKValue::Position;

    [[nodiscard]] bool operator==(const AnimatorIKWrite&) const = default;
};

// A clip playing on a layer and its share of the layer's blend (1 outside a cross-fade).
struct AnimatorClipInfo {
    Ref<AnimationClip> clip;
    float weight = 0.0f;
};

// What was last asked of the head and eyes (see SetLookAtWeight).
struct AnimatorLookAt {
    Vector3 position;
    float weight = 0.0f;
    float bodyWeight = 0.0f;
    float headWeight = 1.0f;
    float eyesWeight = 0.0f;
    float clampWeight = 0.5f;
};

// Runs an AnimatorController's state machines for one game object. Lives on the character's object; the
// AnimatorSystem steps every enabled animator once a frame after Update and routines (or once per fixed step in
// AnimatePhysics mode). Each step, layer by layer:
// 1. a Play or CrossFade asked for since the last step starts (requests wait for the step, the last one wins;
//    on the first step each layer enters its default state);
// 2. the playing state, and during a cross-fade the state faded to as well, advance by
//    deltaTime x state speed x speed parameter x `speed`, firing the timed events they pass (once per pass, also
//    across loop wraps; an event at the entry time fires on entry), then get OnStateUpdate;
// 3. a cross-fade that has run its duration ends: the faded-to state becomes the current one and the old one
//    gets OnStateExit;
// 4. outside a cross-fade the transitions are checked ("Any" first, then the current state's, in data order);
//    the first whose exit time and conditions hold starts, consuming the triggers it tested.
// Then OnAnimatorMove and OnAnimatorIK(layer) (layers with ikPass) are called on the object's enabled
// behaviours. Timed events call the named operation on this object through SendMessage, which logs an error
// when no component has it.
//
// A missing state, layer or parameter logs a warning and changes nothing; the getters then answer 0 / false /
// the all-zero state info.
//
// No poses are computed here: root motion is zero (GetDeltaPosition), IK goals and look-at are recorded for the
// game and tests to read back, and humanoid bones are the child transforms named in `bones` or, for bones left
// out, the first descendant (depth first) named like the bone ("Head", "RightHand", ...).
class Animator final : public Behaviour {
public:
    static constexpr float kKeepOrStartTime = -std::numeric_limits<float>::infinity();

    // Design fields.
    float speed = 1.0f;  // multiplies every state's speed; 0 pauses
    bool applyRootMotion = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Off: deactivating the object resets states and parameters for when it comes back.
    bool keepAnimatorStateOnDisable = false;
    bool humanoid = true;  // GetBoneTransform answers only for a humanoid rig
    HumanBoneMap bones;

    Animator();
    ~Animator() override;

    [[nodiscard]] static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

    // The controller it runs (the scene field "runtimeAnimatorController", an asset name). Setting another
    // makes fresh state behaviours and starts from the default states and parameter values at the next step.
    [[nodiscard]] Ref<AnimatorController> GetController() const { return controller_; }
    void SetController(Ref<AnimatorController> controller);
    // Back to the default states and parameter values at the next step (no exit callbacks).
    void Rebind();
    // One animation step; the AnimatorSystem calls it. Not from inside this animator's own callbacks.
    void Step(float deltaTime);

    // Playback, applied at the next step. `layer` -1 takes the first layer that has the state; the name may be
    // the short name or "Layer.State". Play with kKeepOrStartTime starts another state from its beginning and
    // lets the playing one go on; any other time (normalized) starts the state there, restarting it if it plays.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepOrStartTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepOrStartTime);
    // Fades from the playing state over a fraction of its length (CrossFade) or seconds (CrossFadeInFixedTime);
    // the destination starts at the offset; `normalizedTransitionTime` starts the fade part-way.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepOrStartTime, float normalizedTransitionTime = 0.0f);
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepOrStartTime, float normalizedTransitionTime = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f, float normalizedTransitionTime = 0.0f);
    void CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f, float normalizedTransitionTime = 0.0f);

    // Parameters, at once. The damped SetFloat moves the value towards `value` by a critically damped spring
    // over about `dampTime` seconds, one `deltaTime` per call.
    void SetFloat(std::string_view name, float value);
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetFloat(int nameHash, float value);
    void SetFloat(int nameHash, float value, float dampTime, float deltaTime);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int nameHash, int value);
    void SetBool(std::string_view name, bool value);
    void SetBool(int nameHash, bool value);
    // A trigger stays set until a transition that tests it is taken, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void SetTrigger(int nameHash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int nameHash);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] float GetFloat(int nameHash) const;
    [[nodiscard]] int GetInteger(std::string_view name) const;
    [[nodiscard]] int GetInteger(int nameHash) const;
    // Also reads a trigger.
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] bool GetBool(int nameHash) const;
    [[nodiscard]] int GetParameterCount() const;

    // States, as of the last step (before the first step: each layer's default state at time 0).
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being faded to; the all-zero info outside a cross-fade.
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;
    [[nodiscard]] std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    [[nodiscard]] std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    [[nodiscard]] bool HasState(int layer, int stateHash) const;

    [[nodiscard]] int GetLayerCount() const;
    // Empty for a layer that does not exist.
    [[nodiscard]] std::string GetLayerName(int layer) const;
    // -1 when absent.
    [[nodiscard]] int GetLayerIndex(std::string_view layerName) const;
    [[nodiscard]] float GetLayerWeight(int layer) const;
    // Recorded for the window's blend; timing does not depend on it.
    void SetLayerWeight(int layer, float weight);

    // The state behaviours of this animator that are Ts, in layer, state and data order. The animator owns
    // them: valid while it keeps its controller.
    template <typename T>
    [[nodiscard]] std::vector<T*> GetBehaviours() const;
    template <typename T>
    [[nodiscard]] T* FindBehaviour() const;

    [[nodiscard]] bool IsHuman() const { return humanoid; }
    // nullptr when not humanoid, for LastBone, or when no transform plays the bone.
    [[nodiscard]] Transform* GetBoneTransform(HumanBodyBones bone) const;

    // IK goals, hints and look-at: recorded, read back as set (positions default to the goal's bone, weights to
    // 0). Meant for OnAnimatorIK; they keep their values until set again or Rebind.
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    [[nodiscard]] Vector3 GetIKPosition(AvatarIKGoal goal) const;
    [[nodiscard]] Quaternion GetIKRotation(AvatarIKGoal goal) const;
    [[nodiscard]] float GetIKPositionWeight(AvatarIKGoal goal) const;
    [[nodiscard]] float GetIKRotationWeight(AvatarIKGoal goal) const;
    // The latest goal writes, oldest first, at most kIKWriteLogLength of them: the order the game set its goals
    // in, which a real solver would see. Kept across steps until cleared.
    static constexpr std::size_t kIKWriteLogLength = 64;
    [[nodiscard]] const std::vector<AnimatorIKWrite>& GetIKWrites() const { return ikWrites_; }
    void ClearIKWrites() { ikWrites_.clear(); }
    void SetIKHintPosition(AvatarIKHint hint, Vector3 position);
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
    [[nodiscard]] Vector3 GetIKHintPosition(AvatarIKHint hint) const;
    [[nodiscard]] float GetIKHintPositionWeight(AvatarIKHint hint) const;
    void SetLookAtPosition(Vector3 position);
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);
    [[nodiscard]] const AnimatorLookAt& GetLookAt() const { return lookAt_; }

    // Where the animation puts the character: the object's pose, or what was set since the last step. A pose set
    // here lasts to the end of the next step; with applyRootMotion that step moves the object to it first.
    [[nodiscard]] Vector3 GetRootPosition() const;
    void SetRootPosition(Vector3 position);
    [[nodiscard]] Quaternion GetRootRotation() const;
    void SetRootRotation(Quaternion rotation);
    // Clips carry no motion here: always zero / identity.
    [[nodiscard]] Vector3 GetDeltaPosition() const { return Vector3::zero; }
    [[nodiscard]] Quaternion GetDeltaRotation() const { return Quaternion::identity; }
    [[nodiscard]] Vector3 GetVelocity() const { return Vector3::zero; }

    static void Describe(TypeTable<Animator>& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PlayingState;
    struct LayerRuntime;
    struct PlayRequest;
    struct ParameterValue;
    struct IKGoalValue {
        std::optional<Vector3> position;
        Quaternion rotation;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct IKHintValue {
        Vector3 position;
        float positionWeight = 0.0f;
    };

    // Runtime set-up.
    void BuildRuntime();
    void ResetRuntime();
    [[nodiscard]] const AnimatorController* ResolveController(std::string_view operation) const;

    // The step.
    void StepLayer(const AnimatorController& controller, int layer, float deltaTime);
    void ApplyRequest(const AnimatorController& controller, int layer, const PlayRequest& request);
    void SwitchTo(const AnimatorController& controller, int layer, int state, double normalizedTime);
    void StartFade(const AnimatorController& controller, int layer, int state, double normalizedTime,
                   double fadeSeconds, double fadeProgress);
    void Advance(const AnimatorController& controller, int layer, PlayingState& playing, float deltaTime);
    void FinishFadeIfDone(const AnimatorController& controller, int layer);
    void TakeTransition(const AnimatorController& controller, int layer);
    [[nodiscard]] bool CanTake(const AnimatorController& controller, int layer,
                               const AnimatorStateTransition& transition) const;
    [[nodiscard]] bool IsConditionMet(const AnimatorController& controller, const AnimatorCondition& condition,
                                      int parameter) const;
    void CallRootAndIK(const AnimatorController& controller);
    [[nodiscard]] bool IsStepAborted() const { return !IsActiveAndEnabled(); }

    // Callbacks.
    void EnterState(const AnimatorController& controller, int layer, const PlayingState& playing);
    void UpdateState(const AnimatorController& controller, int layer, const PlayingState& playing);
    void ExitState(const AnimatorController& controller, int layer, const PlayingState& playing);
    void FireEvents(const AnimatorController& controller, int layer, const PlayingState& playing, double from,
                    bool includeFrom);

    // Lookups.
    [[nodiscard]] AnimatorStateInfo MakeStateInfo(const AnimatorController& controller, int layer,
                                                  const PlayingState& playing) const;
    [[nodiscard]] double GetStateRate(const AnimatorState& state) const;
    [[nodiscard]] bool IsLayerValid(std::string_view operation, int layer) const;
    // -1 for a layer without states.
    [[nodiscard]] static int FindDefaultState(const AnimatorController& controller, int layer);
    void RequestPlay(std::string_view operation, int stateHash, std::string_view stateLabel, int layer,
                     PlayRequest request);
    // GetBool reads triggers too; every other access wants the exact type.
    enum class ParameterMatch { Exact, AnyBoolLike };
    [[nodiscard]] int FindParameter(std::string_view operation, int nameHash, std::string_view label,
                                    AnimatorControllerParameterType type, ParameterMatch match) const;
    void SetFloatAt(std::string_view operation, int nameHash, std::string_view label, float value,
                    std::optional<float> dampTime, float deltaTime);
    void SetBoolAt(std::string_view operation, int nameHash, std::string_view label,
                   AnimatorControllerParameterType type, bool value);
    void SetIntegerAt(int nameHash, std::string_view label, int value);
    [[nodiscard]] float GetFloatAt(int nameHash, std::string_view label) const;
    [[nodiscard]] int GetIntegerAt(int nameHash, std::string_view label) const;
    [[nodiscard]] bool GetBoolAt(int nameHash, std::string_view label) const;
    [[nodiscard]] std::vector<StateMachineBehaviour*> GetAllBehaviours() const;
    [[nodiscard]] std::vector<StateMachineBehaviour*> GetStateBehaviours(int layer, int state) const;
    [[nodiscard]] Transform* FindBoneByName(HumanBodyBones bone) const;
    void RecordIKWrite(AvatarIKGoal goal, AnimatorIKValue value);

    Ref<AnimatorController> controller_;
    ObjectHandle builtFor_;  // the controller the runtime below was made for
    std::vector<ParameterValue> parameters_;
    std::vector<LayerRuntime> layers_;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours_;
    std::array<IKGoalValue, 4> ikGoals_{};
    std::array<IKHintValue, 4> ikHints_{};
    std::vector<AnimatorIKWrite> ikWrites_;
    AnimatorLookAt lookAt_;
    std::optional<Vector3> rootPosition_;
    std::optional<Quaternion> rootRotation_;
    bool inStep_ = false;
    bool rebuildAfterStep_ = false;
    bool resetOnEnable_ = false;
};

template <typename T>
std::vector<T*> Animator::GetBehaviours() const {
    std::vector<T*> found;
    for (StateMachineBehaviour* behaviour : GetAllBehaviours()) {
        if (T* typed = dynamic_cast<T*>(behaviour)) {
            found.push_back(typed);
        }
    }
    return found;
}

template <typename T>
T* Animator::FindBehaviour() const {
    for (StateMachineBehaviour* behaviour : GetAllBehaviours()) {
        if (T* typed = dynamic_cast<T*>(behaviour)) {
            return typed;
        }
    }
    return nullptr;
}

}  // namespace engine
