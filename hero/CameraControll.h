#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Transform;
}

// A mouse-driven orbit camera: the scroll wheel zooms, dragging with the left button turns it. Its goal point is
// the rotation applied to the target's position pushed back `distance` along the world z axis, so it orbits the
// world origin rather than the target (as it always has; no code uses it). Lives on a camera object.
class CameraControll final : public engine::Behaviour {  // spelling fixed by design
public:
    // Degrees of turn per unit of mouse axis are speed x this factor.
    static constexpr float kMouseFactor = 0.02f;

    engine::Ref<engine::Transform> target;  // the camera moves only while both are set
    engine::Ref<engine::Transform> cam;
    float distance = 10.0f;  // meters
    int minDistance = 5;
    int maxDistance = 20;
    int cameraSpeed = 5;  // share of the way to the goal per second
    float xSpeed = 175.0f;
    float ySpeed = 75.0f;
    int yMinLimit = 20;  // degrees of pitch
    int yMaxLimit = 80;
    float x = 0.0f;  // yaw, degrees
    float y = 0.0f;  // pitch, degrees

    // Wraps an angle once into -360..360 and clamps it to min..max.
    [[nodiscard]] static float ClampAngle(float angle, float min, float max);

    static void Describe(engine::TypeTable<CameraControll>& table);

protected:
    void Start() override;
    void Update() override;
};
