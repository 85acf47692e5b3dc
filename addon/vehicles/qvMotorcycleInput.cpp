/*
 * Passes time and player input on to qvMotorcycle, which Awake looks up. Bindings read in Update,
 * and the MoveInput and External calls made from outside, are stored as fields on the motorcycle,
 * while UpdateMotor runs apart from them in the fixed step. A jump press goes straight to Jump
 * instead.
 */
#include "addon/vehicles/qvMotorcycleInput.h"

#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleRider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

void qvMotorcycleInput::Awake() {
    vc = Ref<qvMotorcycle>(GetComponent<qvMotorcycle>());
}

// Init needs the capsule that the motorcycle's own Awake looks up, so it is called here and not
// from Awake.
void qvMotorcycleInput::Start() {
    if (qvMotorcycle* motorcycle = vc.Resolve()) {
        motorcycle->Init();
    }
}

void qvMotorcycleInput::FixedUpdate() {
    qvMotorcycle* motorcycle = vc.Resolve();
    if (motorcycle == nullptr || Time::timeScale() == 0.0f) {
        return;
    }
    // Shared with Update: MoveInput passes on whichever of the two step times was written last.
    deltaTime = Time::fixedDeltaTime();
    motorcycle->UpdateMotor(deltaTime);
    motorcycle->UpdateAnimator(deltaTime);
}

void qvMotorcycleInput::Update() {
    if (!vc.IsValid() || Time::timeScale() == 0.0f) {
        return;
    }
    deltaTime = Time::deltaTime();
    if (onUpdate.HasHandlers()) {
        onUpdate.Invoke(deltaTime);
    }
    // Looked up after onUpdate has run, since a handler may have taken the motorcycle or its rider
    // away.
    const qvMotorcycle* motorcycle = vc.Resolve();
    if (motorcycle != nullptr && motorcycle->rider.IsValid()) {
        InputHandle();
    }
}

void qvMotorcycleInput::SetLockAllInput(bool value) {
    lockInput = value;
    lockMoveInput = value;
}

void qvMotorcycleInput::InputHandle() {
    if (lockInput) {
        return;
    }
    // Lets the binding decide; a BoostInput(true) made from elsewhere lasts until this line next
    // runs.
    BoostInput(false);
    HandbrakeInput();
    JumpInput();
}

void qvMotorcycleInput::MoveInput(Vector3 input) {
    qvMotorcycle* motorcycle = vc.Resolve();
    if (lockMoveInput || motorcycle == nullptr) {
        return;
    }
    // Stored as well as passed on, because UpdateGear picks the gear from this field.
    motorcycle->input = input;
    motorcycle->UpdateInput(input, deltaTime);
}

void qvMotorcycleInput::JumpInput() {
    qvMotorcycle* motorcycle = vc.Resolve();
    if (motorcycle != nullptr && jumpInput.GetButtonDown()) {
        motorcycle->Jump();
    }
}

void qvMotorcycleInput::BoostInput(bool isManual) {
    if (qvMotorcycle* motorcycle = vc.Resolve()) {
        motorcycle->boostInput = isManual || (boostInput.useInput && boostInput.GetButton());
    }
}

void qvMotorcycleInput::HandbrakeInput() {
    if (qvMotorcycle* motorcycle = vc.Resolve()) {
        motorcycle->handBrakeInput = handBrakeInput.useInput && handBrakeInput.GetButton();
    }
}

void qvMotorcycleInput::ExternalBrakeInput(float brakeInput) {
    if (qvMotorcycle* motorcycle = vc.Resolve()) {
        motorcycle->brakeInput = brakeInput;
    }
}

// HandbrakeInput overwrites this on each frame it runs, so the value lasts while no rider is on or
// lockInput is set.
void qvMotorcycleInput::ExternalHandBrakeInput(bool handBrake) {
    if (qvMotorcycle* motorcycle = vc.Resolve()) {
        motorcycle->handBrakeInput = handBrake;
    }
}

void qvMotorcycleInput::Describe(TypeTable<qvMotorcycleInput>& table) {
    table.Base<qvBehaviour>();
    table.Field("boostInput", &qvMotorcycleInput::boostInput);
    table.Field("handBrakeInput", &qvMotorcycleInput::handBrakeInput);
    table.Field("jumpInput", &qvMotorcycleInput::jumpInput);
    table.Field("lockInput", &qvMotorcycleInput::lockInput);
    table.Field("lockMoveInput", &qvMotorcycleInput::lockMoveInput);
    table.Operation("SetLockAllInput", &qvMotorcycleInput::SetLockAllInput);
    table.Operation("InputHandle", &qvMotorcycleInput::InputHandle);
    table.Operation("JumpInput", &qvMotorcycleInput::JumpInput);
    table.Operation("BoostInput", &qvMotorcycleInput::BoostInput);
    table.Operation("HandbrakeInput", &qvMotorcycleInput::HandbrakeInput);
    table.Operation("ExternalBrakeInput", &qvMotorcycleInput::ExternalBrakeInput);
    table.Operation("ExternalHandBrakeInput", &qvMotorcycleInput::ExternalHandBrakeInput);
}
