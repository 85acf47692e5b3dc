#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the third-person controller's components, together with the add-on layers that sit between the
// package's own layers: a class can only be registered after its base, and the two kinds interleave along the
// character, input, camera and free-climb chains. Call before any add-on registration that builds on them.
void RegisterThirdPersonTypes(engine::TypeRegistry& registry);

// The shooter, item and action components (guns and projectiles, items and the inventory, action triggers,
// ladders); called by RegisterThirdPersonTypes.
void RegisterThirdPersonShooterAndItemTypes(engine::TypeRegistry& registry);
