#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Rigidbody;
}

class TouchJoystick;

// A simple run on a building wall, steered with the on-screen stick. When a wall tagged "Buildings" is the
// nearest thing just ahead of the body's feet (its own colliders aside), a run starts and lasts at most
// maxWallRunTime; while it runs, each fixed step pushes the body along the stick's direction (world axes) and up
// by the stick's vertical part. Lives on a rigid-body character beside its own Rigidbody; talks to neither the
// hero controller nor the hub.
class WallRun final : public engine::Behaviour {
public:
    // How far ahead of the body a wall starts a run, in meters.
    static constexpr float kWallProbeLength = 1.5f;

    float wallRunForce = 10.0f;           // newtons along the stick's direction
    float verticalWallRunForce = 5.0f;    // newtons up per unit of vertical stick
    float maxWallRunTime = 2.0f;          // seconds
    float jumpForce = 10.0f;              // upward impulse of a jump off the wall, newton seconds
    engine::Ref<TouchJoystick> joystick;  // names the axes the run reads
    bool isWallRunning = false;
    float wallRunTimer = 0.0f;          // seconds since the run began
    engine::Ref<engine::Rigidbody> rb;  // its own, taken at the start step

    // Scene-bound (buttons, animation events).
    void Jump();
    void StartWallRun();
    void StopWallRun();

    static void Describe(engine::TypeTable<WallRun>& table);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    [[nodiscard]] bool IsBuildingAhead() const;
};
