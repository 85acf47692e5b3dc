/*
 * Splits the body's velocity into the car's own axes each fixed step, then adds one force against
 * the sideways part and one pressing down in proportion to forward speed.
 */
#include "world/HandleTyreGrip.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void HandleTyreGrip::Start() {
    xVel = 0.0f;
    zVel = 0.0f;
}

void HandleTyreGrip::FixedUpdate() {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (body == nullptr) {
        return;
    }
    const Transform& car = GetTransform();
    const Vector3 local = car.InverseTransformDirection(body->GetVelocity());
    xVel = local.x;
    zVel = local.z;
    // Read in the fixed step, the frame time is the fixed step's length.
    const float dt = Time::fixedDeltaTime();
    // kGripScale is negative, so the force opposes the slide: 2 m/s to the right gives 2 * -140000
    // * 0.02 = -5600, a push to the left.
    body->AddForce(car.GetRight() * xVel * (tireGrip * kGripScale) * dt);
    // The absolute value makes reversing press down as well. The force follows the car's own down,
    // so it tilts with the car.
    body->AddForce(car.GetUp() * Mathf::Abs(zVel) * -downforce * dt);
}

void HandleTyreGrip::Describe(TypeTable<HandleTyreGrip>& table) {
    table.Field("tireGrip", &HandleTyreGrip::tireGrip);
    table.Field("downforce", &HandleTyreGrip::downforce);
    table.Field("xVel", &HandleTyreGrip::xVel);
    table.Field("zVel", &HandleTyreGrip::zVel);
    table.Field("unstableTime", &HandleTyreGrip::unstableTime);
    table.Field("airTime", &HandleTyreGrip::airTime);
    table.Field("tiresOnGround", &HandleTyreGrip::tiresOnGround);
}
