#pragma once

// What the world keeps for each pending invocation, running routine and execution order. Shared by the world's
// sources only: World.cpp, WorldInvocations.cpp, WorldRoutines.cpp and WorldSteps.cpp.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct OperationInfo;

namespace detail {

// A pending call by name. The world keeps them in a heap ordered by due time; each is also linked into its
// owner's list while it may still fire, so IsInvoking and cancelling look only at the owner's own.
struct Invocation {
    Ref<Behaviour> owner;
    Behaviour* ownerObject = nullptr;  // valid while linked: the owner unlinks everything before it goes
    std::string name;
    const OperationInfo* operation = nullptr;
    double due = 0.0;
    double repeat = -1.0;  // negative: fire once
    std::uint64_t sequence = 0;  // order of invoking, among equal due times
    bool cancelled = false;
    bool inHeap = false;
    Invocation* previousOfOwner = nullptr;
    Invocation* nextOfOwner = nullptr;
};

// Orders the invocation heap: the one that comes up first (earliest due, then first invoked) on top.
struct InvocationLater {
    bool operator()(const std::unique_ptr<Invocation>& a, const std::unique_ptr<Invocation>& b) const {
        return a->due != b->due ? a->due > b->due : a->sequence > b->sequence;
    }
};

// A routine the world resumes. Linked into its host's list until it ends or is stopped.
struct RoutineEntry {
    RoutineHandle handle;
    Routine::Handle coroutine;
    Ref<Behaviour> host;
    Behaviour* hostObject = nullptr;  // valid while linked
    std::string name;
    int suspendedFrame = 0;
    bool running = false;  // inside resume: its frame must not be destroyed yet
    bool stopped = false;
    bool linked = false;
    RoutineEntry* previousOfHost = nullptr;
    RoutineEntry* nextOfHost = nullptr;
};

// One slot of a step list: the behaviour (null once it is forgotten) and whether the step runs on it now
// (started, enabled and on an active object), kept up to date as those change.
struct StepSlot {
    Behaviour* behaviour = nullptr;
    bool runnable = false;
};

// The behaviours of one execution order: every one of them (list 0), and for each dispatched step those whose
// class overrides it, in creation order. Forgotten behaviours leave holes until the lists are compacted.
struct StepGroup {
    std::array<std::vector<StepSlot>, kStepListCount> lists;
    bool hasHoles = false;
};

}  // namespace detail
}  // namespace engine
