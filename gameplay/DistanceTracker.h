#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

// The driving-distance mission: measures the straight-line distance of the driven car from where the count
// began; each time it reaches `totalDistance` a sound plays, the count starts again from the car and the target
// grows by `nextDistanceIncrease`. One in the scene; the car entry hands it the car and starts the count, the
// car exit stops it. The target is not saved: each scene load starts again at 500.
class DistanceTracker final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> carTransform;  // the car being measured
    engine::Vector3 startPosition;                // where the current count began
    float distanceCovered = 0.0f;                 // meters from startPosition
    float totalDistance = 500.0f;                 // meters: the current target
    float nextDistanceIncrease = 100.0f;          // meters added to the target at each completion
    bool isTracking = false;
    bool taskComplete = false;                // set only while a completion is handled
    engine::Ref<engine::GameObject> uiGroup;  // shown while counting
    engine::Ref<engine::Slider> progressBar;  // 0..1
    engine::Ref<engine::Text> distanceCoveredText;
    engine::Ref<engine::GameObject> popupMessage;
    engine::Ref<engine::Text> popupText;
    float popupDuration = 3.0f;  // seconds the start message stays
    engine::Ref<engine::AudioClip> taskCompleteSound;
    engine::Ref<engine::AudioSource> audioSource;

    void SetTargetCarTransform(engine::Ref<engine::Transform> car);
    // Starts a count from the car's position (the old start position stays when there is no car).
    void StartDistanceCount();
    // Stops the count and hides the mission's UI and popup.
    void StopDistanceCount();
    void ShowMissionStartMessage();
    void HidePopupMessage();

    static void Describe(engine::TypeTable<DistanceTracker>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void CompleteTask(engine::Vector3 carPosition);
};
