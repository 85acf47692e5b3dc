#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the add-on core's component classes with the engine (base classes first).
void RegisterAddonCoreTypes(engine::TypeRegistry& registry);
