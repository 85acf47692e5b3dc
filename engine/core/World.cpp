/*
 * Owns the game objects, scenes and templates, and drives the life cycle of behaviours. Attaching
 * a component lists it by class and, on an active object, leads to AwakeAndEnable, which runs
 * Awake and OnEnable and queues the start; during loading this waits for the outermost EndLoading.
 * Destroy only queues a handle, and ProcessDestroyQueue later resolves and destroys it. Destroyed
 * components leave null entries in the lists until CompactLists closes them. Script callbacks can
 * change or destroy objects, so the code here sets its flags before calling them and checks its
 * references afterwards.
 */
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/detail/WorldEntries.h"

#include <algorithm>

namespace engine {
namespace {
// Worlds that become current form a stack through previous_, so nested ones are expected to end in
// reverse order of creation.
World* gCurrentWorld = nullptr;

// Hints before destroying a game object, a few objects ahead: first the object, then its component list, then
// its components (each step reads only what the step before fetched).
enum class PrefetchStage { Object, ComponentList, Components };

void PrefetchForDestroy(const Object* object, PrefetchStage stage) {
    if (stage == PrefetchStage::Object) {
        detail::PrefetchForRead(object);
        return;
    }
    // The cast reads the object itself, which is why the Object stage must have fetched it
    // earlier. A null object, or a component queued on its own, ends here.
    const auto* gameObject = dynamic_cast<const GameObject*>(object);
    if (gameObject == nullptr) {
        return;
    }
    const auto& components = gameObject->GetAllComponents();
    if (stage == PrefetchStage::ComponentList) {
        detail::PrefetchForRead(components.data());
        return;
    }
    for (const auto& component : components) {
        detail::PrefetchForRead(component.get());
    }
}
}  // namespace

// The delegated constructor finishes first, so the world already has its scenes when it becomes
// current.
World::World() : World(DetachedTag{}) {
    previous_ = gCurrentWorld;
    gCurrentWorld = this;
}

World::World(DetachedTag) {
    // This entry goes in first and UnloadScene refuses to remove it, so GetActiveScene can fall
    // back to the front of the list.
    scenes_.push_back(SceneInfo{kDontDestroyOnLoadScene, "DontDestroyOnLoad", -1});
    activeScene_ = CreateScene("Untitled", -1);
}

// A detached world never sets gCurrentWorld, so creating or destroying it leaves the current world
// in place.
std::unique_ptr<World> World::CreateDetached() {
    return std::unique_ptr<World>(new World(DetachedTag{}));
}

World::~World() {
    // Scripts see OnDisable and OnDestroy as the world goes, like a last unload.
    while (!objects_.empty()) {
        // Climbing to the root lets a whole tree go in one call. The loop tests objects_ afresh
        // each time, so objects that scripts create in OnDestroy are destroyed as well.
        GameObject* root = objects_.back().get();
        while (root->GetTransform().GetParent() != nullptr) {
            root = &root->GetTransform().GetParent()->GetGameObject();
        }
        DestroyObjectNow(*root);
    }
    // Frames of unfinished coroutines are destroyed explicitly before the entries holding their
    // handles go.
    for (auto& entry : routines_) {
        if (entry->coroutine) {
            entry->coroutine.destroy();
        }
    }
    routines_.clear();
    routinesById_.clear();
    templates_.clear();
    if (gCurrentWorld == this) {
        gCurrentWorld = previous_;
    }
}

// A failed check still yields a usable world, so callers need no null test; TryCurrent returns
// null instead.
World& World::Current() {
    if (!Check(gCurrentWorld != nullptr, "World.Current: no engine is running")) {
        // Never destroyed: at exit the object table it would tidy may already be gone.
        static World* fallback = CreateDetached().release();
        return *fallback;
    }
    return *gCurrentWorld;
}

World* World::TryCurrent() {
    return gCurrentWorld;
}

GameObject& World::CreateGameObject(std::string name, bool active) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& ref = *object;
    ref.activeSelf_ = active;
    ref.sceneHandle_ = activeScene_;
    // Must match the slot the object is about to take, since DestroyObjectNow finds the object
    // through it.
    ref.worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    ref.transform_ =
        &static_cast<Transform&>(ref.Attach(std::unique_ptr<Component>(new Transform()), typeid(Transform)));
    // Runs after transform_ is set because MarkSubtreeActive walks the children through it.
    if (active) {
        OnActiveInHierarchyChanged(ref, true);
    }
    return ref;
}

GameObject& World::CreateTemplateObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& ref = *object;
    // Set before the Transform is attached: OnComponentAttached reads this flag to keep template
    // components out of the class lists and away from Awake.
    ref.isTemplate_ = true;
    ref.sceneHandle_ = -1;
    templates_.push_back(std::move(object));
    ref.transform_ =
        &static_cast<Transform&>(ref.Attach(std::unique_ptr<Component>(new Transform()), typeid(Transform)));
    return ref;
}

void World::DestroyTemplate(GameObject& root) {
    // A copy, because each child removes itself from this object's child list during the
    // recursion.
    std::vector<Transform*> children = root.GetTransform().GetChildren();
    for (Transform* child : children) {
        DestroyTemplate(child->GetGameObject());
    }
    if (Transform* parent = root.GetTransform().GetParent()) {
        parent->RemoveChild(&root.GetTransform());
    }
    // Frees root, so it has to be the last step.
    std::erase_if(templates_, [&root](const auto& t) { return t.get() == &root; });
}

int World::CreateScene(std::string name, int buildIndex) {
    int handle = nextSceneHandle_++;
    scenes_.push_back(SceneInfo{handle, std::move(name), buildIndex});
    return handle;
}

void World::SetActiveScene(int handle) {
    // New objects take the active scene's handle. If the DontDestroyOnLoad scene could be active,
    // they would all outlive scene unloads.
    if (FindScene(handle) == nullptr || handle == kDontDestroyOnLoadScene) {
        Debug::LogError("World.SetActiveScene: no loaded scene has handle {}", handle);
        return;
    }
    activeScene_ = handle;
}

const SceneInfo& World::GetActiveScene() const {
    const SceneInfo* scene = FindScene(activeScene_);
    return scene != nullptr ? *scene : scenes_.front();
}

const SceneInfo* World::FindScene(int handle) const {
    for (const SceneInfo& scene : scenes_) {
        if (scene.handle == handle) {
            return &scene;
        }
    }
    return nullptr;
}

void World::UnloadScene(int handle) {
    if (handle == kDontDestroyOnLoadScene) {
        return;
    }
    // Handles rather than pointers, because OnDestroy of one root may destroy another; that handle
    // then resolves to null and is skipped. Children go with their root, whatever scene handle
    // they hold themselves.
    std::vector<ObjectHandle> roots;
    for (const auto& object : objects_) {
        if (object->GetTransform().GetParent() == nullptr && object->sceneHandle_ == handle) {
            roots.push_back(object->GetHandle());
        }
    }
    for (ObjectHandle root : roots) {
        if (auto* object = static_cast<GameObject*>(ObjectTable::Resolve(root))) {
            DestroyObjectNow(*object);
        }
    }
    // The entry goes after its objects, so FindScene still finds the scene while their OnDestroy
    // runs.
    std::erase_if(scenes_, [handle](const SceneInfo& scene) { return scene.handle == handle; });
    if (activeScene_ == handle) {
        // One entry left means only the DontDestroyOnLoad scene, so an empty scene is created to
        // receive new objects. Otherwise the last scene in the list becomes active.
        activeScene_ = scenes_.size() > 1 ? scenes_.back().handle : CreateScene("Untitled", -1);
    }
}

void World::MoveToScene(GameObject& root, int handle) {
    if (root.GetTransform().GetParent() != nullptr) {
        Debug::LogWarning("World.MoveToScene: '{}' is not a root object", root.GetName());
        return;
    }
    // Only the root's handle changes; that is enough for UnloadScene, which looks at roots alone.
    root.sceneHandle_ = handle;
}

void World::BeginLoading() {
    ++loadingDepth_;
}

void World::EndLoading() {
    // Loads nest: after two BeginLoading calls the first EndLoading goes from 2 to 1 and returns,
    // and the second reaches 0 and wakes everything. A call without a matching begin does nothing.
    if (loadingDepth_ == 0 || --loadingDepth_ > 0) {
        return;
    }
    // Taken out of the member first, because an Awake below may start another load that fills
    // pendingAwake_ again.
    std::vector<Ref<Behaviour>> pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    // Stable, so behaviours with equal order wake in the order they were queued: orders 0, -10, 0
    // run the -10 first, then the two zeros as they came. References that no longer resolve sort
    // as 0 and are skipped below.
    std::stable_sort(pending.begin(), pending.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
        const Behaviour* x = a.Resolve();
        const Behaviour* y = b.Resolve();
        int ox = x != nullptr ? x->executionOrder_ : 0;
        int oy = y != nullptr ? y->executionOrder_ : 0;
        return ox < oy;
    });
    for (const Ref<Behaviour>& ref : pending) {
        Behaviour* behaviour = ref.Resolve();
        // An earlier Awake may have destroyed or hidden this one. A hidden behaviour is not lost:
        // activating its object later reaches it through EnableBehavioursOf.
        if (behaviour != nullptr && behaviour->GetGameObject().IsActiveInHierarchy()) {
            AwakeAndEnable(*behaviour);
        }
    }
}

void World::ListComponent(Component& component) {
    // Slot 0 collects components without type info; class n is kept at n + 1. UnlistComponent must
    // compute the same index.
    std::uint32_t index = component.GetTypeInfo() != nullptr ? component.GetTypeInfo()->classIndex + 1 : 0;
    if (index >= componentsByClass_.size()) {
        componentsByClass_.resize(index + 1);
    }
    std::vector<Component*>& list = componentsByClass_[index];
    // The search runs only for an empty list, and is needed because a list can empty and fill
    // again while its class is already recorded.
    if (list.empty() && std::find(classesPresent_.begin(), classesPresent_.end(), index) == classesPresent_.end()) {
        classesPresent_.push_back(index);
    }
    component.classSlot_ = static_cast<std::uint32_t>(list.size());
    component.listed_ = true;
    list.push_back(&component);
}

void World::UnlistComponent(Component& component) {
    if (!component.listed_) {
        return;
    }
    std::uint32_t index = component.GetTypeInfo() != nullptr ? component.GetTypeInfo()->classIndex + 1 : 0;
    // Nulled rather than erased, so the classSlot_ of every later component stays right until
    // CompactLists renumbers them.
    componentsByClass_[index][component.classSlot_] = nullptr;
    component.listed_ = false;
    if (index >= classHasHoles_.size()) {
        classHasHoles_.resize(componentsByClass_.size(), 0);
    }
    // The flag keeps a class from entering classesWithHoles_ twice, however many of its components
    // go.
    if (classHasHoles_[index] == 0) {
        classHasHoles_[index] = 1;
        classesWithHoles_.push_back(index);
    }
}

void World::OnComponentAttached(Component& component) {
    component.creationOrder_ = nextSequence_;
    if (!component.GetGameObject().IsTemplate()) {
        ListComponent(component);
    }
    if (!component.IsBehaviour()) {
        // Plain components use up a number too, so creationOrder_ is one sequence across all
        // kinds. A behaviour's sequence_ equals its creationOrder_.
        ++nextSequence_;
        return;
    }
    auto& behaviour = static_cast<Behaviour&>(component);
    behaviour.sequence_ = nextSequence_++;
    behaviour.executionOrder_ = component.GetTypeInfo() != nullptr ? component.GetTypeInfo()->executionOrder : 0;
    if (component.GetGameObject().IsTemplate()) {
        return;
    }
    // Listed before Awake can run, so a behaviour destroyed during its own Awake has an entry to
    // remove.
    ListBehaviour(behaviour);
    if (component.GetGameObject().IsActiveInHierarchy()) {
        AwakeAndEnable(behaviour);
    }
}

void World::AwakeAndEnable(Behaviour& behaviour) {
    // Also catches behaviours enabled or activated during loading, since those paths end here as
    // well.
    if (loadingDepth_ > 0) {
        pendingAwake_.emplace_back(&behaviour);
        return;
    }
    Ref<Behaviour> ref(&behaviour);
    if (!behaviour.awoken_) {
        // Set before the call, so an Awake that causes this method to run again for the same
        // behaviour is not repeated.
        behaviour.awoken_ = true;
        behaviour.Awake();
        if (!ref || !behaviour.GetGameObject().IsActiveInHierarchy()) {
            return;
        }
    }
    // enabled_ is read after Awake, so a behaviour that disables itself there gets no OnEnable and
    // no place in the start queue.
    if (behaviour.enabled_ && !behaviour.enableCalled_) {
        behaviour.enableCalled_ = true;
        behaviour.OnEnable();
    }
    // ref is tested first: OnEnable may have destroyed the behaviour, and then its fields must not
    // be read.
    if (ref && !behaviour.started_ && behaviour.enabled_) {
        startQueue_.push_back(ref);
    }
}

void World::OnActiveInHierarchyChanged(GameObject& object, bool active) {
    if (object.isTemplate_) {
        return;
    }
    if (!active) {
        DeactivateSubtree(object);
        return;
    }
    // The whole subtree counts as active before the first OnEnable runs, so a behaviour being enabled finds its
    // active children (GetComponentInChildren, IsActiveInHierarchy). Then each object is enabled, parents first.
    std::vector<Ref<GameObject>> activated;
    MarkSubtreeActive(object, activated);
    for (const Ref<GameObject>& ref : activated) {
        GameObject* shown = ref.Resolve();
        if (shown != nullptr && shown->activeInHierarchy_) {
            EnableBehavioursOf(*shown);
        }
    }
}

void World::MarkSubtreeActive(GameObject& object, std::vector<Ref<GameObject>>& activated) {
    object.activeInHierarchy_ = true;
    RefreshRunnable(object);
    activated.emplace_back(&object);
    for (Transform* child : object.GetTransform().GetChildren()) {
        GameObject& childObject = child->GetGameObject();
        // A child that is switched off itself ends the descent, so its whole branch stays inactive
        // even if objects below it are switched on.
        if (childObject.activeSelf_ && !childObject.activeInHierarchy_ && !childObject.isTemplate_) {
            MarkSubtreeActive(childObject, activated);
        }
    }
}

void World::EnableBehavioursOf(GameObject& object) {
    Ref<GameObject> ref(&object);
    // Components may add or remove components from these callbacks; walk a snapshot.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& component : object.components_) {
        if (component->IsBehaviour()) {
            behaviours.emplace_back(static_cast<Behaviour*>(component.get()));
        }
    }
    for (const Ref<Behaviour>& b : behaviours) {
        Behaviour* behaviour = b.Resolve();
        // ref comes before object in the test because a callback may have destroyed the object. If
        // a callback hides it, the remaining behaviours are skipped.
        if (behaviour == nullptr || !ref || !object.activeInHierarchy_) {
            continue;
        }
        AwakeAndEnable(*behaviour);
    }
}

void World::DeactivateSubtree(GameObject& object) {
    // Cleared before any OnDisable, so scripts already see the object as inactive and a behaviour
    // attached meanwhile is not woken.
    object.activeInHierarchy_ = false;
    RefreshRunnable(object);
    Ref<GameObject> ref(&object);
    // Components may add or remove components from these callbacks; walk a snapshot.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& component : object.components_) {
        if (component->IsBehaviour()) {
            behaviours.emplace_back(static_cast<Behaviour*>(component.get()));
        }
    }
    for (const Ref<Behaviour>& b : behaviours) {
        Behaviour* behaviour = b.Resolve();
        // An object that is active again was reactivated by a callback, so its remaining
        // behaviours are left alone.
        if (behaviour == nullptr || !ref || object.activeInHierarchy_) {
            continue;
        }
        // Pairs the callbacks: OnDisable runs only after an OnEnable, and clearing the flag first
        // prevents a second call.
        if (behaviour->enableCalled_) {
            behaviour->enableCalled_ = false;
            behaviour->OnDisable();
        }
        // Applies to disabled behaviours too. Disabling just the behaviour, in
        // OnBehaviourEnabledChanged, does not stop its routines here.
        StopAllRoutines(*behaviour);
    }
    if (!ref) {
        return;
    }
    std::vector<Transform*> children = object.GetTransform().GetChildren();
    for (Transform* child : children) {
        GameObject& childObject = child->GetGameObject();
        if (childObject.activeInHierarchy_ && !childObject.isTemplate_) {
            DeactivateSubtree(childObject);
        }
    }
}

void World::OnBehaviourEnabledChanged(Behaviour& behaviour, bool enabled) {
    RefreshRunnable(behaviour);
    if (!behaviour.GetGameObject().IsActiveInHierarchy() || behaviour.GetGameObject().IsTemplate()) {
        return;
    }
    if (enabled) {
        AwakeAndEnable(behaviour);
        return;
    }
    if (behaviour.enableCalled_) {
        behaviour.enableCalled_ = false;
        behaviour.OnDisable();
    }
}

void World::Destroy(Object& object, float delay) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object); gameObject != nullptr && gameObject->IsTemplate()) {
        Debug::LogError("Destroy: '{}' is a template; templates are not destroyed from game code", object.GetName());
        return;
    }
    if (delay > 0.0f) {
        // Stored as an absolute time: a delay of 2.5 requested at 10 falls due at 12.5. The handle
        // allows the object to go earlier by another path.
        delayedDestroys_.emplace_back(object.GetHandle(), Time::timeAsDouble() + delay);
        return;
    }
    destroyQueue_.push_back(object.GetHandle());
}

void World::DestroyImmediate(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*component);
    }
}

// Accepts a game object or one of its components; other kinds of object are ignored.
void World::DontDestroyOnLoad(Object& object) {
    GameObject* gameObject = dynamic_cast<GameObject*>(&object);
    if (gameObject == nullptr) {
        if (auto* component = dynamic_cast<Component*>(&object)) {
            gameObject = &component->GetGameObject();
        }
    }
    if (gameObject == nullptr) {
        return;
    }
    if (gameObject->GetTransform().GetParent() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects; '{}' has a parent", gameObject->GetName());
        return;
    }
    gameObject->sceneHandle_ = kDontDestroyOnLoadScene;
}

void World::ProcessDestroyQueue() {
    double now = Time::timeAsDouble();
    std::erase_if(delayedDestroys_, [this, now](const std::pair<ObjectHandle, double>& delayed) {
        if (delayed.second > now) {
            return false;
        }
        destroyQueue_.push_back(delayed.first);
        return true;
    });
    // OnDestroy may queue more destroys; those run in this pass too. Each object, its component list and its
    // components are separate allocations: fetch them in stages ahead of the one being destroyed.
    constexpr std::size_t kAhead = 4;
    // Indexed, with the size read on each round, because destroys queued by callbacks append to
    // this vector while it is walked.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // Step 3 fetches the object 12 entries ahead, step 2 the component list 8 ahead and step 1
        // the components 4 ahead, so every entry passes the stages in order as i advances.
        for (std::size_t step = 1; step <= 3; ++step) {
            if (i + step * kAhead < destroyQueue_.size()) {
                PrefetchForDestroy(ObjectTable::Resolve(destroyQueue_[i + step * kAhead]),
                                   static_cast<PrefetchStage>(3 - step));
            }
        }
        Object* object = ObjectTable::Resolve(destroyQueue_[i]);
        // Null when the object is already gone, for example queued twice or destroyed along with
        // its parent.
        if (object != nullptr) {
            DestroyImmediate(*object);
        }
    }
    destroyQueue_.clear();
    CompactLists();
}

void World::DestroyObjectNow(GameObject& object) {
    if (object.destroyQueued_) {
        return;
    }
    // Set before any callback, so a script that destroys the same object again returns at the test
    // above.
    object.destroyQueued_ = true;
    // The whole subtree gets its OnDisable here, before the first OnDestroy in it.
    if (object.activeInHierarchy_) {
        OnActiveInHierarchyChanged(object, false);
    }
    // Children go first, so a parent's OnDestroy still sees a consistent (if shrinking) tree.
    std::vector<Transform*> children = object.GetTransform().GetChildren();
    for (Transform* child : children) {
        DestroyObjectNow(child->GetGameObject());
    }
    for (auto it = object.components_.rbegin(); it != object.components_.rend(); ++it) {
        Component& component = **it;
        // Makes DestroyComponentNow return early if OnDestroy asks for this component, so that
        // call cannot erase from the list being walked.
        component.destroyQueued_ = true;
        UnlistComponent(component);
        if (component.IsBehaviour()) {
            auto& behaviour = static_cast<Behaviour&>(component);
            if (behaviour.awoken_) {
                behaviour.OnDestroy();
            }
            // Comes after OnDestroy so that invokes and routines started there are cancelled as
            // well.
            ForgetBehaviour(behaviour);
        }
    }
    if (Transform* parent = object.GetTransform().GetParent()) {
        parent->RemoveChild(&object.GetTransform());
        object.GetTransform().parent_ = nullptr;
    }
    // Swap-remove keeps destruction O(1); lookups make no promise about order among equal names.
    std::size_t index = object.worldIndex_;
    if (index < objects_.size() && objects_[index].get() == &object) {
        // Holds the object until the block ends, so its destructor runs once objects_ is
        // consistent again. Destroying B in [A, B, C, D] moves D into slot 1, updates its index
        // and drops the last slot.
        std::unique_ptr<GameObject> doomed = std::move(objects_[index]);
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->worldIndex_ = index;
        }
        objects_.pop_back();
    }
}

void World::DestroyComponentNow(Component& component) {
    if (component.destroyQueued_) {
        return;
    }
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Debug::LogError("Destroy: a Transform cannot be removed from '{}'; destroy the game object instead",
                        component.GetName());
        return;
    }
    component.destroyQueued_ = true;
    if (component.IsBehaviour()) {
        auto& behaviour = static_cast<Behaviour&>(component);
        if (behaviour.enableCalled_) {
            behaviour.enableCalled_ = false;
            behaviour.OnDisable();
        }
        if (behaviour.awoken_) {
            behaviour.OnDestroy();
        }
        ForgetBehaviour(behaviour);
    }
    UnlistComponent(component);
    auto& list = component.GetGameObject().components_;
    // Frees the component, so nothing may use it afterwards; the comparison needs only its
    // address.
    std::erase_if(list, [&component](const auto& c) { return c.get() == &component; });
}

void World::ForgetBehaviour(Behaviour& behaviour) {
    CancelAllInvokes(behaviour);
    StopAllRoutines(behaviour);
    UnlistBehaviour(behaviour);
}

void World::OnBehaviourGone(Behaviour& behaviour) {
    ForgetBehaviour(behaviour);
}

void World::CompactLists() {
    if (stepListsHaveHoles_) {
        for (auto& [order, group] : stepGroups_) {
            if (!group->hasHoles) {
                continue;
            }
            for (std::size_t list = 0; list < group->lists.size(); ++list) {
                std::vector<detail::StepSlot>& slots = group->lists[list];
                std::size_t kept = 0;
                // Packs the list in place and keeps its order: [A, null, B, C] becomes [A, B, C],
                // and B's stored slot goes from 2 to 1. The write position never passes the read
                // position.
                for (const detail::StepSlot& slot : slots) {
                    if (slot.behaviour != nullptr) {
                        slot.behaviour->stepSlots_[list] = static_cast<std::uint32_t>(kept);
                        slots[kept++] = slot;
                    }
                }
                slots.resize(kept);
            }
            group->hasHoles = false;
        }
        stepListsHaveHoles_ = false;
    }
    if (!classesWithHoles_.empty()) {
        for (std::uint32_t index : classesWithHoles_) {
            classHasHoles_[index] = 0;
            std::vector<Component*>& list = componentsByClass_[index];
            std::size_t kept = 0;
            for (Component* component : list) {
                if (component != nullptr) {
                    component->classSlot_ = static_cast<std::uint32_t>(kept);
                    list[kept++] = component;
                }
            }
            list.resize(kept);
        }
        classesWithHoles_.clear();
    }
    // Cancelled invocations wait in the heap until they come up; once they are most of it, rebuild it.
    if (cancelledInHeap_ > 64 && cancelledInHeap_ * 2 > invocations_.size()) {
        std::erase_if(invocations_, [](const auto& inv) { return inv->cancelled; });
        // Erasing from the middle breaks the heap order, so it is built again before anything can
        // pop from it.
        std::make_heap(invocations_.begin(), invocations_.end(), detail::InvocationLater{});
        cancelledInHeap_ = 0;
    }
    EraseFinishedRoutines();
}

}  // namespace engine
