#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// Extra sideways grip and speed-dependent downforce for a car body, so cars slide less and stay on the road at
// speed. Lives on a car's root beside its rigid body; works every fixed step.
class HandleTyreGrip final : public engine::Behaviour {
public:
    static constexpr float kGripScale = -140.0f;

    float tireGrip = 1000.0f;
    float downforce = 55000.0f;
    float xVel = 0.0f;  // meters per second to the car's right, this step
    float zVel = 0.0f;  // meters per second along the car's forward, this step
    float unstableTime = 0.0f;
    float airTime = 0.0f;
    int tiresOnGround = 0;

    static void Describe(engine::TypeTable<HandleTyreGrip>& table);

protected:
    void Start() override;
    void FixedUpdate() override;
};
