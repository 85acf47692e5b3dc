#pragma once

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {
template <typename T>
class StateMachineBehaviourTable;
}

// The base of the add-on's animator state behaviours. `toolbarIndex` is the editor's display state; nothing
// reads it at run time, it is kept so controller data that sets it still loads.
class qvStateMachineBehaviour : public engine::StateMachineBehaviour {
public:
    int toolbarIndex = 0;

    // Public so the class can be registered by name for its derived classes' tables to build on.
    qvStateMachineBehaviour() = default;

    static void Describe(engine::StateMachineBehaviourTable<qvStateMachineBehaviour>& table);
};
