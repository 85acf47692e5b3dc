#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The gameplay hub sits above the add-on, so the add-on's vehicles reach it by its registered class name and read
// its fields by name through its reflection table. A world without a hub simply answers nothing.
struct HubLink final {
    static constexpr const char* kHubTypeName = "PlayerSkinsHandler";

    // The hub component of the running world, or nullptr. Do not keep it.
    [[nodiscard]] static engine::Component* FindHub();
    // The game object a reference field of the hub holds; empty without a hub, without the field, or when unset.
    [[nodiscard]] static engine::Ref<engine::GameObject> ReadObjectField(std::string_view fieldName);
};
