#include "hero/TouchJoystick.h"

using namespace engine;

void TouchJoystick::Awake() {
    Instance = Ref<TouchJoystick>(this);
}

void TouchJoystick::Run() {
    RunBool = true;
}

void TouchJoystick::StopRun() {
    RunBool = false;
}

void TouchJoystick::Describe(TypeTable<TouchJoystick>& table) {
    table.Field("horizontalAxisName", &TouchJoystick::horizontalAxisName);
    table.Field("verticalAxisName", &TouchJoystick::verticalAxisName);
    table.Field("RunBool", &TouchJoystick::RunBool);
    table.Operation("Run", &TouchJoystick::Run);
    table.Operation("StopRun", &TouchJoystick::StopRun);
}
