/*
 * Keeps three flags about one hook target (hero near, on screen, can be hooked) and raises an
 * event each time one of them changes. The near flag drives the other two through their own
 * setters, so one change of it can raise up to three events. Every event goes out through a single
 * helper that can also log it.
 */
#include "addon/abilities/qvGrapplingHookTarget.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

using namespace engine;

void qvGrapplingHookTarget::SetIsPlayerEnter(bool value) {
    if (value == isPlayerEnter_) {
        return;
    }
    // The flag is stored before any event goes out, so a listener that reads it sees the new
    // value, and one that sets the same value again returns at once.
    isPlayerEnter_ = value;
    if (value) {
        Raise(OnPlayerEnter, "OnPlayerEnter");
        SetIsHookTargetOnScreen(true);
        // This raises OnTargetDisabled only if the target had been enabled while the hero was
        // still away; on a fresh target it changes nothing.
        SetIsHookTargetEnabled(false);
        return;
    }
    SetIsHookTargetOnScreen(false);
    SetIsHookTargetEnabled(false);
    Raise(OnPlayerExit, "OnPlayerExit");
}

void qvGrapplingHookTarget::SetIsHookTargetOnScreen(bool value) {
    if (value == isHookTargetOnScreen_) {
        return;
    }
    isHookTargetOnScreen_ = value;
    if (value) {
        Raise(OnTargetInScreen, "OnTargetInScreen");
    } else {
        Raise(OnTargetOutofScreen, "OnTargetOutofScreen");
    }
}

void qvGrapplingHookTarget::SetIsHookTargetEnabled(bool value) {
    if (value == isHookTargetEnabled_) {
        return;
    }
    isHookTargetEnabled_ = value;
    if (value) {
        Raise(OnTargetEnabled, "OnTargetEnabled");
    } else {
        Raise(OnTargetDisabled, "OnTargetDisabled");
    }
}

void qvGrapplingHookTarget::Raise(UIEvent<>& event, const char* name) {
    if (debugMode) {
        Debug::Log("{} of {} invoked", name, GetGameObject().GetName());
    }
    event.Invoke();
}

// The three flags are not registered, but their setters are, so a change made by name still raises
// the events.
void qvGrapplingHookTarget::Describe(TypeTable<qvGrapplingHookTarget>& table) {
    table.Base<qvBehaviour>();
    table.Field("hookTargetTransform", &qvGrapplingHookTarget::hookTargetTransform);
    table.Field("destinationTransform", &qvGrapplingHookTarget::destinationTransform);
    table.Field("animationState", &qvGrapplingHookTarget::animationState);
    table.Field("releaseHookTime", &qvGrapplingHookTarget::releaseHookTime);
    table.Field("moveSpeed", &qvGrapplingHookTarget::moveSpeed);
    table.Field("debugMode", &qvGrapplingHookTarget::debugMode);
    table.Field("OnPlayerEnter", &qvGrapplingHookTarget::OnPlayerEnter);
    table.Field("OnTargetInScreen", &qvGrapplingHookTarget::OnTargetInScreen);
    table.Field("OnTargetOutofScreen", &qvGrapplingHookTarget::OnTargetOutofScreen);
    table.Field("OnTargetEnabled", &qvGrapplingHookTarget::OnTargetEnabled);
    table.Field("OnTargetDisabled", &qvGrapplingHookTarget::OnTargetDisabled);
    table.Field("OnPlayerExit", &qvGrapplingHookTarget::OnPlayerExit);
    table.Operation("SetIsPlayerEnter", &qvGrapplingHookTarget::SetIsPlayerEnter);
    table.Operation("SetIsHookTargetOnScreen", &qvGrapplingHookTarget::SetIsHookTargetOnScreen);
    table.Operation("SetIsHookTargetEnabled", &qvGrapplingHookTarget::SetIsHookTargetEnabled);
}
