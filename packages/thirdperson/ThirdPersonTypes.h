#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the third-person controller's classes that stand on the engine alone: the health, input, camera and
// free-climb roots and the generic animation. The package classes that derive from an add-on layer are
// registered with that layer, by RegisterAddonCoreTypes, so call this first.
void RegisterThirdPersonTypes(engine::TypeRegistry& registry);

// The shooter, item and action components (guns and projectiles, items and the inventory, action triggers,
// ladders); called by RegisterThirdPersonTypes.
void RegisterThirdPersonShooterAndItemTypes(engine::TypeRegistry& registry);
