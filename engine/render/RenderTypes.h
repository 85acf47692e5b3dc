#pragma once

namespace engine {

class TypeRegistry;

// Registers the render components (camera, renderers, lights, particles, ...) and the material asset loader.
// Called once from RegisterEngineTypes at start-up.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
