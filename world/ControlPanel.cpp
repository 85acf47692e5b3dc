/*
 * Polls the flight keys each fixed step and hands the held ones to the KeyPressed handlers as one
 * list, then checks the separate music key.
 */
#include "world/ControlPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"

using namespace engine;

void ControlPanel::Awake() {
    // The order must match PressedKeyCode, because FixedUpdate casts the index straight to it:
    // holding W and E gives indices 2 and 7, ForwardPressed and TurnRightPressed. The keys are
    // copied here, so later changes to the single fields have no effect.
    keyCodes = {SpeedUp, SpeedDown, Forward, Back, Left, Right, TurnLeft, TurnRight};
}

void ControlPanel::FixedUpdate() {
    std::vector<PressedKeyCode> held;
    for (std::size_t i = 0; i < keyCodes.size(); ++i) {
        if (Input::GetKey(keyCodes[i])) {
            held.push_back(static_cast<PressedKeyCode>(i));
        }
    }
    if (KeyPressed.HasHandlers()) {
        KeyPressed.Invoke(held);
    }
    AudioSource* music = MusicSound.Resolve();
    // The volume test lets a held key start the track once instead of at every step.
    if (music != nullptr && Input::GetKey(MusicOffOn) && music->volume != 1.0f) {
        music->volume = 1.0f;
        music->Play();
    }
}

void ControlPanel::Describe(TypeTable<ControlPanel>& table) {
    table.Field("MusicSound", &ControlPanel::MusicSound);
    table.Field("SpeedUp", &ControlPanel::SpeedUp);
    table.Field("SpeedDown", &ControlPanel::SpeedDown);
    table.Field("Forward", &ControlPanel::Forward);
    table.Field("Back", &ControlPanel::Back);
    table.Field("Left", &ControlPanel::Left);
    table.Field("Right", &ControlPanel::Right);
    table.Field("TurnLeft", &ControlPanel::TurnLeft);
    table.Field("TurnRight", &ControlPanel::TurnRight);
    table.Field("MusicOffOn", &ControlPanel::MusicOffOn);
}
