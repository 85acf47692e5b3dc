#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/InputBinding.h"

class MeleeManager;

// Draws and hides the character's melee weapons: one button toggles them, abilities and riders force them away
// (ForceHide) and lock the button while they own the hands. Hiding and drawing take `equipTime`, during which the
// character is equipping and may not attack. Lives on the character's root beside its melee manager; hiding
// deactivates the weapons' objects, so the manager sees no weapon held.
class DrawHideMeleeWeapons final : public engine::Behaviour {
public:
    InputBinding drawHideInput{"H", "LB", "DrawHide"};
    float equipTime = 0.5f;  // seconds a draw or a hide takes

    bool lockDrawHideInput = false;
    bool isEquipping = false;  // a draw or a hide is under way
    bool isHidden = false;

    // Puts the weapons away whatever the button says: at once when `immediate`, else after equipTime.
    void ForceHide(bool immediate);
    // Takes the weapons out again after equipTime.
    void Draw();
    void SetLockDrawHideInput(bool value) { lockDrawHideInput = value; }

    static void Describe(engine::TypeTable<DrawHideMeleeWeapons>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void BeginChange(bool hide);
    void SetWeaponsShown(bool shown);

    engine::Ref<MeleeManager> manager_;
    float changeTimer_ = 0.0f;
    bool hideWhenDone_ = false;
};
