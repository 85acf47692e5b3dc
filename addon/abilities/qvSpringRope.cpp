/*
 * Connects the rope's wave drawing to an engine component. Throw and Release only change the goal
 * and the flags, while LateUpdate passes the goal and the frame time to DrawStep on every frame,
 * thrown or not. The line renderer is looked up once in Start, and without it nothing is drawn.
 */
#include "addon/abilities/qvSpringRope.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

void qvSpringRope::Start() {
    line_ = GetGameObject().GetComponent<LineRenderer>();
    SetUpLine(line_.Resolve());
}

void qvSpringRope::Throw(Vector3 target) {
    if (!throwTransform) {
        Debug::LogError("[QIX-GrapplingRope]throwTransform must be set");
        return;
    }
    // The goal and the flag are in place before BeginThrow, so the throw starts from the new
    // values.
    targetPosition = target;
    isOnAction = true;
    BeginThrow();
}

void qvSpringRope::Release(bool immediate) {
    // Only state changes here; the next LateUpdate runs the drawing step with it.
    targetPosition = Vector3::zero;
    isOnAction = false;
    releaseImmediately = immediate;
}

void qvSpringRope::LateUpdate() {
    if (LineRenderer* line = line_.Resolve()) {
        DrawStep(*line, targetPosition, Time::deltaTime());
    }
}

void qvSpringRope::Describe(TypeTable<qvSpringRope>& table) {
    table.Base<qvBehaviour>();
    table.Field("ropeWidth", &qvSpringRope::ropeWidth);
    table.Field("quality", &qvSpringRope::quality);
    table.Field("damper", &qvSpringRope::damper);
    table.Field("strength", &qvSpringRope::strength);
    table.Field("velocity", &qvSpringRope::velocity);
    table.Field("waveCount", &qvSpringRope::waveCount);
    table.Field("waveHeight", &qvSpringRope::waveHeight);
    table.Field("ropeSpeed", &qvSpringRope::ropeSpeed);
    table.Field("affectCurve", &qvSpringRope::affectCurve);
    table.Field("throwTransform", &qvSpringRope::throwTransform);
    table.Field("targetPosition", &qvSpringRope::targetPosition);
    table.Field("releaseImmediately", &qvSpringRope::releaseImmediately);
    table.Operation("SetThrowTransform", &qvSpringRope::SetThrowTransform);
    table.Operation("Release", &qvSpringRope::Release);
}
