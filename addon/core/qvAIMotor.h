#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/AIMotor.h"

// The add-on's AI motor layer: events after the frame step, the animator's move step and the late step, for
// abilities and effects that follow an AI character, and the add-on's rules for that move step (stand still in an
// action or without input, follow the animation's pose while movement is locked, band speeds otherwise).
class qvAIMotor : public AIMotor {
public:
    using OnUpdateEvent = engine::Event<>;

    OnUpdateEvent onUpdate;
    OnUpdateEvent onAnimatorMove;
    OnUpdateEvent onLateUpdate;

    std::uint64_t AddOnUpdate(std::function<void()> handler) { return onUpdate.Subscribe(std::move(handler)); }
    void RemoveOnUpdate(std::uint64_t id) { onUpdate.Unsubscribe(id); }
    std::uint64_t AddOnAnimatorMove(std::function<void()> handler) {
        return onAnimatorMove.Subscribe(std::move(handler));
    }
    void RemoveOnAnimatorMove(std::uint64_t id) { onAnimatorMove.Unsubscribe(id); }
    std::uint64_t AddOnLateUpdate(std::function<void()> handler) { return onLateUpdate.Subscribe(std::move(handler)); }
    void RemoveOnLateUpdate(std::uint64_t id) { onLateUpdate.Unsubscribe(id); }

    void UpdateAI() override;

    static void Describe(engine::TypeTable<qvAIMotor>& table);

protected:
    void OnAnimatorMove() override;
    void LateUpdate() override;

private:
    // The move step's locomotion part; false when it stopped early (no event then).
    bool MoveByAnimator(engine::Animator& body);
};
