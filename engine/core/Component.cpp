/*
 * Forwards a component's transform, name and tag requests to its game object, so renaming one
 * component renames the whole object; gameObject_ must be set before any of these calls.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

const std::string& Component::GetName() const {
    return gameObject_->GetName();
}

void Component::SetName(std::string name) {
    gameObject_->SetName(std::move(name));
}

const std::string& Component::GetTag() const {
    return gameObject_->GetTag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

}  // namespace engine
