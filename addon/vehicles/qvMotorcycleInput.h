#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/InputBinding.h"

class qvMotorcycle;

// Drives the add-on's motorcycle in time. Lives on the motorcycle's root beside qvMotorcycle: runs the motor
// update every fixed step, raises onUpdate with the frame time every frame (before reading input, so the effects
// see last frame's boost), reads the boost, handbrake and jump bindings while a rider is on, and takes the steer
// and throttle the rider passes each frame. Nothing runs while the game is paused (time scale 0).
class qvMotorcycleInput : public qvBehaviour {
public:
    using OnUpdateEvent = engine::Event<float>;

    InputBinding boostInput{"LeftShift", "", ""};
    InputBinding handBrakeInput{"Space", "", ""};
    InputBinding jumpInput{"LeftControl", "", ""};
    bool lockInput = false;      // boost, handbrake and jump are not read
    bool lockMoveInput = false;  // steer and throttle are ignored
    OnUpdateEvent onUpdate;
    engine::Ref<qvMotorcycle> vc;
    float deltaTime = 0.0f;  // the last step time, fixed or frame

    virtual void SetLockAllInput(bool value);
    virtual void InputHandle();
    // x steer, z throttle: the rider's raw horizontal and vertical axes.
    virtual void MoveInput(engine::Vector3 input);
    virtual void JumpInput();
    virtual void BoostInput(bool isManual);
    virtual void HandbrakeInput();
    virtual void ExternalBrakeInput(float brakeInput);
    virtual void ExternalHandBrakeInput(bool handBrake);

    static void Describe(engine::TypeTable<qvMotorcycleInput>& table);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
};
