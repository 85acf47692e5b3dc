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

class Duck;
class DuckLevelManager;

// The duck-shooting mode, built like the bottle mode: a level of moving ducks is placed after a 2 s loading wait
// and is won at the level's kill target from `totalDucksToKillPerLevel`; the success panel follows 5 s after the
// confetti. The next level to play is kept under "CurrentLevelIndexDuck". One in the scene; the hub starts it.
class DuckShootingGameManager final : public engine::Behaviour {
public:
    static constexpr float kLoadingSeconds = 2.0f;
    static constexpr float kSuccessPanelDelay = 5.0f;  // seconds from the last kill to the success panel
    static constexpr int kHeroTeleport = 5;            // the hub's teleport location of the duck range

    static inline engine::Ref<DuckShootingGameManager> Instance;

    std::vector<engine::Ref<engine::GameObject>> levelPrefabs;
    engine::Ref<engine::Transform> levelSpawnPoint;
    engine::Ref<engine::GameObject> currentLevel;
    engine::Ref<DuckLevelManager> currentLevelManager;
    engine::Ref<engine::GameObject> instructionPanel;
    engine::Ref<engine::GameObject> duckCounterUI;
    engine::Ref<engine::GameObject> successPanel;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::Slider> progressBarSlider;
    engine::Ref<engine::Text> instructionText;
    engine::Ref<engine::Text> totalDucksText;
    engine::Ref<engine::Text> destroyedDucksText;
    float instructionDisplayTime = 5.0f;  // seconds
    int totalDucks = 0;                   // the kill target of the placed level
    int destroyedDucks = 0;
    int currentLevelIndex = 0;
    engine::Ref<engine::GameObject> destroyDuckParticle;
    engine::Ref<engine::AudioClip> destroyDuckSound;
    std::vector<engine::Ref<engine::GameObject>> extraUIComponents;
    std::vector<int> totalDucksToKillPerLevel;        // same index as levelPrefabs
    engine::Ref<engine::GameObject> LevelExitButton;  // not used by the mode
    engine::Ref<engine::Transform> specificPosition;  // anchor of the success confetti
    engine::Ref<engine::GameObject> confettiParticles;
    engine::Ref<engine::AudioClip> successSound;

    void AcceptLevel();
    void RestartDuckShooting();
    // The placed level again, without the teleport.
    void NextLevelDuckShooting();
    void StartLevel(int levelIndex);
    void OnDuckDestroyed(engine::Ref<Duck> duck);
    void TriggerDuckDestructionEffects(engine::Vector3 position, engine::Quaternion rotation);
    void HideInstructionPanel();
    void ShowSuccessPanel();
    void LeaveDuckShooting();
    void ExitDuckShooting();

    // The kill target of a level; 0 when the table has no entry for it.
    [[nodiscard]] int GetKillTarget(int levelIndex) const;

    static void Describe(engine::TypeTable<DuckShootingGameManager>& table);

protected:
    void Awake() override;
    void Start() override;

private:
    void BeginLevel(int levelIndex, bool teleport);
    engine::Routine LoadLevelRoutine(int levelIndex);
    void RemoveCurrentLevel();
    void ShowCounter();
    void CompleteLevel();
    void StopLoading();
    void AdvanceLevel();
    void EndMode();

    engine::RoutineHandle loadingRoutine_;
    bool levelCompleted_ = false;  // the placed level was won: further kills count but win nothing
};
