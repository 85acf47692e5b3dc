#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The driving-distance mission: measures how far the driven car is from where the count began. One in the
// scene; the car entry hands it the car and starts the count, the car exit stops it.
//
// So far the start and stop the car entry and exit call; the per-frame measuring, its bar, text and completion
// arrive with the mission's own work.
class DistanceTracker final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> carTransform;  // the car being measured
    engine::Vector3 startPosition;                // where the current count began
    float distanceCovered = 0.0f;                 // meters from startPosition
    float totalDistance = 500.0f;                 // meters: the current target
    float nextDistanceIncrease = 100.0f;          // meters added to the target at each completion
    bool isTracking = false;
    engine::Ref<engine::GameObject> uiGroup;       // shown while counting
    engine::Ref<engine::GameObject> popupMessage;

    // Starts a count from the car's position (the old start position stays when there is no car).
    void StartDistanceCount();
    // Stops the count and hides the mission's UI and popup.
    void StopDistanceCount();

    static void Describe(engine::TypeTable<DistanceTracker>& table);
};
