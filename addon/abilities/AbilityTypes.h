#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the add-on's on-foot ability components.
void RegisterAbilityTypes(engine::TypeRegistry& registry);
