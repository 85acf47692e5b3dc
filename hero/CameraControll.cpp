/*
 * Turns mouse input into a yaw, a pitch and a distance, then moves the camera towards the pose
 * they give. Start seeds the angles from the scene's rotation, and Update changes them, limits
 * them and applies them each frame. The position eases in while the rotation is set at once.
 */
#include "hero/CameraControll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void CameraControll::Start() {
    // Yaw is the turn about the y axis and pitch about the x axis, hence the crossed assignment.
    const Vector3 angles = GetTransform().GetEulerAngles();
    x = angles.y;
    y = angles.x;
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        body->SetFreezeRotation(true);
    }
}

void CameraControll::Update() {
    const Transform* orbitTarget = target.Resolve();
    if (orbitTarget == nullptr || !cam.IsValid()) {
        return;
    }

    // Zoom scales with the current distance: at 10 a scroll of 0.1 gives 9, at 20 it gives 18.
    distance -= Input::GetAxis("Mouse ScrollWheel") * distance;
    distance = Mathf::Clamp(distance, static_cast<float>(minDistance), static_cast<float>(maxDistance));
    float pitch = y;
    if (Input::GetMouseButton(0)) {
        // An axis value of 1 turns the yaw by 175 x 0.02 = 3.5 degrees. Yaw has no limit.
        x += Input::GetAxis("Mouse X") * xSpeed * kMouseFactor;
        pitch -= Input::GetAxis("Mouse Y") * ySpeed * kMouseFactor;
    }
    // Runs without a drag too, so a scene pitch of 5 becomes 20 on the first moving frame.
    y = ClampAngle(pitch, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));

    const Quaternion rotation = Quaternion::Euler(y, x, 0.0f);
    const Vector3 goal = rotation * (orbitTarget->GetPosition() + Vector3(0.0f, 0.0f, -distance));
    Transform& self = GetTransform();
    self.SetPosition(Vector3::Lerp(self.GetPosition(), goal, Time::deltaTime() * static_cast<float>(cameraSpeed)));
    self.SetRotation(rotation);
}

// With limits 20 and 80, 400 wraps to 40 and stays, while 800 wraps only once to 440 and is
// clamped to 80.
float CameraControll::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) {
        angle += 360.0f;
    }
    if (angle > 360.0f) {
        angle -= 360.0f;
    }
    return Mathf::Clamp(angle, min, max);
}

void CameraControll::Describe(TypeTable<CameraControll>& table) {
    table.Field("target", &CameraControll::target);
    table.Field("cam", &CameraControll::cam);
    table.Field("distance", &CameraControll::distance);
    table.Field("minDistance", &CameraControll::minDistance);
    table.Field("maxDistance", &CameraControll::maxDistance);
    table.Field("cameraSpeed", &CameraControll::cameraSpeed);
    table.Field("xSpeed", &CameraControll::xSpeed);
    table.Field("ySpeed", &CameraControll::ySpeed);
    table.Field("yMinLimit", &CameraControll::yMinLimit);
    table.Field("yMaxLimit", &CameraControll::yMaxLimit);
    table.Field("x", &CameraControll::x);
    table.Field("y", &CameraControll::y);
}
