#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <string>

namespace engine {
class VirtualAxis;
}

// The car controller package's touch-screen steering pad (mobile controller mode 0): a drag from where the finger
// went down steers sideways and works the pedals up and down, through the virtual axes the cars read. Lives on a
// UI element of the car canvas. Lifting the finger, or the canvas going away, lets go of everything.
class CarTouchStick final : public engine::Behaviour,
                            public engine::IDragHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerDownHandler {
public:
    float movementRange = 100.0f;  // pixels of drag for full steering or a full pedal
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    // -1..1 each: x steering, y pedals (up throttle, down brake), as last written.
    [[nodiscard]] engine::Vector2 GetValue() const { return value_; }

    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeTable<CarTouchStick>& table);

protected:
    void OnDisable() override;

private:
    void Write(engine::Vector2 value);

    engine::Vector2 pressPosition_;
    engine::Vector2 value_;
};
