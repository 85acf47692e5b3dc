#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

// How two touching colliders' values are combined. When the two sides ask for different modes, the one
// later in this order wins: Average, Minimum, Multiply, Maximum.
enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

// Surface settings of a collider: friction and bounce. An asset: scene data names it, colliders refer to it
// through `sharedMaterial`, and changes to its fields reach every collider using it at the next fixed step.
// A collider without one behaves as the default material (friction 0.6, no bounce, averaged).
class PhysicMaterial final : public Object {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) { SetName(std::move(name)); }

    // Friction while sliding, and the one the solver uses (it has a single coefficient; see Collider.cpp).
    float dynamicFriction = 0.6f;
    // Friction at rest. Kept for scene data and game code; the solver works with dynamicFriction only.
    float staticFriction = 0.6f;
    // 0 keeps no energy on impact, 1 keeps all of it.
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // Combines two values the way two touching materials ask for.
    [[nodiscard]] static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);

    // Lets scene data name materials stored as "<assets>/PhysicMaterials/<name>.json". Start-up only.
    static void RegisterAssetLoader();
};

}  // namespace engine
