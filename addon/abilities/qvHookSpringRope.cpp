/*
 * Draws a rope from a hand towards a target that may move. Throw and Release set the state the
 * drawing depends on: the target, the thrown flag and the manner of release. LateUpdate then takes
 * one drawing step per frame towards the target's position at that moment. Start must have found
 * the line renderer first, as LateUpdate draws nothing without one.
 */
#include "addon/abilities/qvHookSpringRope.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

void qvHookSpringRope::Start() {
    line_ = GetGameObject().GetComponent<LineRenderer>();
    SetUpLine(line_.Resolve());
}

// The hand is checked before anything changes, so a refused throw leaves an earlier target and
// flag as they were.
void qvHookSpringRope::Throw(Ref<Transform> target) {
    if (!throwTransform) {
        Debug::LogError("[QIX-GrapplingHook]throwTransform must be set");
        return;
    }
    targetTransform = target;
    isOnAction = true;
    BeginThrow();
}

// Nothing is drawn here: with the target cleared, the next LateUpdate passes the rope's current
// end as the goal, and the drawing step goes on from there.
void qvHookSpringRope::Release(bool immediate) {
    targetTransform = {};
    isOnAction = false;
    releaseImmediately = immediate;
}

void qvHookSpringRope::LateUpdate() {
    LineRenderer* line = line_.Resolve();
    if (line == nullptr) {
        return;
    }
    const Transform* target = targetTransform.Resolve();
    // A target that went away mid-throw leaves the rope where it reached.
    Vector3 goal = target != nullptr ? target->GetPosition() : currentGrapplePosition;
    DrawStep(*line, goal, Time::deltaTime());
}

void qvHookSpringRope::Describe(TypeTable<qvHookSpringRope>& table) {
    table.Base<qvBehaviour>();
    table.Field("ropeWidth", &qvHookSpringRope::ropeWidth);
    table.Field("quality", &qvHookSpringRope::quality);
    table.Field("damper", &qvHookSpringRope::damper);
    table.Field("strength", &qvHookSpringRope::strength);
    table.Field("velocity", &qvHookSpringRope::velocity);
    table.Field("waveCount", &qvHookSpringRope::waveCount);
    table.Field("waveHeight", &qvHookSpringRope::waveHeight);
    table.Field("ropeSpeed", &qvHookSpringRope::ropeSpeed);
    table.Field("affectCurve", &qvHookSpringRope::affectCurve);
    table.Field("throwTransform", &qvHookSpringRope::throwTransform);
    table.Field("targetTransform", &qvHookSpringRope::targetTransform);
    table.Field("releaseImmediately", &qvHookSpringRope::releaseImmediately);
    table.Operation("SetThrowTransform", &qvHookSpringRope::SetThrowTransform);
    table.Operation("Throw", &qvHookSpringRope::Throw);
    table.Operation("Release", &qvHookSpringRope::Release);
}
