/*
 * Moves a character along a ladder by placing its body directly in each fixed step. The trigger
 * callbacks record the ladder in reach, Update turns a button press or an automatic ladder into a
 * hold on it, and FixedUpdate then climbs until an end is reached or the exit button lets go. The
 * ladder in reach and the ladder being climbed are separate references, so leaving the trigger in
 * mid-climb does not end the climb.
 */
#include "packages/thirdperson/vLadderAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "packages/thirdperson/ClimbingBody.h"
#include "packages/thirdperson/vThirdPersonMotor.h"
#include "packages/thirdperson/vTriggerLadderAction.h"

using namespace engine;

void vLadderAction::Update() {
    // While climbing only the exit button is read, so neither way of taking hold can run a second
    // time on top of a climb.
    if (isUsingLadder) {
        if (exitInput.GetButtonDown()) {
            ExitLadder(LadderExit::LetGo);
        }
        return;
    }
    const vTriggerLadderAction* ladder = targetLadderAction.Resolve();
    const vThirdPersonMotor* motor = GetMotor();
    // An automatic ladder needs no press, but it still waits until the motor is out of any other
    // action.
    if (ladder != nullptr && ladder->autoAction && motor != nullptr && !motor->customAction) {
        TriggerEnterLadder();
        return;
    }
    EnterLadderInput();
}

void vLadderAction::FixedUpdate() {
    if (isUsingLadder) {
        Climb(Time::fixedDeltaTime());
    }
}

void vLadderAction::OnTriggerEnter(Collider& other) {
    if (vTriggerLadderAction* ladder = other.GetGameObject().GetComponent<vTriggerLadderAction>()) {
        targetLadderAction = Ref<vTriggerLadderAction>(ladder);
        ladder->OnPlayerEnter.Invoke();
    }
}

void vLadderAction::OnTriggerExit(Collider& other) {
    vTriggerLadderAction* ladder = other.GetGameObject().GetComponent<vTriggerLadderAction>();
    if (ladder == nullptr) {
        return;
    }
    // Only the ladder being left is forgotten. With overlapping triggers, entering A, then B, then
    // leaving A keeps B as the target.
    if (targetLadderAction.Resolve() == ladder) {
        targetLadderAction = {};
    }
    ladder->OnPlayerExit.Invoke();
}

void vLadderAction::EnterLadderInput() {
    const vTriggerLadderAction* ladder = targetLadderAction.Resolve();
    const vThirdPersonMotor* motor = GetMotor();
    if (ladder == nullptr || motor == nullptr || motor->customAction) {
        return;
    }
    if (!enterInput.GetButtonDown() || enterLadderStarted || isUsingLadder || ladder->autoAction) {
        return;
    }
    TriggerEnterLadder();
}

// Checks only that a ladder and a motor exist. Whether the character is busy or already climbing
// is for the caller to test, as Update and EnterLadderInput do.
void vLadderAction::TriggerEnterLadder() {
    vTriggerLadderAction* ladder = targetLadderAction.Resolve();
    vThirdPersonMotor* motor = GetMotor();
    if (ladder == nullptr || motor == nullptr) {
        Debug::LogWarning("vLadderAction.TriggerEnterLadder: '{}' needs a ladder in reach and a motor",
                          GetGameObject().GetName());
        return;
    }

    const Transform& hold = ladder->GetMatchTarget();
    ClimbingBody::Take(*motor);
    ClimbingBody::Place(*motor, hold.GetPosition(), hold.GetRotation());
    // The climb state is complete before the events fire, so a listener already sees the character
    // on the ladder.
    currentLadderAction = targetLadderAction;
    isUsingLadder = true;
    enterLadderStarted = true;
    ladder->OnDoAction.Invoke();
    OnEnterLadder.Invoke();
}

void vLadderAction::Climb(float deltaSeconds) {
    enterLadderStarted = false;
    vThirdPersonMotor* motor = GetMotor();
    const vTriggerLadderAction* ladder = currentLadderAction.Resolve();
    // A motor or ladder that no longer resolves ends the climb as a plain let-go.
    if (motor == nullptr || ladder == nullptr) {
        ExitLadder(LadderExit::LetGo);
        return;
    }

    const Transform& hold = ladder->GetMatchTarget();
    float input = verticalInput.GetAxis();
    Transform& transform = GetTransform();
    // At full stick, a speed of 1.5 and a step of 0.02 s, the feet move 0.03 m.
    Vector3 feet = transform.GetPosition() + Vector3::up * (input * climbSpeed * deltaSeconds);
    // The ladder is climbed along its own line: only the height changes while holding on.
    Vector3 onLadder(hold.GetPosition().x, feet.y, hold.GetPosition().z);
    // Both ends need input toward them. Taking hold puts the feet exactly at the bottom height,
    // and without the input test the next step would end the climb at once.
    if (input > 0.0f && ladder->HasTopExit() && onLadder.y >= ladder->GetTopExitFeetHeight()) {
        ExitLadder(LadderExit::Top);
        return;
    }
    if (input < 0.0f && onLadder.y <= hold.GetPosition().y) {
        // A step that overshoots the bottom is set back to it before the exit: with the hold at
        // 2.0, feet at 1.98 are placed at 2.0.
        ClimbingBody::Place(*motor, Vector3(onLadder.x, hold.GetPosition().y, onLadder.z), hold.GetRotation());
        ExitLadder(LadderExit::Bottom);
        return;
    }
    ClimbingBody::Place(*motor, onLadder, hold.GetRotation());
}

void vLadderAction::ExitLadder(LadderExit exit) {
    if (!isUsingLadder) {
        return;
    }
    vThirdPersonMotor* motor = GetMotor();
    // Resolved before the reference is cleared below, because the top exit still needs this
    // ladder's exit point.
    const vTriggerLadderAction* ladder = currentLadderAction.Resolve();
    isUsingLadder = false;
    enterLadderStarted = false;
    currentLadderAction = {};
    if (motor == nullptr) {
        return;
    }
    if (exit == LadderExit::Top && ladder != nullptr) {
        if (const Transform* top = ladder->topExitPoint.Resolve()) {
            ClimbingBody::Place(*motor, top->GetPosition(), top->GetRotation());
        }
    }
    ClimbingBody::Release(*motor);
    OnExitLadder.Invoke();
}

vThirdPersonMotor* vLadderAction::GetMotor() const {
    return GetGameObject().GetComponent<vThirdPersonMotor>();
}

void vLadderAction::Describe(TypeTable<vLadderAction>& table) {
    // After the controller's fixed step, so the climb has the last word on where the body is.
    table.ExecutionOrder(100);
    table.Field("enterInput", &vLadderAction::enterInput);
    table.Field("exitInput", &vLadderAction::exitInput);
    table.Field("verticalInput", &vLadderAction::verticalInput);
    table.Field("climbSpeed", &vLadderAction::climbSpeed);
    table.Operation("TriggerEnterLadder", &vLadderAction::TriggerEnterLadder);
}
