#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
struct OperationInfo;

// One loaded scene: a handle, a name and a build index (-1 for scenes made in code).
struct SceneInfo {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
};

// Owns every game object and runs their lifecycle steps. The engine owns the world; game code reaches it
// through the static helpers (GameObject::Find, Object::Destroy, ...).
class World final {
public:
    static constexpr int kDontDestroyOnLoadScene = 0;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running engine. Check-fails when none runs and returns a fallback world that is never
    // current and that nothing steps, so a caller that broke the contract still has something to talk to.
    [[nodiscard]] static World& Current();
    [[nodiscard]] static World* TryCurrent();
    // A world that never becomes current: the fallback above, and the world of the engine's own fallback.
    [[nodiscard]] static std::unique_ptr<World> CreateDetached();

    GameObject& CreateGameObject(std::string name, bool active);

    // Scenes.
    int CreateScene(std::string name, int buildIndex);
    void SetActiveScene(int handle);
    [[nodiscard]] const SceneInfo& GetActiveScene() const;
    [[nodiscard]] const SceneInfo* FindScene(int handle) const;
    [[nodiscard]] const std::vector<SceneInfo>& GetScenes() const { return scenes_; }
    // Destroys every root of the scene at once and forgets the scene.
    void UnloadScene(int handle);
    void MoveToScene(GameObject& root, int handle);

    // While loading, creation steps wait; EndLoading runs them in execution order.
    void BeginLoading();
    void EndLoading();
    [[nodiscard]] bool IsLoading() const { return loadingDepth_ > 0; }

    // Destruction.
    void Destroy(Object& object, float delay);
    void DestroyImmediate(Object& object);
    void DontDestroyOnLoad(Object& object);

    // Frame phases, called by the engine in frame order.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunInvocations();
    void RunLateUpdate();
    void RunGUI();
    void ResumeRoutines(WaitKind phase);
    void ProcessDestroyQueue();
    void SendApplicationPause(bool paused);

    // Invocation by name.
    void Invoke(Behaviour& owner, std::string_view operation, float delay, float repeat);
    void CancelInvoke(const Behaviour& owner, std::string_view operation);
    void CancelAllInvokes(const Behaviour& owner);
    [[nodiscard]] bool IsInvoking(const Behaviour& owner, std::string_view operation) const;

    // Routines.
    RoutineHandle StartRoutine(Behaviour& host, Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesNamed(const Behaviour& host, std::string_view name);
    void StopAllRoutines(const Behaviour& host);
    [[nodiscard]] bool IsRoutineRunning(RoutineHandle handle) const;
    [[nodiscard]] std::size_t GetRunningRoutineCount() const;

    // Objects, roots first order of creation. Templates are not listed.
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& GetObjects() const { return objects_; }
    [[nodiscard]] std::size_t GetObjectCount() const { return objects_.size(); }
    void ForEachBehaviour(const std::function<void(Behaviour&)>& visit) const;

    // Templates: objects outside every scene, never awake, that Instantiate copies.
    GameObject& CreateTemplateObject(std::string name);
    void DestroyTemplate(GameObject& root);

    // Engine internals: called by GameObject, Behaviour and Transform.
    void OnComponentAttached(Component& component);
    void OnActiveInHierarchyChanged(GameObject& object, bool active);
    void OnBehaviourEnabledChanged(Behaviour& behaviour, bool enabled);

private:
    struct Invocation;
    struct RoutineEntry;
    struct DetachedTag {};

    explicit World(DetachedTag);
    void AwakeAndEnable(Behaviour& behaviour);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ForgetBehaviour(Behaviour& behaviour);
    void StopRoutineEntry(RoutineEntry& entry);
    void ResumeEntry(std::size_t index);
    void CompactLists();
    [[nodiscard]] bool IsWaitOver(const RoutineEntry& entry, WaitKind phase) const;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::vector<Behaviour*> behaviours_;  // sorted by execution order, then creation; null holes until compacted
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Behaviour>> pendingAwake_;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<std::pair<ObjectHandle, double>> delayedDestroys_;
    std::vector<std::unique_ptr<Invocation>> invocations_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<SceneInfo> scenes_;
    int activeScene_ = 0;
    int nextSceneHandle_ = 1;
    int loadingDepth_ = 0;
    std::uint64_t nextSequence_ = 1;
    std::uint64_t nextRoutineId_ = 1;
    bool behavioursDirty_ = false;
    World* previous_ = nullptr;  // the world that was current before this one, restored when it goes
};

// Finds the first live component of type T on an active object (or any object, with includeInactive).
template <typename T>
[[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& object : World::Current().GetObjects()) {
        if (!includeInactive && !object->IsActiveInHierarchy()) {
            continue;
        }
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
[[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (const auto& object : World::Current().GetObjects()) {
        if (!includeInactive && !object->IsActiveInHierarchy()) {
            continue;
        }
        for (T* component : object->GetComponents<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

}  // namespace engine
