#pragma once

namespace engine {

class TypeRegistry;

// Registers the physics components for scene data and by-name calls, and the material asset loader.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
