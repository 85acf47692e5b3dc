#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the world's components. Called once at start-up from the game's type registration.
void RegisterWorldTypes(engine::TypeRegistry& registry);
