#pragma once

namespace engine {

class TypeRegistry;

// Registers every engine module's component classes (transform, physics, animation, UI, ...). The runner calls it
// once at start-up, before the first scene loads; it lives here, above the modules, so core names none of them.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
