#pragma once

// Template parts of GameObject and Component; included at the end of GameObject.h.

#include "engine/core/Transform.h"

namespace engine {

// The component as a T, or nullptr. A component's reflection entry names its exact class, so the answer for one
// object of a class holds for all of them: it is worked out once per class and type, then read back. Components
// of classes nobody registered are tested the slow way.
template <typename T>
[[nodiscard]] T* ComponentCast(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        const TypeInfo* info = component->GetTypeInfo();
        if (info == nullptr) {
            return dynamic_cast<T*>(component);
        }
        std::uint32_t key = CastKey<T>();
        TypeInfo::KnownCast known = info->GetKnownCast(key);
        if (known == TypeInfo::KnownCast::No) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            if (known == TypeInfo::KnownCast::Yes) {
                return static_cast<T*>(component);
            }
        }
        T* cast = dynamic_cast<T*>(component);
        info->RememberCast(key, cast != nullptr);
        return cast;
    }
}

template <typename T>
T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component class");
    static_assert(!std::is_same_v<T, Transform>, "every game object already has its Transform");
    auto component = std::make_unique<T>();
    T& ref = *component;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        static_cast<Behaviour&>(ref).overriddenSteps_ = StepsOverriddenBy<T>();
        static_cast<Behaviour&>(ref).objectBytes_ = static_cast<std::uint32_t>(sizeof(T));
    }
    Attach(std::move(component), typeid(T));
    return ref;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (T* match = ComponentCast<T>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (T* match = ComponentCast<T>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    CollectComponentsInChildren(
        [&found](Component& component) {
            found = ComponentCast<T>(&component);
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectComponentsInChildren(
        [&found](Component& component) {
            if (T* match = ComponentCast<T>(&component)) {
                found.push_back(match);
            }
            return true;
        },
        includeInactive);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t != nullptr; t = t->GetParent()) {
        const GameObject& object = t->GetGameObject();
        if (!includeInactive && !object.IsActiveInHierarchy()) {
            continue;
        }
        if (T* match = object.GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> found;
    for (const Transform* t = transform_; t != nullptr; t = t->GetParent()) {
        const GameObject& object = t->GetGameObject();
        if (!includeInactive && !object.IsActiveInHierarchy()) {
            continue;
        }
        for (T* match : object.GetComponents<T>()) {
            found.push_back(match);
        }
    }
    return found;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}

template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
