#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Animator;
class StateMachineBehaviour;
template <typename T>
class StateMachineBehaviourTable;
struct AnimatorStateInfo;

// The controller side of a state callback, for behaviours written against the well-known engine's second form
// of each callback. Carries only the animator.
struct AnimatorControllerPlayable {
    Ref<Animator> animator;
};

// One field a behaviour's class lets controller data set.
struct StateMachineBehaviourField {
    std::string name;
    std::function<bool(StateMachineBehaviour&, const Value&, FieldContext&)> read;
    std::function<Value(const StateMachineBehaviour&, FieldContext&)> write;
};

// A registered behaviour class: how to make one and which fields data may set.
struct StateMachineBehaviourType {
    std::string name;
    std::function<std::unique_ptr<StateMachineBehaviour>()> create;
    std::vector<StateMachineBehaviourField> fields;
    const StateMachineBehaviourType* base = nullptr;

    // Looks in the base classes' fields too.
    [[nodiscard]] const StateMachineBehaviourField* FindField(std::string_view fieldName) const;
};

// Script attached to animator states in controller data ("behaviours": ["ClassName", ...]). Not a component:
// each animator makes its own instance per state from the registered class name, owns it for as long as it
// keeps its controller, and calls it from its animation step:
// - OnStateEnter when the state starts playing (at the start of a cross-fade into it, or at a Play);
// - OnStateUpdate once per animation step while it plays, after its time has advanced (a state that a
//   transition starts gets its first one at the next step);
// - OnStateExit when it stops (at the end of a cross-fade out of it, or at a Play of another state).
// Each call comes in two forms, the plain one first; override either. The state-machine callbacks are declared
// for behaviours written against the well-known engine; controllers here have no sub-state machines, so the
// animator never calls them.
//
// Classes register once at start-up: StateMachineBehaviour::Register<MySMB>("MySMB") (see
// StateMachineBehaviourTable.h); a class may list data-settable fields in
// `static void Describe(StateMachineBehaviourTable<MySMB>& table)`.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = delete;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = delete;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/) {}

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                              const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                               const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                             const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/,
                                     const AnimatorControllerPlayable& /*controller*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/,
                                    const AnimatorControllerPlayable& /*controller*/) {}

    // The name the class was registered under; empty for an instance made directly in code.
    [[nodiscard]] const std::string& GetTypeName() const { return typeName_; }

    // Registers T under `name` (defined in StateMachineBehaviourTable.h). Registering a name again does nothing.
    template <typename T>
    static void Register(std::string name);
    [[nodiscard]] static bool IsRegistered(std::string_view name);
    [[nodiscard]] static const StateMachineBehaviourType* FindType(std::string_view name);
    // A fresh instance of a registered class; nullptr for an unknown name.
    [[nodiscard]] static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
    // Sets fields from {"fieldName": value, ...}. False, with ctx.error naming the field, for a field the class
    // does not list or a value its codec refuses; fields before the bad one stay set.
    [[nodiscard]] static bool TryReadFields(StateMachineBehaviour& behaviour, const Value& fields, FieldContext& ctx);

protected:
    StateMachineBehaviour() = default;

private:
    template <typename>
    friend class StateMachineBehaviourTable;
    static StateMachineBehaviourType& InsertType(std::string name, std::type_index type, bool& inserted);
    [[nodiscard]] static const StateMachineBehaviourType* FindTypeOf(std::type_index type);

    std::string typeName_;
};

}  // namespace engine
