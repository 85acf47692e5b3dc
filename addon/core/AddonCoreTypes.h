#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the add-on core's component classes with the engine (base classes first), together with the
// third-person controller's classes that derive from an add-on layer: along the character, input, camera,
// free-climb and AI chains the package's layers and the add-on's alternate, and a class can only be registered
// after its base. Call after RegisterThirdPersonTypes and before any add-on registration that builds on these.
void RegisterAddonCoreTypes(engine::TypeRegistry& registry);
