/*
 * Holds what one game object knows about itself (components, layer, active flags) and passes what
 * concerns the whole scene to the current World: creation, destruction, activity changes and news
 * of attached components. Activity in the hierarchy is read here but not written; SetActive works
 * out the new state and tells World. The Find functions scan World's object list, while broadcasts
 * and child searches walk the Transform tree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::uint64_t gLayerChanges = 0;
}  // namespace

GameObject::GameObject(std::string name) {
    name_ = std::move(name);
}

GameObject::~GameObject() {
    // Components go in reverse order of adding, the Transform (first) last.
    while (!components_.empty()) {
        // A vector's own destructor does not promise an order, so elements are popped one at a
        // time.
        components_.pop_back();
    }
}

GameObject& GameObject::Create(std::string name) {
    return World::Current().CreateGameObject(std::move(name), true);
}

GameObject& GameObject::CreateInactive(std::string name) {
    return World::Current().CreateGameObject(std::move(name), false);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogWarning("GameObject.SetLayer: layer {} on '{}' is outside 0..31", layer, GetName());
        return;
    }
    if (layer != layer_) {
        layer_ = layer;
        ++gLayerChanges;
    }
}

std::uint64_t GameObject::GetLayerChangeCount() {
    return gLayerChanges;
}

// The object's own switch and its state in the hierarchy can differ. Switching on a child of an
// inactive parent sets activeSelf_ to true, but nowActive comes out false, equal to
// activeInHierarchy_, and World hears nothing.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // A template only remembers the flag; Instantiate reads it later to create the copy active or
    // inactive.
    if (isTemplate_) {
        return;
    }
    const Transform* parent = transform_->GetParent();
    bool parentActive = parent == nullptr || parent->GetGameObject().IsActiveInHierarchy();
    bool nowActive = active && parentActive;
    if (nowActive != activeInHierarchy_) {
        World::Current().OnActiveInHierarchyChanged(*this, nowActive);
    }
}

// Only the root's own handle counts, so a child's sceneHandle_ is not consulted, and moving a
// child under another root changes the answer at once.
int GameObject::GetSceneHandle() const {
    const Transform* root = transform_;
    while (root->GetParent() != nullptr) {
        root = root->GetParent();
    }
    return root->GetGameObject().sceneHandle_;
}

// Owner and type are filled in before World is told, so its handler can use both. `ref` stays
// valid after the move because only the pointer changes hands. With no current World the component
// is still added, just unannounced.
Component& GameObject::Attach(std::unique_ptr<Component> component, std::type_index type) {
    Component& ref = *component;
    ref.gameObject_ = this;
    ref.typeInfo_ = TypeRegistry::Global().FindByType(type);
    components_.push_back(std::move(component));
    if (World* world = World::TryCurrent()) {
        world->OnComponentAttached(ref);
    }
    return ref;
}

Component* GameObject::AddComponentByName(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Global().FindByName(typeName);
    if (type == nullptr || !type->create) {
        Debug::LogError("AddComponent: no component class named '{}' can be added to '{}'", typeName, GetName());
        return nullptr;
    }
    return type->create(*this);
}

void GameObject::CollectComponentsInChildren(const std::function<bool(Component&)>& visit, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) {
        return;
    }
    for (const auto& component : components_) {
        if (!visit(*component)) {
            return;
        }
    }
    // Depth-first, so the nearest match in file order wins. A child search stops once `visit` says so.
    bool keepGoing = true;
    std::function<void(const Transform&)> walk = [&](const Transform& t) {
        for (const Transform* child : t.GetChildren()) {
            if (!keepGoing) {
                return;
            }
            const GameObject& object = child->GetGameObject();
            if (!includeInactive && !object.activeInHierarchy_ && !object.isTemplate_) {
                continue;
            }
            for (const auto& component : object.components_) {
                if (!visit(*component)) {
                    // A return leaves just one level of the recursion; the flag makes the loops
                    // further up stop before their next child.
                    keepGoing = false;
                    return;
                }
            }
            walk(*child);
        }
    };
    walk(*transform_);
}

void GameObject::SendMessage(std::string_view operation, const Argument& argument, bool requireReceiver) {
    bool received = false;
    // A called operation may add or remove components, which would upset a loop over components_
    // itself. The list is therefore taken first, and a component destroyed meanwhile resolves to
    // null and is passed over.
    std::vector<Ref<Component>> targets;
    for (const auto& component : components_) {
        targets.emplace_back(component.get());
    }
    for (const Ref<Component>& target : targets) {
        Component* component = target.Resolve();
        const TypeInfo* type = component != nullptr ? component->GetTypeInfo() : nullptr;
        const OperationInfo* op = type != nullptr ? type->FindOperation(operation) : nullptr;
        if (op == nullptr) {
            continue;
        }
        // Set before the call, so a receiver that refuses the argument gives one error, not a
        // second one about having no receiver.
        received = true;
        if (!op->call(*component, argument)) {
            Debug::LogError("SendMessage: '{}.{}' cannot take the argument {}", type->name, operation,
                            DescribeArgument(argument));
        }
    }
    if (!received && requireReceiver) {
        Debug::LogError("SendMessage '{}' has no receiver on '{}'", operation, GetName());
    }
}

void GameObject::BroadcastMessage(std::string_view operation, const Argument& argument) {
    // Passing false keeps levels without a receiver quiet. The children are listed only after this
    // call, so a child added by it is included.
    SendMessage(operation, argument, false);
    std::vector<Ref<GameObject>> children;
    for (const Transform* child : transform_->GetChildren()) {
        children.emplace_back(&child->GetGameObject());
    }
    for (const Ref<GameObject>& child : children) {
        if (GameObject* object = child.Resolve(); object != nullptr && object->IsActiveInHierarchy()) {
            object->BroadcastMessage(operation, argument);
        }
    }
}

// For "/Canvas/Panel", the leading slash sets `rooted`, `first` becomes "Canvas", and "Panel" goes
// to Transform::Find. Without the leading slash the first name may match at any depth. When the
// rest of the path fails under one match, the scan goes on to the next object of that name.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::string_view path = nameOrPath;
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) {
        path.remove_prefix(1);
    }
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& object : World::Current().GetObjects()) {
        if (!object->IsActiveInHierarchy() || object->GetName() != first) {
            continue;
        }
        if (slash == std::string_view::npos) {
            if (!rooted || object->GetTransform().GetParent() == nullptr) {
                return object.get();
            }
            continue;
        }
        if (rooted && object->GetTransform().GetParent() != nullptr) {
            continue;
        }
        Transform* found = object->GetTransform().Find(path.substr(slash + 1));
        if (found != nullptr && found->GetGameObject().IsActiveInHierarchy()) {
            return &found->GetGameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& object : World::Current().GetObjects()) {
        if (object->IsActiveInHierarchy() && object->CompareTag(tag)) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const auto& object : World::Current().GetObjects()) {
        if (object->IsActiveInHierarchy() && object->CompareTag(tag)) {
            found.push_back(object.get());
        }
    }
    return found;
}

// A Ref to an object that is already gone resolves to null, and the call then does nothing.
void Object::Destroy(Ref<Object> object, float delay) {
    if (Object* target = object.Resolve()) {
        World::Current().Destroy(*target, delay);
    }
}

void Object::DestroyImmediate(Ref<Object> object) {
    if (Object* target = object.Resolve()) {
        World::Current().DestroyImmediate(*target);
    }
}

void Object::DontDestroyOnLoad(Ref<Object> object) {
    if (Object* target = object.Resolve()) {
        World::Current().DontDestroyOnLoad(*target);
    }
}

}  // namespace engine
