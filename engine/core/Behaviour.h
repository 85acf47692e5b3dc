#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Collider;
struct Collision;
struct OperationInfo;

namespace detail {
struct Invocation;
struct RoutineEntry;
struct StepGroup;
// The world's step lists: every behaviour, then Update, FixedUpdate, LateUpdate, OnGUI, OnApplicationPause.
inline constexpr std::size_t kStepListCount = 6;
}  // namespace detail

// The lifecycle steps a class overrides, one bit each. The world lists a behaviour only for the steps its class
// overrides, and the physics layer raises contacts only on objects with a behaviour that hears them.
struct LifecycleSteps {
    static constexpr std::uint32_t kUpdate = 1u << 0;
    static constexpr std::uint32_t kFixedUpdate = 1u << 1;
    static constexpr std::uint32_t kLateUpdate = 1u << 2;
    static constexpr std::uint32_t kGUI = 1u << 3;
    static constexpr std::uint32_t kApplicationPause = 1u << 4;
    static constexpr std::uint32_t kTrigger = 1u << 5;    // any of OnTriggerEnter, Stay, Exit
    static constexpr std::uint32_t kCollision = 1u << 6;  // any of OnCollisionEnter, Stay, Exit
    static constexpr std::uint32_t kAnimator = 1u << 7;   // OnAnimatorIK or OnAnimatorMove
    static constexpr std::uint32_t kAll = (1u << 8) - 1u;
};

// A script: a component with an enabled flag and the lifecycle steps the engine calls.
//
// Awake and OnEnable run when the component is made on an active object (or when its object is first
// activated); Start runs once, before the first Update, and only while enabled and active. Disabling stops the
// update steps but not timed invocations; deactivating the object stops its routines.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object.
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool IsBehaviour() const override { return true; }
    [[nodiscard]] bool HasStarted() const { return started_; }
    // LifecycleSteps bits of the steps this object's class overrides.
    [[nodiscard]] std::uint32_t GetOverriddenSteps() const { return overriddenSteps_; }
    [[nodiscard]] bool ListensForContacts() const {
        return (overriddenSteps_ & (LifecycleSteps::kTrigger | LifecycleSteps::kCollision)) != 0;
    }

    // Timed invocation of a registered operation by name, in game time. Unknown names log an error.
    void Invoke(std::string_view operation, float delaySeconds);
    void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view operation) const;
    [[nodiscard]] bool IsInvoking() const;

    // Routines hosted by this component: stopped when it is destroyed or its object is deactivated.
    // An inactive host refuses to start a routine, with an error line, and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    // Starts a registered operation that returns a Routine, by name.
    RoutineHandle StartRoutine(std::string_view operation);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view operation);
    void StopAllRoutines();

    // Lifecycle steps. Scripts override what they need.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnAnimatorIK(int /*layerIndex*/) {}
    virtual void OnAnimatorMove() {}
    virtual void OnGUI() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

protected:
    Behaviour() = default;

private:
    friend class World;
    friend class GameObject;

    std::array<std::uint32_t, detail::kStepListCount> stepSlots_{};  // index in each of its group's lists
    detail::StepGroup* stepGroup_ = nullptr;                         // the world's lists for its execution order
    detail::Invocation* firstInvocation_ = nullptr;                  // pending invocations, linked through their owner
    detail::RoutineEntry* firstRoutine_ = nullptr;                   // live routines, linked through their host
    std::uint32_t overriddenSteps_ = LifecycleSteps::kAll;           // set from the class by AddComponent
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    int executionOrder_ = 0;
    std::uint32_t objectBytes_ = 0;  // sizeof its class, set by AddComponent (0: not known)
    std::uint64_t sequence_ = 0;     // creation order, for stable sorting
    // The operation of firstInvocation_ (null when none is pending), so the common IsInvoking (one pending,
    // asked by its name) is answered here without reading the invocation's record. Last, so the fields the
    // routine and step upkeep read keep their places.
    const OperationInfo* firstInvokedOperation_ = nullptr;
};

// The LifecycleSteps a class overrides, worked out when it is compiled: `&T::Update` names Behaviour's own
// member unless T or a class between it and Behaviour declares one. A step T declares out of reach (a private
// override) counts as overridden, so it is never skipped.
#define SUPERHERO_KEEPS_BEHAVIOURS(step)                                         \
    requires {                                                                   \
        requires std::is_same_v<decltype(&T::step), decltype(&Behaviour::step)>; \
    }

template <typename T>
[[nodiscard]] constexpr std::uint32_t StepsOverriddenBy() {
    static_assert(std::is_base_of_v<Behaviour, T>);
    std::uint32_t steps = 0;
    auto mark = [&steps](std::uint32_t bit, bool kept) {
        if (!kept) {
            steps |= bit;
        }
    };
    mark(LifecycleSteps::kUpdate, SUPERHERO_KEEPS_BEHAVIOURS(Update));
    mark(LifecycleSteps::kFixedUpdate, SUPERHERO_KEEPS_BEHAVIOURS(FixedUpdate));
    mark(LifecycleSteps::kLateUpdate, SUPERHERO_KEEPS_BEHAVIOURS(LateUpdate));
    mark(LifecycleSteps::kGUI, SUPERHERO_KEEPS_BEHAVIOURS(OnGUI));
    mark(LifecycleSteps::kApplicationPause, SUPERHERO_KEEPS_BEHAVIOURS(OnApplicationPause));
    mark(LifecycleSteps::kTrigger, SUPERHERO_KEEPS_BEHAVIOURS(OnTriggerEnter));
    mark(LifecycleSteps::kTrigger, SUPERHERO_KEEPS_BEHAVIOURS(OnTriggerStay));
    mark(LifecycleSteps::kTrigger, SUPERHERO_KEEPS_BEHAVIOURS(OnTriggerExit));
    mark(LifecycleSteps::kCollision, SUPERHERO_KEEPS_BEHAVIOURS(OnCollisionEnter));
    mark(LifecycleSteps::kCollision, SUPERHERO_KEEPS_BEHAVIOURS(OnCollisionStay));
    mark(LifecycleSteps::kCollision, SUPERHERO_KEEPS_BEHAVIOURS(OnCollisionExit));
    mark(LifecycleSteps::kAnimator, SUPERHERO_KEEPS_BEHAVIOURS(OnAnimatorIK));
    mark(LifecycleSteps::kAnimator, SUPERHERO_KEEPS_BEHAVIOURS(OnAnimatorMove));
    return steps;
}

#undef SUPERHERO_KEEPS_BEHAVIOURS

}  // namespace engine
