#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/DrawHideWeapons.h"

class MeleeManager;

// Draws and hides the character's melee weapons. Lives on the character's root beside its melee manager; hiding
// deactivates the weapons' objects, so the manager sees no weapon held.
class DrawHideMeleeWeapons final : public DrawHideWeapons<engine::Behaviour> {
public:
    static void Describe(engine::TypeTable<DrawHideMeleeWeapons>& table);

protected:
    void Start() override;
    void SetWeaponsShown(bool shown) override;

private:
    engine::Ref<MeleeManager> manager_;
};
