#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the minimap package's components. Called once at start-up from the game's type registration.
void RegisterMinimapTypes(engine::TypeRegistry& registry);
