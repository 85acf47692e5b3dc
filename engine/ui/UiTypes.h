#pragma once

namespace engine {

class TypeRegistry;

// Registers the UI folder's component classes and the sprite loader.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
