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
class Transform;
}  // namespace engine

// The boat shark hunt: while the hero drives the boat, shark targets wait at fixed spawn points; each one caught
// counts, vanishes and comes back after `respawnDelay`. Reaching the target shows the success panel and raises
// the target stored under "Target Shark" by `targetIncrement`. One in the scene; the hub holds it.
class BoatModeController final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> boatPrefab;  // the target template
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    float respawnDelay = 5.0f;  // seconds
    int initialTargetBoats = 5;
    int targetIncrement = 2;
    engine::Ref<engine::GameObject> uiGroup;
    engine::Ref<engine::Text> boatCounterText;
    engine::Ref<engine::Text> targetBoatsText;  // not written
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::GameObject> successPanel;
    engine::Ref<engine::GameObject> coinParticle;
    engine::Ref<engine::AudioClip> boatSound;
    engine::Ref<engine::AudioClip> completeSound;
    float soundVolume = 3.0f;
    std::vector<engine::Ref<engine::GameObject>> spawnedBoats;  // placed by EnterBoatMode
    int currentBoatsCaught = 0;
    int targetBoats = 0;
    bool isBoatModeActive = false;

    void EnterBoatMode();
    void ExitBoatMode();
    void SpawnBoatPortals();
    // One target caught, whether or not the hunt is on.
    void OnBoatTriggered(engine::Ref<engine::GameObject> boat);
    void SkipMission();
    void RestartMission();
    void ExitMission();
    void NextMission();
    void Skip();

    static void Describe(engine::TypeTable<BoatModeController>& table);

protected:
    void Start() override;

private:
    engine::Routine RespawnRoutine(engine::Ref<engine::GameObject> target);
    void UpdateUi();
    void CompleteMission();
    void PlaceTargets();
    void RemoveTargets();
    void StopRespawns();

    std::vector<engine::RoutineHandle> respawns_;
};
