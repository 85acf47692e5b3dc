#pragma once

namespace engine {
class TypeRegistry;
}

// Registers every game folder's component classes. Called once at start-up, after the engine's own types.
void RegisterGameTypes(engine::TypeRegistry& registry);
