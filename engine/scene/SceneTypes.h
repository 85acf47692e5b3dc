#pragma once

namespace engine {

class TypeRegistry;

// The scene folder adds no component classes; at start-up it makes templates loadable by name, registering the
// template library as the GameObject asset loader (Assets::Find<GameObject>("Car") returns the template root).
void RegisterSceneTypes(TypeRegistry& registry);

}  // namespace engine
