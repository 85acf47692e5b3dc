#pragma once

// What the world keeps for each pending invocation and running routine. Shared by the world's sources only:
// World.cpp (which clears both when objects and the world go), WorldInvocations.cpp and WorldRoutines.cpp.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

#include <string>

namespace engine {

struct OperationInfo;

struct World::Invocation {
    Ref<Behaviour> owner;
    std::string name;
    const OperationInfo* operation = nullptr;
    double due = 0.0;
    double repeat = -1.0;  // negative: fire once
    bool cancelled = false;
};

struct World::RoutineEntry {
    RoutineHandle handle;
    Routine::Handle coroutine;
    Ref<Behaviour> host;
    std::string name;
    int suspendedFrame = 0;
    bool running = false;  // inside resume: its frame must not be destroyed yet
    bool stopped = false;
};

}  // namespace engine
