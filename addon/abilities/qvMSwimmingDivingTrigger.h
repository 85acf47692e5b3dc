#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

#include <string>

// Marks a trigger volume (at a jetty's edge) where a hero heading the volume's way jumps head first into the
// water. Data only: swimming reads it when the hero enters the volume.
class qvMSwimmingDivingTrigger final : public qvBehaviour {
public:
    std::string swimDivingAnimation = "Diving_Start";  // the animator state of the jump
    float forwardAngle = 55.0f;  // degrees: the largest angle between the hero's and the volume's forward

    static void Describe(engine::TypeTable<qvMSwimmingDivingTrigger>& table);
};
