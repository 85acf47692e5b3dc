/*
 * Turns stored numbers into usable level indices, switches panels, and makes or destroys copies of
 * scene templates. Apart from the index in PlayerPrefs, no state is kept here between calls:
 * routine handles and target lists belong to the caller and are changed in place. References are
 * resolved on each call, and unset ones are skipped or end the step early.
 */
#include "gameplay/ModeSteps.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/PlayerPrefs.h"

using namespace engine;

namespace mode_steps {

int WrapLevelIndex(int index, int levelCount) {
    if (levelCount <= 0) {
        // An empty list would divide by zero below; the 0 returned here is still refused by
        // IsLevelIndexValid, as 0 >= 0.
        return 0;
    }
    const int wrapped = index % levelCount;
    // The remainder keeps the sign of the index: with 5 levels, 7 gives 2, while -1 gives -1 and
    // becomes 4.
    return wrapped < 0 ? wrapped + levelCount : wrapped;
}

int ReadLevelIndex(std::string_view key, int levelCount) {
    return WrapLevelIndex(PlayerPrefs::GetInt(key, 0), levelCount);
}

int StoreNextLevel(std::string_view key, int index, int levelCount) {
    // After the last level the first follows: index 4 of 5 stores 0.
    const int next = WrapLevelIndex(index + 1, levelCount);
    PlayerPrefs::SetInt(key, next);
    PlayerPrefs::Save();
    return next;
}

bool IsLevelIndexValid(int index, std::size_t levelCount) {
    if (index < 0 || static_cast<std::size_t>(index) >= levelCount) {
        Debug::LogError("Invalid level index.");
        return false;
    }
    return true;
}

void ShowLoading(const Ref<GameObject>& loadingPanel, std::initializer_list<Ref<GameObject>> otherPanels,
                 const std::vector<Ref<GameObject>>& extraUi) {
    SetShown(loadingPanel, true);
    for (const Ref<GameObject>& hidden : otherPanels) {
        SetShown(hidden, false);
    }
    // Hiding comes last, so a loading panel also listed here would end up hidden.
    for (const Ref<GameObject>& extra : extraUi) {
        SetShown(extra, false);
    }
}

void StopKeptRoutine(Behaviour& owner, RoutineHandle& routine) {
    if (routine.IsRunning()) {
        owner.StopRoutine(routine);
    }
    // Cleared even if the routine had already ended, so no stale handle stays with the owner.
    routine = {};
}

GameObject* PlaceLevel(const std::vector<Ref<GameObject>>& levels, int index, const Ref<Transform>& spawnPoint,
                       std::string_view mode) {
    // The index is used unchecked; callers must have passed IsLevelIndexValid first.
    const GameObject* original = levels[static_cast<std::size_t>(index)].Resolve();
    if (original == nullptr) {
        Debug::LogWarning("{}: level {} is unset", mode, index);
        return nullptr;
    }
    const Transform* spawn = spawnPoint.Resolve();
    GameObject& level =
        spawn != nullptr ? Instantiate(*original, spawn->GetPosition(), spawn->GetRotation()) : Instantiate(*original);
    level.SetActive(true);
    return &level;
}

void SpawnTimedEffect(const Ref<GameObject>& effect, Vector3 position, Quaternion rotation, float lifetime) {
    const GameObject* original = effect.Resolve();
    if (original == nullptr) {
        return;
    }
    GameObject& copy = Instantiate(*original, position, rotation);
    copy.SetActive(true);
    if (ParticleSystem* particles = copy.GetComponent<ParticleSystem>()) {
        particles->Play();
    }
    Object::Destroy(Ref<Object>(&copy), lifetime);
}

void PlaceTargets(const Ref<GameObject>& target, const std::vector<Ref<Transform>>& spawnPoints,
                  std::vector<Ref<GameObject>>& placed) {
    const GameObject* original = target.Resolve();
    if (original == nullptr) {
        return;
    }
    for (const Ref<Transform>& pointRef : spawnPoints) {
        const Transform* point = pointRef.Resolve();
        if (point == nullptr) {
            continue;
        }
        GameObject& copy = Instantiate(*original, point->GetPosition(), Quaternion::identity);
        copy.SetActive(true);
        // Appends without clearing, so a second call before RemoveTargets keeps both sets.
        placed.emplace_back(copy);
    }
}

void RemoveTargets(std::vector<Ref<GameObject>>& placed) {
    for (const Ref<GameObject>& target : placed) {
        // Targets destroyed earlier no longer resolve and are passed over.
        if (GameObject* object = target.Resolve()) {
            Object::Destroy(Ref<Object>(object));
        }
    }
    placed.clear();
}

}  // namespace mode_steps
