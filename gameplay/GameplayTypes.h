#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the gameplay hub's and the modes' components. Called once at start-up from the game's type
// registration.
void RegisterGameplayTypes(engine::TypeRegistry& registry);
