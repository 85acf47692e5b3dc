#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the third-person controller's classes that stand on the engine alone: the health, input, camera and
// free-climb roots and the generic animation. The package classes that derive from an add-on layer are
// registered with that layer, by RegisterAddonCoreTypes, so call this first.
void RegisterThirdPersonTypes(engine::TypeRegistry& registry);

// The shooter, item and action components (guns and projectiles, items and the inventory, action triggers,
// ladders); called by RegisterThirdPersonTypes. The add-on's layers over them are registered by the add-on core.
void RegisterThirdPersonShooterAndItemTypes(engine::TypeRegistry& registry);
// The AI characters' gun handling, companion, head track and state machine, and waypoints; called by
// RegisterThirdPersonTypes after the shooter types. The AI character chain (motor, controller, combat, melee and
// shooter AI), which derives from an add-on layer, is registered by RegisterAddonCoreTypes.
void RegisterThirdPersonAITypes(engine::TypeRegistry& registry);
