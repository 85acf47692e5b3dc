#pragma once

// A damped spring that scales a rope's waves: thrown with a velocity, it rings around its target and dies out.
// A plain value owned by its rope.
class qvSpring {
public:
    float strength = 0.0f;
    float damper = 0.0f;
    float target = 0.0f;
    float velocity = 0.0f;
    float value = 0.0f;

    // One semi-implicit step: the velocity first, then the value with the new velocity.
    void Update(float deltaTime);
    // Still and at rest: velocity and value 0.
    void Reset();
    void SetValue(float newValue) { value = newValue; }
    void SetTarget(float newTarget) { target = newTarget; }
    void SetDamper(float newDamper) { damper = newDamper; }
    void SetStrength(float newStrength) { strength = newStrength; }
    void SetVelocity(float newVelocity) { velocity = newVelocity; }
    [[nodiscard]] float Value() const { return value; }
};
