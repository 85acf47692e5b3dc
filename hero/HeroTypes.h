#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the hero's components. Called once at start-up from the game's type registration.
void RegisterHeroTypes(engine::TypeRegistry& registry);
