#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

class Bottle;
class LevelManager;

// The bottle-shooting mode: a level template with its bottles is placed at the range after a 2 s loading wait,
// and the level is won once as many bottles are destroyed as were placed. Levels follow each other in
// `levelPrefabs`; the next one to play is kept under "CurrentLevelIndex". One in the scene; the hub starts it.
class BottleShootingGameManager final : public engine::Behaviour {
public:
    static constexpr float kLoadingSeconds = 2.0f;
    static constexpr int kHeroTeleport = 3;  // the hub's teleport location of the range

    static inline engine::Ref<BottleShootingGameManager> Instance;

    engine::Ref<engine::Transform> specificPosition;  // not read by the mode
    std::vector<engine::Ref<engine::GameObject>> levelPrefabs;
    engine::Ref<engine::Transform> levelSpawnPoint;
    engine::Ref<engine::GameObject> currentLevel;
    engine::Ref<LevelManager> currentLevelManager;
    engine::Ref<engine::GameObject> instructionPanel;
    engine::Ref<engine::GameObject> bottleCounterUI;
    engine::Ref<engine::GameObject> successPanel;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::Slider> progressBarSlider;
    engine::Ref<engine::Text> instructionText;
    engine::Ref<engine::Text> totalBottlesText;  // not written by the mode
    engine::Ref<engine::Text> destroyedBottlesText;
    float instructionDisplayTime = 5.0f;  // seconds
    int totalBottles = 0;
    int destroyedBottles = 0;
    int currentLevelIndex = 0;
    engine::Ref<engine::GameObject> destroyBottleParticle;
    engine::Ref<engine::AudioClip> destroyBottleSound;
    std::vector<engine::Ref<engine::GameObject>> extraUIComponents;  // the hub's UI hidden while the mode runs

    void AcceptLevel();
    // Refused with an error line for an index outside `levelPrefabs`. A start while a level loads replaces it.
    void StartLevel(int levelIndex);
    void RestartBottleShooting();
    void NextLevelBottleShooting();
    void OnBottleDestroyed(engine::Ref<Bottle> bottle);
    void TriggerBottleDestructionEffects(engine::Vector3 position, engine::Quaternion rotation);
    void HideInstructionPanel();
    // Leave restores the hub's UI and puts the guns away; Exit does neither.
    void LeaveBottleShooting();
    void ExitBottleShooting();

    [[nodiscard]] static BottleShootingGameManager* GetInstance() { return Instance.Resolve(); }
    [[nodiscard]] bool IsLoading() const { return loadingRoutine_.IsRunning(); }

    static void Describe(engine::TypeTable<BottleShootingGameManager>& table);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine LoadLevelRoutine(int levelIndex);
    void RemoveCurrentLevel();
    void ShowCounter();
    void CompleteLevel();
    void StopLoading();
    void SetPanelsShown(bool shown);

    engine::RoutineHandle loadingRoutine_;
    bool levelCompleted_ = false;  // the placed level was won: further bottles count but win nothing
};
