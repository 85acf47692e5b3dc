#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cstddef>
#include <cstring>

namespace engine {
namespace {

// The virtual table of Behaviour itself, as the first Behaviour constructor sees it (a derived constructor
// installs its own table only after ours has run).
const void* const* gBehaviourTable = nullptr;

const void* const* VirtualTableOf(const Behaviour& behaviour) {
    const void* const* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(&behaviour), sizeof table);
    return table;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// In the Itanium C++ ABI on x86, a pointer to a virtual member function holds 1 + the byte offset of its slot
// in the virtual table. A class overrides the step when its slot differs from Behaviour's.
template <typename Method>
bool Overrides(const void* const* table, Method method) {
    struct Raw {
        std::ptrdiff_t pointer;
        std::ptrdiff_t adjustment;
    };
    static_assert(sizeof(Method) == sizeof(Raw));
    Raw raw{};
    std::memcpy(&raw, &method, sizeof raw);
    if ((raw.pointer & 1) == 0 || raw.adjustment != 0 || gBehaviourTable == nullptr) {
        return true;
    }
    std::size_t slot = static_cast<std::size_t>(raw.pointer - 1) / sizeof(void*);
    return table[slot] != gBehaviourTable[slot];
}
constexpr bool kCanReadOverrides = true;
#else
template <typename Method>
bool Overrides(const void* const*, Method) {
    return true;
}
constexpr bool kCanReadOverrides = false;
#endif

}  // namespace

Behaviour::Behaviour() {
    static const void* const* const kOwnTable = VirtualTableOf(*this);
    gBehaviourTable = kOwnTable;
}

Behaviour::~Behaviour() {
    // Destroyed objects are forgotten by the world first; this covers a template's component that queued work.
    if (firstInvocation_ != nullptr || firstRoutine_ != nullptr || stepGroup_ != nullptr) {
        if (World* world = World::TryCurrent()) {
            world->OnBehaviourGone(*this);
        }
    }
}

std::uint32_t Behaviour::ReadOverriddenSteps() const {
    if (!kCanReadOverrides) {
        return LifecycleSteps::kAll;
    }
    const void* const* table = VirtualTableOf(*this);
    std::uint32_t steps = 0;
    auto mark = [&steps, table](std::uint32_t bit, auto method) {
        if (Overrides(table, method)) {
            steps |= bit;
        }
    };
    mark(LifecycleSteps::kUpdate, &Behaviour::Update);
    mark(LifecycleSteps::kFixedUpdate, &Behaviour::FixedUpdate);
    mark(LifecycleSteps::kLateUpdate, &Behaviour::LateUpdate);
    mark(LifecycleSteps::kGUI, &Behaviour::OnGUI);
    mark(LifecycleSteps::kApplicationPause, &Behaviour::OnApplicationPause);
    mark(LifecycleSteps::kTrigger, &Behaviour::OnTriggerEnter);
    mark(LifecycleSteps::kTrigger, &Behaviour::OnTriggerStay);
    mark(LifecycleSteps::kTrigger, &Behaviour::OnTriggerExit);
    mark(LifecycleSteps::kCollision, &Behaviour::OnCollisionEnter);
    mark(LifecycleSteps::kCollision, &Behaviour::OnCollisionStay);
    mark(LifecycleSteps::kCollision, &Behaviour::OnCollisionExit);
    mark(LifecycleSteps::kAnimator, &Behaviour::OnAnimatorIK);
    mark(LifecycleSteps::kAnimator, &Behaviour::OnAnimatorMove);
    return steps;
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (World* world = World::TryCurrent()) {
        world->OnBehaviourEnabledChanged(*this, enabled);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && GetGameObject().IsActiveInHierarchy();
}

void Behaviour::Invoke(std::string_view operation, float delaySeconds) {
    World::Current().Invoke(*this, operation, delaySeconds, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds) {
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
