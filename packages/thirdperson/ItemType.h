#pragma once

// What kind of thing an item is; decides how it is used and which equip areas take it.
enum class ItemType {
    Consumable = 0,     // used up: a potion, a med kit
    ShooterWeapon = 1,  // a gun for the hands
    MeleeWeapon = 2,
    Ammo = 3,     // spare rounds of a gun
    Defense = 4,  // a shield
};
