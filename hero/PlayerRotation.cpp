/*
 * Each frame turns the axis reading into an angle scaled by frame time: full input at 100 degrees
 * per second over 0.02 s turns 2 degrees.
 */
#include "hero/PlayerRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

using namespace engine;

void PlayerRotation::Update() {
    const float degrees = Input::GetAxis("Horizontal") * rotationSpeed * Time::deltaTime();
    GetTransform().Rotate(Vector3::up, degrees, Space::World);
}

void PlayerRotation::Describe(TypeTable<PlayerRotation>& table) {
    table.Field("rotationSpeed", &PlayerRotation::rotationSpeed);
}
