#include "addon/core/qvLadderAction.h"

#include "addon/core/qvTriggerLadderAction.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/vThirdPersonMotor.h"

using namespace engine;

void qvLadderAction::EnterLadderInput() {
    const vTriggerLadderAction* ladder = targetLadderAction.Resolve();
    const vThirdPersonMotor* motor = GetMotor();
    if (ladder == nullptr || motor == nullptr || motor->customAction) {
        return;
    }
    if (useOnlyOnGrounded && (motor->isJumping || !motor->isGrounded || motor->isRolling)) {
        return;
    }
    if (!enterInput.GetButtonDown() || enterLadderStarted || isUsingLadder || ladder->autoAction) {
        return;
    }
    TriggerEnterLadder();
}

// The height is the character's before the entry: taking hold puts the feet on the hold at once.
void qvLadderAction::TriggerEnterLadder() {
    const float feet = GetTransform().GetPosition().y;
    vLadderAction::TriggerEnterLadder();
    auto* ladder = dynamic_cast<qvTriggerLadderAction*>(currentLadderAction.Resolve());
    // Only a hold of its own moves: the ladder's own transform is never dragged to the character.
    Transform* hold = ladder != nullptr ? ladder->matchTarget.Resolve() : nullptr;
    if (hold == nullptr || ladder->isStaticEnterMatchTarget || !isUsingLadder) {
        return;
    }
    const Vector3 at = hold->GetPosition();
    hold->SetPosition(Vector3(at.x, feet + ladder->enterMatchTargetYOffset, at.z));
}

void qvLadderAction::Describe(TypeTable<qvLadderAction>& table) {
    table.Base<vLadderAction>();
    table.Field("useOnlyOnGrounded", &qvLadderAction::useOnlyOnGrounded);
}
