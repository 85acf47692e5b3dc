#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// Splashes where a projectile crosses a water surface. Lives on the projectile; each fixed step it tests the
// stretch flown since the last one (and half a metre ahead) against the water layers, triggers included, and on
// the first water it crosses makes the splash, raises onCastWaterCollider and removes itself. The projectile flies
// on.
class qvProjectileWaterSplash final : public qvBehaviour {
public:
    engine::LayerMask waterLayerMask{16};
    std::vector<std::string> ignoreTags;  // water whose tag is listed does not splash
    engine::Ref<engine::GameObject> bulletWaterSplashFXPrefab;
    engine::Event<engine::RaycastHit> onCastWaterCollider;

    static void Describe(engine::TypeTable<qvProjectileWaterSplash>& table);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vector3 previousPosition;
};
