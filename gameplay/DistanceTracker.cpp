#include "gameplay/DistanceTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

void DistanceTracker::StartDistanceCount() {
    isTracking = true;
    if (Transform* car = carTransform.Resolve()) {
        startPosition = car->GetPosition();
    }
    if (GameObject* group = uiGroup.Resolve()) {
        group->SetActive(true);
    }
}

void DistanceTracker::StopDistanceCount() {
    isTracking = false;
    if (GameObject* group = uiGroup.Resolve()) {
        group->SetActive(false);
    }
    if (GameObject* popup = popupMessage.Resolve()) {
        popup->SetActive(false);
    }
}

void DistanceTracker::Describe(TypeTable<DistanceTracker>& table) {
    table.Field("carTransform", &DistanceTracker::carTransform);
    table.Field("startPosition", &DistanceTracker::startPosition);
    table.Field("distanceCovered", &DistanceTracker::distanceCovered);
    table.Field("totalDistance", &DistanceTracker::totalDistance);
    table.Field("nextDistanceIncrease", &DistanceTracker::nextDistanceIncrease);
    table.Field("isTracking", &DistanceTracker::isTracking);
    table.Field("uiGroup", &DistanceTracker::uiGroup);
    table.Field("popupMessage", &DistanceTracker::popupMessage);
    table.Operation("StartDistanceCount", &DistanceTracker::StartDistanceCount);
    table.Operation("StopDistanceCount", &DistanceTracker::StopDistanceCount);
}
