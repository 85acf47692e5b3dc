#pragma once

namespace engine {

class TypeRegistry;

// Registers the input folder's component classes.
void RegisterInputTypes(TypeRegistry& registry);

}  // namespace engine
