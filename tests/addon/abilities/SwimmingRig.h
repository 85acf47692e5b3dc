#pragma once

#include "addon/abilities/qvSwimming.h"
#include "engine/core/Vector3.h"
#include "tests/addon/abilities/AbilityHeroRig.h"

#include <functional>
#include <type_traits>

namespace engine {
class GameObject;
}

// A hero with a swimmer (plain, melee or shooter) and its head-height surface target, and water volumes to put
// it in: trigger boxes on the water layer with the water tag whose origin is their surface.
class SwimmingRig : public AbilityHeroRig {
protected:
    // A water volume over the ground: its surface at `surface`, `halfSize` metres each way around `center`.
    engine::GameObject& MakeWater(engine::Vector3 center, float surface, float halfSize = 10.0f, int layer = 4,
                                  const char* tag = "Water");

    // The hero with its feet at `feet` and a swimmer of type T, set up by `setup` before it starts.
    template <typename T = qvSwimming>
    T& MakeSwimmer(engine::Vector3 feet, const std::type_identity_t<std::function<void(T&)>>& setup = {},
                   const std::function<void(engine::GameObject&)>& more = {}) {
        T* made = nullptr;
        MakeHero(feet, [&](engine::GameObject& hero) {
            made = &hero.AddComponent<T>();
            made->waterSurfaceTarget = &MakeSurfaceTarget(hero);
            if (more) {
                more(hero);
            }
            if (setup) {
                setup(*made);
            }
        });
        swimmer = made;
        return *made;
    }

    // Holds the named axis (the stick) for `seconds`, then lets it go.
    void HoldAxes(float horizontal, float vertical, double seconds);

    qvSwimming* swimmer = nullptr;

private:
    engine::Transform& MakeSurfaceTarget(engine::GameObject& hero);
};
