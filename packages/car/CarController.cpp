#include "packages/car/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kResetLift = 0.5f;  // meters

}  // namespace

void CarController::StartEngine() {
    engineRunning = true;
}

void CarController::KillEngine() {
    engineRunning = false;
}

void CarController::ResetCar() {
    Transform& transform = GetTransform();
    const float heading = transform.GetEulerAngles().y;
    transform.SetPositionAndRotation(transform.GetPosition() + Vector3::up * kResetLift,
                                     Quaternion::Euler(0.0f, heading, 0.0f));
    if (Rigidbody* body = GetGameObject().GetComponent<Rigidbody>()) {
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
    }
}

void CarController::Describe(TypeTable<CarController>& table) {
    table.Field("canControl", &CarController::canControl);
    table.Field("engineRunning", &CarController::engineRunning);
    table.Field("maxspeed", &CarController::maxspeed);
    table.Field("steerAngle", &CarController::steerAngle);
    table.Operation("StartEngine", &CarController::StartEngine);
    table.Operation("KillEngine", &CarController::KillEngine);
    table.Operation("ResetCar", &CarController::ResetCar);
}
