#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody;
}  // namespace engine
class qvThirdPersonController;
class qvThirdPersonInput;

// The hero as the abilities on it reach it: through the add-on's input to the controller, and from there to the
// animator and the body; and the steps the carried moves (hook and rope) share. Every call resolves afresh, and
// any part may be missing: the look-ups then give nullptr and the steps leave that part alone.
struct AbilityHero final {
    [[nodiscard]] static qvThirdPersonController* FindController(engine::Ref<qvThirdPersonInput> input);
    // The controller's animator; the hero's own while there is no controller.
    [[nodiscard]] static engine::Animator* FindAnimator(engine::Ref<qvThirdPersonInput> input,
                                                        const engine::GameObject& hero);
    [[nodiscard]] static engine::Rigidbody* FindBody(engine::Ref<qvThirdPersonInput> input);

    // A carried move's hold ends: the hero stands up, falls under gravity again, and gets its input and its own
    // camera state back.
    static void StandUp(engine::Ref<qvThirdPersonInput> input, const engine::GameObject& hero);
    // After StandUp at the move's end: the hero leaves the ground state, to fall or land on its own.
    static void LeaveGround(engine::Ref<qvThirdPersonInput> input, const engine::GameObject& hero);
    // One fixed step of a move that costs stamina (`perSecond`; 0 or less costs none). False when the hero has
    // none left, and the move is to end.
    [[nodiscard]] static bool TrySpendMoveStamina(qvThirdPersonController& controller, float perSecond,
                                                  float recoveryDelay);
};
