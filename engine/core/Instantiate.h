#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class Transform;

// Copies a game object (a template or a scene object) with its children and the registered fields of its
// components. References to objects inside the copied tree point to the copy's own parts; references outside it
// are kept. The copy's creation steps run once it is complete. It is named after the original plus "(Clone)".
GameObject& Instantiate(const GameObject& original);
GameObject& Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace = false);
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Copies the component's game object and returns the copy's matching component.
template <typename T>
T& Instantiate(const T& component, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

namespace instantiate_detail {
// The copy of `component` inside `copy`, found by its place among the original's components.
Component& FindCounterpart(const Component& component, GameObject& copy);
}  // namespace instantiate_detail

template <typename T>
T& Instantiate(const T& component, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject& copy = Instantiate(component.GetGameObject(), position, rotation, parent);
    return static_cast<T&>(instantiate_detail::FindCounterpart(component, copy));
}

}  // namespace engine
