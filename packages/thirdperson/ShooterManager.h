#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/TagMask.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class vShooterWeapon;

// The character's guns: the weapon in each hand, how the hands hold them (the IK flags the riders and swimmers
// switch off), hip fire, and reloading from the carrier's ammunition. Lives on the character beside its input;
// the shooter input fires through it, the item manager hands it the guns it equips.
class ShooterManager : public engine::Behaviour {
public:
    // Where the rounds of an immediate reload come from.
    enum class AmmoSource { Stock, Free };

    engine::Ref<engine::GameObject> rightWeapon;  // objects carrying a vShooterWeapon
    engine::Ref<engine::GameObject> leftWeapon;
    bool useLeftIK = true;  // the left hand holds the gun's grip
    bool useRightIK = true;
    bool hipfireShot = false;          // shots leave without aiming first
    TagMask ignoreTags;                // given to every gun it holds: colliders of these tags are shot through
    engine::LayerMask damageLayer{1};  // what aiming and the guns' shots hit
    bool isReloading = false;

    engine::Event<> onReloadWeapon;
    engine::Event<> onFinishReloadWeapon;

    // Takes the guns found in the character's children when no hand holds one yet. Runs at start.
    virtual void Init();
    void SetRightWeapon(engine::Ref<engine::GameObject> weapon);
    void SetLeftWeapon(engine::Ref<engine::GameObject> weapon);
    // The gun that fires: the right hand's, else the left hand's; empty when neither holds one.
    [[nodiscard]] engine::Ref<vShooterWeapon> GetCurrentWeapon() const;
    // Fires the current gun toward `aimPosition`. A dry click of a gun with autoReload starts a reload.
    void Shoot(engine::Vector3 aimPosition);
    // Starts reloading the current gun from the carrier's stock; nothing when it is full, already reloading or
    // there is nothing to load.
    void ReloadWeapon();
    // Fills the current gun's clip at once, from the stock or for free (a reward refill).
    void ReloadWeaponNow(AmmoSource source);
    // Rounds the carrier holds for `weapon`: the item manager's stock of its ammoID, endless for
    // kEndlessAmmoStock or without an item manager.
    [[nodiscard]] int GetAmmoStock(const vShooterWeapon& weapon) const;
    // The first thing `damageLayer` holds along the ray, skipping the character itself; 100 m ahead when none.
    [[nodiscard]] engine::Vector3 FindAimPoint(engine::Vector3 origin, engine::Vector3 direction) const;

    [[nodiscard]] bool IsReloading() const { return isReloading; }
    [[nodiscard]] bool HasWeapon() const;

    static void Describe(engine::TypeTable<ShooterManager>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void TakeWeapon(engine::Ref<engine::GameObject>& hand, engine::Ref<engine::GameObject> weapon);
    void FinishReload();
    // Takes up to `count` rounds of the weapon's stock; returns how many there were.
    int TakeFromStock(const vShooterWeapon& weapon, int count);

    engine::Ref<vShooterWeapon> reloadingWeapon_;
    float reloadTimer_ = 0.0f;
};
