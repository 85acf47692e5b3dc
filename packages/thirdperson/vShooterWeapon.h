#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vShooterWeaponBase.h"

// A gun held in hand: a clip of `clipSize` rounds that its shooter manager refills by reloading, which takes
// `reloadTime` seconds and draws on the carrier's stock of the ammunition item `ammoID`. Lives on the weapon's
// object, which the item manager puts in the character's hand.
class vShooterWeapon : public vShooterWeaponBase {
public:
    static constexpr int kEndlessAmmoStock = -1;  // ammoID that reloads from an endless stock

    int clipSize = 12;
    float reloadTime = 1.5f;         // seconds
    bool autoReload = true;          // a dry click starts a reload
    int ammoID = kEndlessAmmoStock;  // the item that holds this gun's spare rounds
    bool isLeftWeapon = false;       // held in the left hand

    engine::Event<> onReload;        // a reload started
    engine::Event<> onFinishReload;  // the rounds are in

    [[nodiscard]] bool IsFull() const;
    [[nodiscard]] int GetMissingAmmo() const;
    // Loads up to `available` rounds into the clip; returns how many it took.
    int Reload(int available);

    static void Describe(engine::TypeTable<vShooterWeapon>& table);
};
