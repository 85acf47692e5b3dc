#pragma once

namespace engine {

class TypeRegistry;

// Registers the navigation components (agent, terrain and its collider). Called once from RegisterEngineTypes.
void RegisterNavTypes(TypeRegistry& registry);

}  // namespace engine
