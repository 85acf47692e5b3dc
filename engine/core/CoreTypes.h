#pragma once

namespace engine {

class TypeRegistry;

// Registers the core's one component class, Transform. Called once from RegisterEngineTypes at start-up.
void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace engine
