#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/input/KeyCode.h"

#include <vector>

namespace engine {
class AudioSource;
}

// A held helicopter key; the value is the key's index in ControlPanel::keyCodes.
enum class PressedKeyCode {
    SpeedUpPressed,
    SpeedDownPressed,
    ForwardPressed,
    BackPressed,
    LeftPressed,
    RightPressed,
    TurnLeftPressed,
    TurnRightPressed,
};

// The helicopter's desktop keys: every fixed step it raises KeyPressed with the keys held (also none), which the
// helicopter turns into engine force, stick values and turns. Lives on the helicopter object or beside it.
class ControlPanel final : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> MusicSound;
    engine::KeyCode SpeedUp = engine::KeyCode::Space;
    engine::KeyCode SpeedDown = engine::KeyCode::C;
    engine::KeyCode Forward = engine::KeyCode::W;
    engine::KeyCode Back = engine::KeyCode::S;
    engine::KeyCode Left = engine::KeyCode::A;
    engine::KeyCode Right = engine::KeyCode::D;
    engine::KeyCode TurnLeft = engine::KeyCode::Q;
    engine::KeyCode TurnRight = engine::KeyCode::E;
    engine::KeyCode MusicOffOn = engine::KeyCode::M;
    std::vector<engine::KeyCode> keyCodes;  // built in the creation step, in PressedKeyCode order

    engine::Event<const std::vector<PressedKeyCode>&> KeyPressed;

    static void Describe(engine::TypeTable<ControlPanel>& table);

protected:
    void Awake() override;
    void FixedUpdate() override;
};
