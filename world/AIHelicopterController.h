#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <string>

namespace engine {
class Rigidbody;
}

// An ambient helicopter that wanders: a new random heading every few seconds, a sidestep when something is ahead,
// a steady climb held inside its height band, nose turned toward where it flies. Lives on a helicopter object with
// a rigid body; nothing else talks to it.
class AIHelicopterController final : public engine::Behaviour {
public:
    float moveSpeed = 5.0f;
    float rotationSpeed = 2.0f;
    float verticalSpeed = 2.0f;
    float maxHeight = 10.0f;
    float minHeight = 2.0f;
    float avoidanceDistance = 5.0f;
    engine::LayerMask obstacleLayers;
    std::string obstacleTag = "Obstacle";
    float changeDirectionInterval = 3.0f;
    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 randomDirection;
    float changeDirectionTimer = 0.0f;

    static void Describe(engine::TypeTable<AIHelicopterController>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void ChooseDirection();
    void Move(float deltaSeconds);
};
