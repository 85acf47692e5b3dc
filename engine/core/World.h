#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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

    // The live components of scene objects by class: one list per registered class, by class index + 1, and
    // list 0 for classes nobody registered. Each list is in the order the components were added, with null
    // holes until the end of the frame. `GetClassesPresent` names the lists that ever held one.
    [[nodiscard]] const std::vector<std::vector<Component*>>& GetComponentsByClass() const {
        return componentsByClass_;
    }
    [[nodiscard]] const std::vector<std::uint32_t>& GetClassesPresent() const { return classesPresent_; }

    // Templates: objects outside every scene, never awake, that Instantiate copies.
    GameObject& CreateTemplateObject(std::string name);
    void DestroyTemplate(GameObject& root);

    // Engine internals: called by GameObject, Behaviour and Transform.
    void OnComponentAttached(Component& component);
    void OnActiveInHierarchyChanged(GameObject& object, bool active);
    void OnBehaviourEnabledChanged(Behaviour& behaviour, bool enabled);
    // A behaviour is going without having been destroyed through the world (a template's component).
    void OnBehaviourGone(Behaviour& behaviour);

private:
    struct DetachedTag {};

    explicit World(DetachedTag);
    void AwakeAndEnable(Behaviour& behaviour);
    void MarkSubtreeActive(GameObject& object, std::vector<Ref<GameObject>>& activated);
    void EnableBehavioursOf(GameObject& object);
    void DeactivateSubtree(GameObject& object);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ForgetBehaviour(Behaviour& behaviour);
    void ListComponent(Component& component);
    void UnlistComponent(Component& component);
    void ListBehaviour(Behaviour& behaviour);
    void UnlistBehaviour(Behaviour& behaviour);
    void RefreshRunnable(Behaviour& behaviour);
    void RefreshRunnable(GameObject& object);
    template <typename Step>
    void RunStep(std::size_t list, Step step);
    void PushInvocation(std::unique_ptr<detail::Invocation> invocation);
    void CancelInvocation(detail::Invocation& invocation);
    void LinkRoutine(detail::RoutineEntry& entry, Behaviour& host);
    void UnlinkRoutine(detail::RoutineEntry& entry);
    void StopRoutineEntry(detail::RoutineEntry& entry);
    void ResumeEntry(detail::RoutineEntry& entry);
    void EraseFinishedRoutines();
    void CompactLists();
    [[nodiscard]] bool IsWaitOver(const detail::RoutineEntry& entry, WaitKind phase) const;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    // Behaviours by execution order; each group keeps creation order. Map nodes stay put while steps run.
    std::map<int, std::unique_ptr<detail::StepGroup>> stepGroups_;
    bool stepListsHaveHoles_ = false;
    std::vector<std::vector<Component*>> componentsByClass_;
    std::vector<std::uint32_t> classesPresent_;
    std::vector<std::uint32_t> classesWithHoles_;
    std::vector<std::uint8_t> classHasHoles_;
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Behaviour>> pendingAwake_;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<std::pair<ObjectHandle, double>> delayedDestroys_;
    std::vector<std::unique_ptr<detail::Invocation>> invocations_;  // a heap, earliest due (then first made) on top
    std::size_t cancelledInHeap_ = 0;
    std::uint64_t nextInvocationSequence_ = 1;
    std::vector<std::unique_ptr<detail::RoutineEntry>> routines_;
    std::unordered_map<std::uint64_t, detail::RoutineEntry*> routinesById_;
    std::vector<SceneInfo> scenes_;
    int activeScene_ = 0;
    int nextSceneHandle_ = 1;
    int loadingDepth_ = 0;
    std::uint64_t nextSequence_ = 1;
    std::uint64_t nextRoutineId_ = 1;
    World* previous_ = nullptr;  // the world that was current before this one, restored when it goes
};

// Finds a live component of type T on an active object (or any object, with includeInactive); the earliest added
// when there are several. Looks only at the classes present, and rules a registered class in or out by one object.
template <typename T>
[[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
    const World& world = World::Current();
    const auto& byClass = world.GetComponentsByClass();
    T* best = nullptr;
    std::uint64_t bestOrder = 0;
    for (std::uint32_t index : world.GetClassesPresent()) {
        bool registered = index != 0;
        for (Component* component : byClass[index]) {
            if (component == nullptr) {
                continue;
            }
            T* cast = ComponentCast<T>(component);
            if (cast == nullptr) {
                if (registered) {
                    break;
                }
                continue;
            }
            if (!includeInactive && !component->GetGameObject().IsActiveInHierarchy()) {
                continue;
            }
            if (best == nullptr || component->GetCreationOrder() < bestOrder) {
                best = cast;
                bestOrder = component->GetCreationOrder();
            }
            break;  // the first match of a list is its earliest
        }
    }
    return best;
}

// Every live component of type T on active objects (or all, with includeInactive), earliest added first.
template <typename T>
[[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    const World& world = World::Current();
    const auto& byClass = world.GetComponentsByClass();
    std::vector<std::pair<std::uint64_t, T*>> found;
    for (std::uint32_t index : world.GetClassesPresent()) {
        bool registered = index != 0;
        for (Component* component : byClass[index]) {
            if (component == nullptr) {
                continue;
            }
            T* cast = ComponentCast<T>(component);
            if (cast == nullptr) {
                if (registered) {
                    break;
                }
                continue;
            }
            if (includeInactive || component->GetGameObject().IsActiveInHierarchy()) {
                found.emplace_back(component->GetCreationOrder(), cast);
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> result;
    result.reserve(found.size());
    for (const auto& [order, component] : found) {
        result.push_back(component);
    }
    return result;
}

}  // namespace engine
