#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/DrawHideWeapons.h"

class ShooterManager;

// Draws and hides the hero's guns, as the melee weapons are drawn and hidden; riders and swimmers force them
// away and lock the button while they own the hands. Lives on the hero beside its ShooterManager; hiding
// deactivates the guns' objects.
class qvDrawHideShooterWeapons final : public DrawHideWeapons<qvBehaviour> {
public:
    static void Describe(engine::TypeTable<qvDrawHideShooterWeapons>& table);

protected:
    void Start() override;
    void SetWeaponsShown(bool shown) override;

private:
    engine::Ref<ShooterManager> manager_;
};
