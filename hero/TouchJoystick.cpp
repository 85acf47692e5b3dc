/*
 * Turns the dragging of an on-screen knob into values on two named virtual axes. m_StartPos, the
 * knob's local rest position, is the zero point for everything: a position is written to the axes
 * as its distance from there divided by MovementRange. Start records it and creates the axes at
 * the end of that frame. Besides dragging, the axes can be held at a fixed run point by Run, which
 * blocks drags until StopRun, or by LockVehicleRun, which also moves this object toward the hero's
 * target.
 */
#include "hero/TouchJoystick.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/VirtualAxis.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/SuperHero_CharacterController.h"

#include <cmath>

using namespace engine;

namespace {

// Shorter vectors count as zero, since normalising them would divide by almost nothing.
constexpr float kMinDirectionLength = 0.00001f;

// An existing axis of that name is shared, so a second stick or the next scene's stick does not fail on a
// duplicate registration.
Ref<VirtualAxis> TakeAxis(const std::string& name, std::string_view label) {
    if (CrossPlatformInputManager::AxisExists(name)) {
        Ref<VirtualAxis> axis = CrossPlatformInputManager::VirtualAxisReference(name);
        const VirtualAxis* resolved = axis.Resolve();
        Debug::Log("{}{}", label, resolved != nullptr ? resolved->ToString() : std::string("null"));
        return axis;
    }
    return CrossPlatformInputManager::RegisterVirtualAxis(name);
}

}  // namespace

void TouchJoystick::Awake() {
    // One shared reference for all sticks: when a second one wakes, it takes the place of the
    // first.
    Instance = Ref<TouchJoystick>(this);
}

void TouchJoystick::Start() {
    StartRoutine(StartAxesRoutine());
}

Routine TouchJoystick::StartAxesRoutine() {
    // Taken before the wait, so the rest position is the one the knob had at the start and not one
    // it was moved to during the frame.
    m_StartPos = GetTransform().GetLocalPosition();
    co_await WaitEndOfFrame();
    CreateVirtualAxes();
}

void TouchJoystick::CreateVirtualAxes() {
    m_UseX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
    m_UseY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
    if (m_UseX) {
        m_HorizontalVirtualAxis = TakeAxis(horizontalAxisName, "m_HorizontalVirtualAxis");
    }
    if (m_UseY) {
        m_VerticalVirtualAxis = TakeAxis(verticalAxisName, "m_VerticalVirtualAxis");
    }
}

// Expects a knob position, not an offset, because the rest position is subtracted here: with a
// rest x of 150 and a range of 100, an x of 200 gives 0.5, and passing m_StartPos gives 0.
void TouchJoystick::UpdateVirtualAxes(Vector3 value) {
    if (m_UseX) {
        if (VirtualAxis* axis = m_HorizontalVirtualAxis.Resolve()) {
            axis->Update(AxisValue(value.x - m_StartPos.x));
        }
    }
    if (m_UseY) {
        if (VirtualAxis* axis = m_VerticalVirtualAxis.Resolve()) {
            axis->Update(AxisValue(value.y - m_StartPos.y));
        }
    }
}

// Writes the axes once and leaves the knob where it is; RunBool then makes OnDrag ignore the
// finger, so a drag cannot overwrite the run values.
void TouchJoystick::Run() {
    RunBool = true;
    const Vector3 offset = ClampedOffsetToward(kRunPointX, kRunPointY);
    UpdateVirtualAxes(offset + m_StartPos);
}

void TouchJoystick::StopRun() {
    RunBool = false;
    ResetKnob();
}

void TouchJoystick::StopInput() {
    // Leaves RunBool alone, unlike StopRun: after a stop in run mode, drags stay blocked.
    ResetKnob();
}

void TouchJoystick::LockVehicleRun() {
    if (RunBool) {
        return;
    }
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        return;
    }
    SuperHero_CharacterController* hero = hub->_SuperHeroController.Resolve();
    GameObject* target = hero != nullptr ? hero->currentTarget.Resolve() : nullptr;
    if (target == nullptr) {
        return;
    }

    Transform& self = GetTransform();
    // Only the difference in z counts, so the heading is one unit forward, one unit back or zero:
    // a target at z 12 and a stick at z 4 give 8, which becomes 1.
    Vector3 heading(0.0f, 0.0f, target->GetTransform().GetPosition().z - self.GetPosition().z);
    heading = heading.magnitude() > kMinDirectionLength ? heading.normalized() : Vector3::zero;
    // The step is per call and not scaled by frame time, so the speed depends on how often this is
    // called.
    self.SetPosition(self.GetPosition() + heading * kLockedRunStep);
    // A factor above 1 is clamped, so the stick faces the heading at once.
    self.SetRotation(Quaternion::Slerp(self.GetRotation(), Quaternion::LookRotation(heading), kLockedRunStep));
    // Held at the run point without the clamp.
    UpdateVirtualAxes(Vector3(kRunPointX, kRunPointY, 0.0f));
    Debug::Log("Continous Update Axis");
}

void TouchJoystick::OnDrag(const PointerEventData& eventData) {
    if (RunBool) {
        return;
    }

    const Vector3 offset = ClampedOffsetToward(eventData.position.x, eventData.position.y);
    Transform& knob = GetTransform();
    knob.SetLocalPosition(offset + m_StartPos);
    UpdateVirtualAxes(knob.GetLocalPosition());
    MarkFlyingGunMove(true);
}

// Honoured in run mode too: lifting the finger always zeroes the axes.
void TouchJoystick::OnPointerUp(const PointerEventData& /*eventData*/) {
    ResetKnob();
    MarkFlyingGunMove(false);
}

// A press without movement writes nothing; the axes first change with a drag.
void TouchJoystick::OnPointerDown(const PointerEventData& /*eventData*/) {}

// An axis that is not in use keeps an offset of 0, so the knob cannot leave the other axis before
// the parent's transform is applied.
Vector3 TouchJoystick::ClampedOffsetToward(float x, float y) const {
    Vector3 offset;
    if (m_UseX) {
        // Drops the fraction toward zero, so both directions behave alike: 37.9 becomes 37 and
        // -37.9 becomes -37.
        offset.x = std::trunc(x - m_StartPos.x);
    }
    if (m_UseY) {
        offset.y = std::trunc(y - m_StartPos.y);
    }
    if (const Transform* base = GetTransform().GetParent()) {
        // Converted before the clamp, so that the range is measured in the parent's local units,
        // the same ones the knob's local position uses.
        offset = base->InverseTransformPoint(offset);
    }
    const float range = MovementRange > 0 ? static_cast<float>(MovementRange) : 0.0f;
    // Clamps to a circle, not to each axis: with a range of 100, (300, 400) has length 500 and
    // becomes (60, 80), so a full diagonal does not exceed a full push along one axis.
    if (offset.sqrMagnitude() > range * range) {
        offset = range > 0.0f ? offset.normalized() * range : Vector3::zero;
    }
    return offset;
}

// A range of 0 from the scene would divide by zero; such a stick simply drives nothing.
float TouchJoystick::AxisValue(float offset) const {
    if (MovementRange <= 0) {
        return 0.0f;
    }
    return offset / static_cast<float>(MovementRange);
}

void TouchJoystick::ResetKnob() {
    GetTransform().SetLocalPosition(m_StartPos);
    // Passing the rest position itself makes both offsets 0, which zeroes every axis in use.
    UpdateVirtualAxes(m_StartPos);
}

// The hub presses its gun-in-flight button only while the stick is untouched.
void TouchJoystick::MarkFlyingGunMove(bool moving) const {
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    // Unless the hero is flying with the gun equipped, the flag is left as it is, on release as
    // well as on drag.
    if (hub == nullptr || !hub->Flying || !hub->EquipGunBool) {
        return;
    }
    hub->MoveJoyStickBool = moving;
}

void TouchJoystick::Describe(TypeTable<TouchJoystick>& table) {
    table.Field("MovementRange", &TouchJoystick::MovementRange);
    table.Field("axesToUse", &TouchJoystick::axesToUse);
    table.Field("horizontalAxisName", &TouchJoystick::horizontalAxisName);
    table.Field("verticalAxisName", &TouchJoystick::verticalAxisName);
    table.Field("m_StartPos", &TouchJoystick::m_StartPos);
    table.Field("m_UseX", &TouchJoystick::m_UseX);
    table.Field("m_UseY", &TouchJoystick::m_UseY);
    table.Field("RunBool", &TouchJoystick::RunBool);
    table.Operation("CreateVirtualAxes", &TouchJoystick::CreateVirtualAxes);
    table.Operation("Run", &TouchJoystick::Run);
    table.Operation("StopRun", &TouchJoystick::StopRun);
    table.Operation("StopInput", &TouchJoystick::StopInput);
    table.Operation("LockVehicleRun", &TouchJoystick::LockVehicleRun);
}
