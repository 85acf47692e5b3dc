#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vSimpleHolder.h"

// The add-on's weapon holder: equips itself at start (unless told not to), and its immediate switches show the
// holder object and hide the weapon object on equipping, the other way round on putting away: the holder object
// is what the character carries while the weapon is in use (a sheath that goes with the drawn blade).
class qvSimpleHolder : public vSimpleHolder {
public:
    bool equipOnStart = true;

    void EquipWeaponImmediatly() override;    // spelling fixed by design
    void UnequipWeaponImmediatly() override;  // spelling fixed by design

    static void Describe(engine::TypeTable<qvSimpleHolder>& table);

protected:
    void Start() override;
};
