/*
 * Steps a damped spring whose pull grows with its distance from target.
 */
#include "addon/abilities/qvSpring.h"

void qvSpring::Update(float deltaTime) {
    velocity += (strength * (target - value) - velocity * damper) * deltaTime;
    value += velocity * deltaTime;
}

void qvSpring::Reset() {
    velocity = 0.0f;
    value = 0.0f;
}
