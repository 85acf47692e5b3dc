#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <string>

namespace engine {
class VirtualAxis;
}

// The on-screen stick. Sits on the stick's movable knob (a UI element whose parent is the stick's base), follows
// the finger's drag and writes the virtual axes named below, which the hero, the bodies and the vehicles read.
// The newest stick becomes Instance at its creation step. Its rest position and axes are taken by a start routine
// at the end of its first frame; drags before that are not expected.
class TouchJoystick final : public engine::Behaviour,
                            public engine::IDragHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerDownHandler {
public:
    enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

    // The point the axes are held at in run mode, in the knob parent's pixels.
    static constexpr float kRunPointX = 250.0f;
    static constexpr float kRunPointY = 500.0f;
    static constexpr float kLockedRunStep = 50.0f;  // units moved toward the target per call

    // The scene's stick; set by each stick at its creation step, never cleared.
    static inline engine::Ref<TouchJoystick> Instance;

    // Largest knob distance from rest, in the knob parent's local units; also the divisor from offset to axis.
    // 0 (or less) from the scene means the stick does not move the axes at all.
    int MovementRange = 100;
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    engine::Vector3 m_StartPos;  // the knob's rest position, local
    bool m_UseX = false;
    bool m_UseY = false;
    // Owned by the virtual-input layer, which keeps them for the life of the process.
    engine::Ref<engine::VirtualAxis> m_HorizontalVirtualAxis;
    engine::Ref<engine::VirtualAxis> m_VerticalVirtualAxis;
    bool RunBool = false;  // run mode: drags are ignored while it is on

    // Takes the axes in use from the virtual-input layer, reusing axes of the same name another stick made.
    void CreateVirtualAxes();
    // Writes the axes from a knob position (local units); z is ignored.
    void UpdateVirtualAxes(engine::Vector3 value);
    // Run mode on; called by the hero's sprint start. The knob stays where it is.
    void Run();
    // Run mode off and the stick back at rest; called by the hero's sprint stop.
    void StopRun();
    // The stick back at rest, run mode unchanged; called when the hero enters the home.
    void StopInput();
    // Heads the stick object at the hero's locked target and holds the axes at the run point. Scene-bound.
    void LockVehicleRun();

    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeTable<TouchJoystick>& table);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine StartAxesRoutine();
    // The knob offset toward a point in pixels: truncated to whole pixels, moved into the knob parent's space
    // and clamped to MovementRange.
    [[nodiscard]] engine::Vector3 ClampedOffsetToward(float x, float y) const;
    [[nodiscard]] float AxisValue(float offset) const;
    void ResetKnob();
    void MarkFlyingGunMove(bool moving) const;
};
