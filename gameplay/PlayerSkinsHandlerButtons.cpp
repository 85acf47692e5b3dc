// Button states of the gameplay UI.
#include "gameplay/PlayerSkinsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "world/UIManager.h"

#include <array>

using namespace engine;

namespace {

// An object that does not resolve gives an empty Ref, so callers can store the result without a
// null check of their own.
[[nodiscard]] Ref<Button> ButtonOn(const Ref<GameObject>& object) {
    GameObject* resolved = object.Resolve();
    return resolved != nullptr ? Ref<Button>(resolved->GetComponent<Button>()) : Ref<Button>();
}

}  // namespace

// Fills the Button refs that AbilititesButtonState walks through, so it has to run before that
// method and again whenever one of the object fields is pointed at another object.
void PlayerSkinsHandler::GetAllButton() {
    PickStone_Button = ButtonOn(PickStoneButton);
    ThunderClap_Button = ButtonOn(ThunderClapButton);
    AtomicRush_Button = ButtonOn(AtomicRushButton);
    AreaDamage_Button = ButtonOn(AreaDamage);
    PlayerAbilitites_Button = ButtonOn(PlayerAbilititesButton);
    PlayerGuns_Button = ButtonOn(PlayerGunsButton);
    PickVehicle_Button = ButtonOn(PickVehicleButton);
    PunchFollow_Button = ButtonOn(PunchFollowButton);
    // The laser button has no object field of its own: it is fetched again from the object it sits on.
    if (Button* laser = LazerEye_Button.Resolve()) {
        LazerEye_Button = Ref<Button>(laser->GetGameObject().GetComponent<Button>());
    }
}

// Switches whether the buttons react and leaves their visibility alone. Refs that do not resolve
// are skipped, so a partly filled set of buttons is acceptable.
void PlayerSkinsHandler::AbilititesButtonState(bool state) {
    const std::array<Ref<Button>, 10> buttons{
        PickStone_Button,        LazerEye_Button,   ThunderClap_Button,     AtomicRush_Button,  AreaDamage_Button,
        PlayerAbilitites_Button, PlayerGuns_Button, MotorCycleSpwan_Button, PickVehicle_Button, PunchFollow_Button};
    for (const Ref<Button>& button : buttons) {
        if (Button* resolved = button.Resolve()) {
            resolved->SetInteractable(state);
        }
    }
    // The canvas follows the state only while the gorilla flag is set; otherwise a call with true
    // would also bring the canvas up for a hero who is not the gorilla.
    if (!GorillaSpawnBool) {
        return;
    }
    if (GameObject* canvas = GorillaCanvas.Resolve()) {
        canvas->SetActive(state);
    }
}

void PlayerSkinsHandler::StartShootingCar() {
    if (UIManager* cars = _UIManager.Resolve()) {
        cars->StartShooting();
    }
}

// Hides the objects themselves, whereas AbilititesButtonState leaves them in place and changes
// only their response.
void PlayerSkinsHandler::DisableGamePlayButtons() {
    for (const Ref<GameObject>& button : _AbilitiesButon.AbilititesButtons) {
        if (GameObject* object = button.Resolve()) {
            object->SetActive(false);
        }
    }
}
