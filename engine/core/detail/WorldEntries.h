#pragma once

// What the world keeps for each pending invocation, running routine and execution order. Shared by the world's
// sources only: World.cpp, WorldInvocations.cpp, WorldRoutines.cpp and WorldSteps.cpp.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct OperationInfo;

namespace detail {

// Asks the processor to start loading the cache line at `address`; a hint only. The world's passes over many
// records (each its own allocation) issue it a few records ahead, so the loads overlap instead of stalling.
inline void PrefetchForRead(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address, 0, 3);
#else
    (void)address;
#endif
}

// The same for the cache lines over `bytes` from `address` (a record whose size the caller knows roughly; a hint
// past its end costs a little bandwidth and nothing else: a hint never faults).
inline void PrefetchLines(const void* address, std::size_t bytes) {
    const auto first = reinterpret_cast<std::uintptr_t>(address);
    for (std::size_t offset = 0; offset < bytes; offset += 64) {
        PrefetchForRead(reinterpret_cast<const void*>(first + offset));
    }
}

// How much of a routine's frame the world's passes fetch ahead: the resume and destroy pointers, the promise
// and the first locals.
inline constexpr std::size_t kFrameBytesAhead = 192;

// A pending call by name. The world keeps them in a heap ordered by due time; each is also linked into its
// owner's list while it may still fire, so IsInvoking and cancelling look only at the owner's own.
// What a walk of the owner's list reads (the name and the link) comes first, in one cache line.
struct Invocation {
    std::string name;
    Invocation* nextOfOwner = nullptr;
    Invocation* previousOfOwner = nullptr;
    Ref<Behaviour> owner;
    Behaviour* ownerObject = nullptr;  // valid while linked: the owner unlinks everything before it goes
    const OperationInfo* operation = nullptr;
    double due = 0.0;
    double repeat = -1.0;        // negative: fire once
    std::uint64_t sequence = 0;  // order of invoking, among equal due times
    bool cancelled = false;
    bool inHeap = false;
};

// Orders the invocation heap: the one that comes up first (earliest due, then first invoked) on top.
struct InvocationLater {
    bool operator()(const std::unique_ptr<Invocation>& a, const std::unique_ptr<Invocation>& b) const {
        return a->due != b->due ? a->due > b->due : a->sequence > b->sequence;
    }
};

// A routine the world resumes. Linked into its host's list until it ends or is stopped.
// What the per-frame pass reads comes first, so it touches one cache line of the entry.
struct RoutineEntry {
    Routine::Handle coroutine;
    int suspendedFrame = 0;
    bool running = false;  // inside resume: its frame must not be destroyed yet
    bool stopped = false;
    bool linked = false;
    std::uint32_t hostBytes = 0;  // how much of the host the pass fetches ahead (its size, capped)
    RoutineHandle handle;
    Behaviour* hostObject = nullptr;  // valid while linked
    RoutineEntry* previousOfHost = nullptr;
    RoutineEntry* nextOfHost = nullptr;
    std::string name;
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
