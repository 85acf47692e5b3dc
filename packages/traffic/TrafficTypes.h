#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the traffic package's components. Called once at start-up from the game's type registration.
void RegisterTrafficTypes(engine::TypeRegistry& registry);
