#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the car controller package's components. Called once at start-up from the game's type registration.
void RegisterCarTypes(engine::TypeRegistry& registry);
