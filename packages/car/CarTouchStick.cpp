#include "packages/car/CarTouchStick.h"

#include "engine/core/Mathf.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/VirtualAxis.h"
#include "engine/ui/PointerEventData.h"

using namespace engine;

namespace {

// The hero's stick may have made the axis already; both write the same one.
void WriteAxis(const std::string& name, float value) {
    if (!CrossPlatformInputManager::AxisExists(name)) {
        CrossPlatformInputManager::RegisterVirtualAxis(name);
    }
    if (VirtualAxis* axis = CrossPlatformInputManager::VirtualAxisReference(name).Resolve()) {
        axis->Update(value);
    }
}

}  // namespace

void CarTouchStick::OnDisable() {
    Write(Vector2{});
}

void CarTouchStick::OnPointerDown(const PointerEventData& eventData) {
    pressPosition_ = eventData.position;
}

void CarTouchStick::OnDrag(const PointerEventData& eventData) {
    // A range of 0 from the scene would divide by zero; such a pad drives nothing.
    if (movementRange <= 0.0f) {
        return;
    }
    const Vector2 offset = eventData.position - pressPosition_;
    Write(Vector2{Mathf::Clamp(offset.x / movementRange, -1.0f, 1.0f),
                  Mathf::Clamp(offset.y / movementRange, -1.0f, 1.0f)});
}

void CarTouchStick::OnPointerUp(const PointerEventData& /*eventData*/) {
    Write(Vector2{});
}

void CarTouchStick::Write(Vector2 value) {
    value_ = value;
    WriteAxis(horizontalAxisName, value.x);
    WriteAxis(verticalAxisName, value.y);
}

void CarTouchStick::Describe(TypeTable<CarTouchStick>& table) {
    table.Field("movementRange", &CarTouchStick::movementRange);
    table.Field("horizontalAxisName", &CarTouchStick::horizontalAxisName);
    table.Field("verticalAxisName", &CarTouchStick::verticalAxisName);
}
