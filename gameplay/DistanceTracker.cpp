/*
 * Measures the car's distance from startPosition on each frame and shows it as a bar and a text.
 * SetTargetCarTransform has to come before StartDistanceCount, which takes the start point from
 * the car and sets isTracking, the switch that lets Update work. When the distance reaches
 * totalDistance, CompleteTask moves the start point and raises the target, so the next frame
 * already measures a new count.
 */
#include "gameplay/DistanceTracker.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CsFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/ModeSteps.h"

#include <algorithm>

using namespace engine;
using mode_steps::SetShown;

void DistanceTracker::Start() {
    SetShown(popupMessage, false);
}

void DistanceTracker::Update() {
    const Transform* car = carTransform.Resolve();
    if (!isTracking || car == nullptr) {
        return;
    }
    const Vector3 carPosition = car->GetPosition();
    // Not a sum of the path driven: a car that was 300 m out and returns to 100 m from the start
    // reads 100 again.
    distanceCovered = Vector3::Distance(startPosition, carPosition);
    // The check on totalDistance prevents a division by zero, and the minimum caps the bar at 1,
    // as with 510 m of 500.
    if (Slider* bar = progressBar.Resolve(); bar != nullptr && totalDistance > 0.0f) {
        bar->SetValue(std::min(distanceCovered, totalDistance) / totalDistance);
    }
    if (Text* text = distanceCoveredText.Resolve()) {
        text->SetText(CsFormat(" {0:F1} / {1} KM m", distanceCovered, totalDistance));
    }
    if (!taskComplete && distanceCovered >= totalDistance) {
        CompleteTask(carPosition);
    }
}

void DistanceTracker::SetTargetCarTransform(Ref<Transform> car) {
    carTransform = car;
}

// totalDistance is left alone, so a count stopped at 300 of 600 m begins again at 0 of 600.
void DistanceTracker::StartDistanceCount() {
    isTracking = true;
    if (Transform* car = carTransform.Resolve()) {
        startPosition = car->GetPosition();
    }
    SetShown(uiGroup, true);
}

void DistanceTracker::StopDistanceCount() {
    isTracking = false;
    SetShown(uiGroup, false);
    SetShown(popupMessage, false);
}

void DistanceTracker::ShowMissionStartMessage() {
    Text* text = popupText.Resolve();
    if (!popupMessage.IsValid() || text == nullptr) {
        return;
    }
    text->SetText(CsFormat("Mission Start: Cover {0} meters!", totalDistance));
    SetShown(popupMessage, true);
    Invoke("HidePopupMessage", popupDuration);
}

// ShowMissionStartMessage passes this name to Invoke as a string, so the two must stay the same.
void DistanceTracker::HidePopupMessage() {
    SetShown(popupMessage, false);
}

// The popup is not switched on here: "Task Complete!" is seen only while it happens to show.
void DistanceTracker::CompleteTask(Vector3 carPosition) {
    taskComplete = true;
    if (Text* text = popupText.Resolve(); text != nullptr && popupMessage.IsValid()) {
        text->SetText("Task Complete!");
    }
    if (AudioSource* source = audioSource.Resolve(); source != nullptr && taskCompleteSound.IsValid()) {
        source->PlayOneShot(taskCompleteSound);
    }
    // Metres beyond the target are not carried over: reaching 503 of 500 starts the next count at
    // 0 of 600. Using the position Update measured with keeps the end of one count and the start
    // of the next at the same point.
    startPosition = carPosition;
    taskComplete = false;
    totalDistance += nextDistanceIncrease;
}

void DistanceTracker::Describe(TypeTable<DistanceTracker>& table) {
    table.Field("carTransform", &DistanceTracker::carTransform);
    table.Field("startPosition", &DistanceTracker::startPosition);
    table.Field("distanceCovered", &DistanceTracker::distanceCovered);
    table.Field("totalDistance", &DistanceTracker::totalDistance);
    table.Field("nextDistanceIncrease", &DistanceTracker::nextDistanceIncrease);
    table.Field("isTracking", &DistanceTracker::isTracking);
    table.Field("taskComplete", &DistanceTracker::taskComplete);
    table.Field("uiGroup", &DistanceTracker::uiGroup);
    table.Field("progressBar", &DistanceTracker::progressBar);
    table.Field("distanceCoveredText", &DistanceTracker::distanceCoveredText);
    table.Field("popupMessage", &DistanceTracker::popupMessage);
    table.Field("popupText", &DistanceTracker::popupText);
    table.Field("popupDuration", &DistanceTracker::popupDuration);
    table.Field("taskCompleteSound", &DistanceTracker::taskCompleteSound);
    table.Field("audioSource", &DistanceTracker::audioSource);
    table.Operation("SetTargetCarTransform", &DistanceTracker::SetTargetCarTransform);
    table.Operation("StartDistanceCount", &DistanceTracker::StartDistanceCount);
    table.Operation("StopDistanceCount", &DistanceTracker::StopDistanceCount);
    table.Operation("ShowMissionStartMessage", &DistanceTracker::ShowMissionStartMessage);
    table.Operation("HidePopupMessage", &DistanceTracker::HidePopupMessage);
}
