#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Slider;
class Text;
}  // namespace engine

// The vehicle-destruction mission flown from the helicopter or a driven car: every traffic vehicle destroyed
// counts toward the target stored under "TargetVehicles", raised by `targetIncrement` at each completion. One in
// the scene; the hub holds it.
class HelicopterModeController final : public engine::Behaviour {
public:
    static constexpr float kEffectHeight = 4.0f;    // meters above the destroyed vehicle
    static constexpr float kEffectLifetime = 2.0f;  // seconds

    int initialTargetVehicles = 10;
    int targetIncrement = 5;
    engine::Ref<engine::GameObject> uiGroup;
    engine::Ref<engine::Text> destroyedCounterText;
    engine::Ref<engine::Text> targetVehiclesText;  // not written
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::GameObject> successPanel;
    engine::Ref<engine::GameObject> popupMessage;
    engine::Ref<engine::Text> popupText;
    float popupDelay = 2.0f;                                         // seconds
    float popupDuration = 3.0f;                                      // seconds
    std::vector<engine::Ref<engine::GameObject>> destructionEffect;  // effect templates, one drawn per vehicle
    engine::Ref<engine::AudioClip> destructionSound;
    engine::Ref<engine::AudioClip> completeSound;
    float soundVolume = 1.0f;
    int currentVehiclesDestroyed = 0;
    int targetVehicles = 0;
    bool isHelicopterModeActive = false;
    bool isMissionStarted = false;  // set on entry, cleared when the start popup ends

    void EnterHelicopterMode();
    void ExitHelicopterMode();
    void SpawnHeliCopterMode();
    // One vehicle destroyed during the mission.
    void OnVehicleDestroyed(engine::Ref<engine::GameObject> vehicle);
    // A drawn destruction effect 4 m above the vehicle for 2 s; a warning when there is no vehicle or effect.
    void DestroyParticle(engine::Ref<engine::GameObject> vehicle);
    void SkipMission();
    void RestartMission();
    void ExitMission();
    void NextMission();

    static void Describe(engine::TypeTable<HelicopterModeController>& table);

protected:
    void Start() override;

private:
    engine::Routine StartPopupRoutine();
    void UpdateUi();
    void CompleteMission();
};
