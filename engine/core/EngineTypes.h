#pragma once

namespace engine {

class TypeRegistry;

// Registers every engine component class (transform, physics, animation, UI, ...). Called once at start-up,
// before the first scene loads.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
