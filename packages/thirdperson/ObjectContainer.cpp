/*
 * Gives out the transform of one shared container, taken from the cached reference, else from a
 * search, else from a newly made object.
 */
#include "packages/thirdperson/ObjectContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

void ObjectContainer::Awake() {
    instance_ = Ref<ObjectContainer>(this);
}

Transform& ObjectContainer::GetRoot() {
    // The static reference can outlast the container it names; when it no longer resolves, the
    // search below replaces it.
    if (ObjectContainer* container = instance_.Resolve()) {
        return container->GetTransform();
    }
    if (ObjectContainer* existing = FindObjectOfType<ObjectContainer>()) {
        instance_ = Ref<ObjectContainer>(existing);
        return existing->GetTransform();
    }
    GameObject& root = GameObject::Create("ObjectContainer");
    ObjectContainer& container = root.AddComponent<ObjectContainer>();
    instance_ = Ref<ObjectContainer>(&container);
    return root.GetTransform();
}

void ObjectContainer::Describe(TypeTable<ObjectContainer>&) {}
