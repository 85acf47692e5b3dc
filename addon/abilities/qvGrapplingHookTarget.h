#pragma once

#include "addon/abilities/qvGrapplingHook.h"
#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Transform;
}

// A place in the level the grappling hook can be thrown at: where the hook attaches (and the sight test aims),
// where the hero is carried to, the move's animation and speed. Lives on an object tagged for the hook. Its three
// flags tell the scene when the hero came near, when it is on screen and when it can be hooked.
class qvGrapplingHookTarget final : public qvBehaviour {
public:
    engine::Ref<engine::Transform> hookTargetTransform;
    engine::Ref<engine::Transform> destinationTransform;
    qvGrapplingHook::GrapplingAnimationType animationState =
        qvGrapplingHook::GrapplingAnimationType::GrapplingTwistFlip;
    float releaseHookTime = 1.0f;  // share of the move after which the rope retracts; 1 = never early
    float moveSpeed = 12.0f;       // meters per second
    bool debugMode = false;
    engine::UIEvent<> OnPlayerEnter;
    engine::UIEvent<> OnTargetInScreen;
    engine::UIEvent<> OnTargetOutofScreen;
    engine::UIEvent<> OnTargetEnabled;
    engine::UIEvent<> OnTargetDisabled;
    engine::UIEvent<> OnPlayerExit;

    // Each setter does nothing when the value does not change.
    // Entering raises OnPlayerEnter and puts the target on screen, not yet enabled; leaving takes it off screen
    // and disables it before OnPlayerExit.
    void SetIsPlayerEnter(bool value);
    void SetIsHookTargetOnScreen(bool value);
    void SetIsHookTargetEnabled(bool value);
    [[nodiscard]] bool GetIsPlayerEnter() const { return isPlayerEnter_; }
    [[nodiscard]] bool GetIsHookTargetOnScreen() const { return isHookTargetOnScreen_; }
    [[nodiscard]] bool GetIsHookTargetEnabled() const { return isHookTargetEnabled_; }

    static void Describe(engine::TypeTable<qvGrapplingHookTarget>& table);

private:
    void Raise(engine::UIEvent<>& event, const char* name);

    bool isPlayerEnter_ = false;
    bool isHookTargetOnScreen_ = false;
    bool isHookTargetEnabled_ = false;
};
