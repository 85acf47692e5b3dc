#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the add-on's on-foot ability components. Needs the add-on core registered first (they are add-on
// behaviours).
void RegisterAbilityTypes(engine::TypeRegistry& registry);
