#include "packages/thirdperson/vShooterMeleeInput.h"

using namespace engine;

void vShooterMeleeInput::InputHandle() {
    qvMeleeCombatInput::InputHandle();
    aimMode = aimInput.GetButton();
    isShooting = shotInput.GetButton();
}

void vShooterMeleeInput::Describe(TypeTable<vShooterMeleeInput>& table) {
    table.Base<qvMeleeCombatInput>();
    table.Field("aimInput", &vShooterMeleeInput::aimInput);
    table.Field("shotInput", &vShooterMeleeInput::shotInput);
    table.Field("reloadInput", &vShooterMeleeInput::reloadInput);
}
