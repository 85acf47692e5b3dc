#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

// The fish-collecting mission of the crocodile and shark bodies: fish wait at fixed spawn points and are eaten on
// contact; once the mission is accepted each one counts toward the target stored under "TargetFishes", raised by
// `targetIncrement` at each completion. One in the scene; the hub holds it.
class FishModeController final : public engine::Behaviour {
public:
    static constexpr float kSuccessPanelDelay = 5.0f;  // seconds from the completion to the success panel

    engine::Ref<engine::GameObject> fishPrefab;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    float respawnDelay = 5.0f;  // seconds
    int initialTargetFishes = 5;
    int targetIncrement = 2;
    engine::Ref<engine::GameObject> uiGroup;
    engine::Ref<engine::GameObject> missionPanel;
    engine::Ref<engine::GameObject> successPanel;
    engine::Ref<engine::Text> fishCounterText;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::GameObject> coinParticle;
    engine::Ref<engine::GameObject> confettiParticle;
    engine::Ref<engine::AudioClip> fishSound;
    engine::Ref<engine::AudioClip> completeSound;
    engine::Ref<engine::AudioClip> confettiSound;
    engine::Ref<engine::AudioSource> _AudioSource;  // plays the mission's sounds as one-shots
    engine::Ref<engine::GameObject> popupMessage;
    engine::Ref<engine::Text> popupText;
    float popupDelay = 2.0f;     // seconds
    float popupDuration = 3.0f;  // seconds
    std::vector<engine::Ref<engine::GameObject>> spawnedFishes;
    int currentFishesCaught = 0;
    int targetFishes = 0;
    bool isFishModeActive = false;
    bool isMissionAccepted = false;

    // Ends an active mission; otherwise places the fish and accepts the mission.
    void SpawnCrocodileFishes();
    void AcceptMission();
    void EnterFishMode();
    void ExitFishMode();
    void LeaveMission();
    void DeclineMisson();  // spelling fixed by design
    // A fish eaten: it vanishes and comes back in every case, and counts only once the mission is accepted.
    void OnFishTriggered(engine::Ref<engine::GameObject> fish);
    void ShowSuccessPanel();

    static void Describe(engine::TypeTable<FishModeController>& table);

protected:
    void Start() override;

private:
    engine::Routine RespawnRoutine(engine::Ref<engine::GameObject> fish);
    void UpdateUi();
    void CompleteMission();
    void PlayOneShot(const engine::Ref<engine::AudioClip>& clip) const;
    void StopRespawns();

    std::vector<engine::RoutineHandle> respawns_;
    engine::RoutineHandle popupRoutine_;
};
