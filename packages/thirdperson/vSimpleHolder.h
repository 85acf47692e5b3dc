#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class GameObject;
}

// A weapon shown in one of two places: in its holder (a holster, a strap on the back) while put away, or in the
// hand while equipped. Lives on the character; the scene's buttons or the item manager's events switch it, each
// switch raising the enable and disable events of the two objects.
class vSimpleHolder : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> holderObject;  // shown while the weapon is put away
    engine::Ref<engine::GameObject> weaponObject;  // shown while it is in the hand
    float equipDelay = 0.0f;                       // seconds the draw or holster move takes before the switch
    bool inEquip = false;                          // the weapon is in the hand

    engine::UIEvent<> onEnableHolder;
    engine::UIEvent<> onDisableHolder;
    engine::UIEvent<> onEnableWeapon;
    engine::UIEvent<> onDisableWeapon;

    // After equipDelay: the weapon in the hand.
    virtual void EquipWeapon();
    // After equipDelay: the weapon back in the holder.
    virtual void UnequipWeapon();
    virtual void EquipWeaponImmediatly();    // spelling fixed by design
    virtual void UnequipWeaponImmediatly();  // spelling fixed by design
    // Shows or hides the holder object (when there is one) and raises its event.
    virtual void SetActiveHolder(bool active);
    virtual void SetActiveWeapon(bool active);

    static void Describe(engine::TypeTable<vSimpleHolder>& table);
};
