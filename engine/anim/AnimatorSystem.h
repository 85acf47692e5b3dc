#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Animation;
class Animator;

// Steps the enabled animators and legacy clip players of the running engine: animators in Normal and
// UnscaledTime mode and every clip player after Update and routines, AnimatePhysics animators once per fixed
// step. Each list runs in the order its members were enabled. Made by the first animator or clip player that
// needs it.
class AnimatorSystem final : public EngineSystem {
public:
    // The running engine's system, added to it if missing.
    [[nodiscard]] static AnimatorSystem& Get();
    // The running engine's system, or nullptr (nothing is added).
    [[nodiscard]] static AnimatorSystem* TryGet();

    // Adding twice or removing one that is not there is harmless.
    void AddAnimator(Animator& animator);
    void RemoveAnimator(const Animator& animator);
    void AddAnimation(Animation& animation);
    void RemoveAnimation(const Animation& animation);

    void OnFixedStep(float fixedDeltaTime) override;
    void OnAnimate(float deltaTime) override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
};

}  // namespace engine
