#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

#include <string>

namespace engine {

// Lets an on-screen control press a virtual button or push a virtual axis by name. Scene data binds a UI
// element's pointer events (EventTrigger) or a button's click to these operations.
class ButtonHandler final : public Behaviour {
public:
    std::string Name;  // the virtual button or axis

    void SetDownState();
    void SetUpState();
    void SetAxisPositiveState();
    void SetAxisNeutralState();
    void SetAxisNegativeState();

    static void Describe(TypeTable<ButtonHandler>& table);
};

}  // namespace engine
