#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the third-person controller's components, together with the add-on layers that sit between the
// package's own layers: a class can only be registered after its base, and the two kinds interleave along the
// character, input, camera and free-climb chains. Call before any add-on registration that builds on them.
void RegisterThirdPersonTypes(engine::TypeRegistry& registry);

// The shooter, item and action components (guns and projectiles, items and the inventory, action triggers,
// ladders, with the add-on's layers over them); called by RegisterThirdPersonTypes.
void RegisterThirdPersonShooterAndItemTypes(engine::TypeRegistry& registry);
// The AI characters (motor, controller, combat, melee and shooter AI, with the add-on's layers between them),
// their gun handling, companion, head track and state machine, and waypoints; called by RegisterThirdPersonTypes
// after the shooter types.
void RegisterThirdPersonAITypes(engine::TypeRegistry& registry);
