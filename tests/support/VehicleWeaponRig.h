#pragma once

#include "addon/abilities/qvTarget.h"
#include "addon/abilities/qvTargetManager.h"
#include "addon/vehicles/qvVWLauncher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <utility>
#include <vector>

namespace testing_support {

// The lock-on's target registry the vehicle weapons read, made in code, with no lock-on driving it.
inline qvTargetManager& MakeTargetRegistry() {
    return engine::GameObject::Create("TargetRegistry").AddComponent<qvTargetManager>();
}

// Puts a target on `object` (registered by hand, so the registry's own search leaves it alone) and makes it the
// registry's current target, as the player's lock-on does.
inline void LockOnto(qvTargetManager& registry, engine::GameObject& object) {
    qvTarget* target = object.GetComponent<qvTarget>();
    if (target == nullptr) {
        target = &object.AddComponent<qvTarget>();
        target->useManualRegister = true;
        target->debugMode = false;
        target->tr = engine::Ref<engine::Transform>(&object.GetTransform());
    }
    registry.currentTarget = engine::Ref<qvTarget>(target);
}

// A launcher of kind L on a mount at the origin facing +z: one holder container per entry of `ammo`, each with
// one weapon of kind W per number (-1: unlimited). It is built as a scene load builds it: the creation steps wait
// until Activate, so the launcher can be set up first and finds every weapon in place.
template <typename L, typename W>
struct LauncherRig {
    engine::GameObject* mount = nullptr;
    L* launcher = nullptr;
    std::vector<std::vector<W*>> weapons;
    bool activated_ = false;

    explicit LauncherRig(const std::vector<std::vector<int>>& ammo) {
        engine::World::Current().BeginLoading();
        mount = &engine::GameObject::Create("Mount");
        launcher = &mount->AddComponent<L>();
        for (std::size_t h = 0; h < ammo.size(); ++h) {
            engine::GameObject& container = engine::GameObject::Create("Holder");
            container.GetTransform().SetParent(&mount->GetTransform(), false);
            launcher->weaponHolderContainerList.emplace_back(&container.GetTransform());
            weapons.emplace_back();
            for (int rounds : ammo[h]) {
                engine::GameObject& gun = engine::GameObject::Create("Gun");
                gun.GetTransform().SetParent(&container.GetTransform(), false);
                W& weapon = gun.AddComponent<W>();
                weapon.isInfinityAmmo = rounds == qvVWLauncher::INFINITE_AMMO;
                weapon.ammo = rounds < 0 ? 0 : rounds;
                weapons.back().push_back(&weapon);
            }
        }
    }

    void Activate() {
        if (!activated_) {
            activated_ = true;
            engine::World::Current().EndLoading();
        }
    }

    // Ammunition of every weapon, holder by holder.
    [[nodiscard]] std::vector<std::vector<int>> Rounds() const {
        std::vector<std::vector<int>> rounds;
        for (const auto& holder : weapons) {
            rounds.emplace_back();
            for (const W* weapon : holder) {
                rounds.back().push_back(weapon->GetAmmo());
            }
        }
        return rounds;
    }

    // The (holder, weapon) pairs whose ammunition dropped between two snapshots.
    [[nodiscard]] static std::vector<std::pair<int, int>> Fired(const std::vector<std::vector<int>>& before,
                                                                const std::vector<std::vector<int>>& after) {
        std::vector<std::pair<int, int>> fired;
        for (std::size_t h = 0; h < before.size(); ++h) {
            for (std::size_t w = 0; w < before[h].size(); ++w) {
                if (after[h][w] < before[h][w]) {
                    fired.emplace_back(static_cast<int>(h), static_cast<int>(w));
                }
            }
        }
        return fired;
    }
};

}  // namespace testing_support
