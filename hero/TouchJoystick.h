#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <string>

// The on-screen stick. Writes the virtual axes named below, which the hero, the bodies and the vehicles read.
// Lives on the stick's UI object; the newest stick becomes Instance at its creation step.
//
// Only the run mode the hero's sprint switches is here so far; the drag, release and vehicle-run handling
// arrive with the rest of the stick.
class TouchJoystick final : public engine::Behaviour {
public:
    // The scene's stick; empty until one is made.
    static inline engine::Ref<TouchJoystick> Instance;

    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    bool RunBool = false;  // run mode: drags are ignored while it is on

    // Run mode on; called by the hero's sprint start.
    void Run();
    // Run mode off; called by the hero's sprint stop.
    void StopRun();

    static void Describe(engine::TypeTable<TouchJoystick>& table);

protected:
    void Awake() override;
};
