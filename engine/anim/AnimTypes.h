#pragma once

namespace engine {

class TypeRegistry;

// Registers the animation components (Animator, Animation) and the asset loaders of animator controllers and
// clips. Called once from RegisterEngineTypes.
void RegisterAnimTypes(TypeRegistry& registry);

}  // namespace engine
