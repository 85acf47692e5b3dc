/*
 * Animates a line from a hand to a target point. ThrowRope starts a routine that fixes the number
 * of points and waves from the distance, then calls SetPoint each frame until the rope arrives and
 * the callback runs. SetPoint carries the tip's position from call to call in currentRopePosition,
 * and UpdateRope can draw a plain straight line in its place.
 */
#include "addon/abilities/qvRope.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

#include <numbers>

using namespace engine;

namespace {

float ResolutionFactor(qvRope::RESOLUTION resolution) {
    switch (resolution) {
        case qvRope::RESOLUTION::Low: return qvRope::RESOLUTION_LOW;
        case qvRope::RESOLUTION::High: return qvRope::RESOLUTION_HIGH;
        case qvRope::RESOLUTION::Ultra: return qvRope::RESOLUTION_ULTRA;
        case qvRope::RESOLUTION::Normal: break;
    }
    return 1.0f;
}

}  // namespace

void qvRope::Start() {
    line_ = GetGameObject().GetComponent<LineRenderer>();
    if (LineRenderer* line = line_.Resolve()) {
        // ThrowPoint and targetPosition are world positions, so the points written to the line
        // must be read as such.
        line->useWorldSpace = true;
    }
}

Vector3 qvRope::ThrowPoint() const {
    const Transform* hand = throwTransform.Resolve();
    return hand != nullptr ? hand->GetPosition() : GetTransform().GetPosition();
}

void qvRope::ThrowRope(Vector3 target, std::function<void()> onArrived) {
    targetPosition = target;
    // A throw stopped here never runs its onArrived.
    RemoveRope();
    throwRoutine_ = StartRoutine(ThrowRoutine(std::move(onArrived)));
}

void qvRope::RemoveRope() {
    if (throwRoutine_.IsRunning()) {
        StopRoutine(throwRoutine_);
    }
    throwRoutine_ = {};
    if (LineRenderer* line = line_.Resolve()) {
        line->SetPositionCount(0);
    }
}

Routine qvRope::ThrowRoutine(std::function<void()> onArrived) {
    float distance = Vector3::Distance(ThrowPoint(), targetPosition);
    // Fixed for the whole throw, even if the hand moves: 10 metres give 80 points at Normal, 40 at
    // Low, 120 at High and 160 at Ultra. Fractions are cut off.
    currentRopeResolution = static_cast<int>(distance * static_cast<float>(RESOLUTION_PER_UNIT));
    if (ropeResolution != RESOLUTION::Normal) {
        currentRopeResolution =
            static_cast<int>(static_cast<float>(currentRopeResolution) * ResolutionFactor(ropeResolution));
    }
    if (LineRenderer* line = line_.Resolve()) {
        line->SetPositionCount(currentRopeResolution);
    }
    waveCount = distance * waveCountPerUnit;
    currentRopePosition = ThrowPoint();
    float percent = 0.0f;
    while (percent <= 1.0f) {
        percent += Time::deltaTime() * animationSpeed;
        SetPoint(percent);
        co_await WaitNextFrame();
    }
    // The loop's last step can overshoot 1, so this call ends the throw at exactly 1, where the
    // wobble is zero and the rope is straight.
    SetPoint(1.0f);
    // Cleared before the callback, so onArrived already sees IsThrowing as false and may start a
    // new throw, whose handle is then not wiped.
    throwRoutine_ = {};
    if (onArrived) {
        onArrived();
    }
}

void qvRope::SetPoint(float percent) {
    LineRenderer* line = line_.Resolve();
    if (line == nullptr) {
        return;
    }
    Vector3 from = ThrowPoint();
    Vector3 direction = targetPosition - from;
    // A target on top of the hand gives no direction to look along, hence the fallback.
    Quaternion along = direction.magnitude() > 0.00001f ? Quaternion::LookRotation(direction.normalized(), Vector3::up)
                                                        : Quaternion::identity;
    Vector3 up = along * Vector3::up;
    Vector3 right = along * Vector3::right;
    // Moves on from the last tip position, not from the hand, so every call advances the tip.
    // Calls with 0.25 and then 0.5 leave 0.75 * 0.5 = 0.375 of the way.
    currentRopePosition = Vector3::Lerp(currentRopePosition, targetPosition, Mathf::Clamp01(percent));
    constexpr float pi = std::numbers::pi_v<float>;
    // Capped by the line's own count, so a line cleared or cut to two points meanwhile is not
    // written past its end.
    int count = Mathf::Min(currentRopeResolution, line->positionCount());
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(currentRopeResolution);
        // The wobble shrinks towards the tip through 1 - t, and swings to nothing as percent nears
        // 1. The sine on up and the cosine on right below turn it into a spiral, and the default
        // waveCurve's 0 at t = 0 pins the near end to the hand.
        float a = (1.0f - t) * waveSizeMultiplier * Mathf::Sin((1.0f - percent) * wobbleCount * pi);
        float shape = waveCurve.Evaluate(t);
        Vector3 point = Vector3::Lerp(from, currentRopePosition, t) +
                        up * (a * Mathf::Sin(t * waveCount * pi) * shape) +
                        right * (a * Mathf::Cos(t * waveCount * pi) * shape);
        line->SetPosition(i, point);
    }
}

void qvRope::UpdateRope(bool draw) {
    LineRenderer* line = line_.Resolve();
    if (!draw) {
        // The target is lost here, so drawing again needs a new one set first; otherwise the line
        // would run to the world origin.
        targetPosition = Vector3::zero;
        if (line != nullptr) {
            line->SetPositionCount(0);
        }
        return;
    }
    if (line == nullptr) {
        return;
    }
    line->SetPositionCount(2);
    line->SetPosition(0, ThrowPoint());
    line->SetPosition(1, targetPosition);
}

void qvRope::Describe(TypeTable<qvRope>& table) {
    table.Base<qvBehaviour>();
    table.Field("ropeResolution", &qvRope::ropeResolution);
    table.Field("waveCountPerUnit", &qvRope::waveCountPerUnit);
    table.Field("wobbleCount", &qvRope::wobbleCount);
    table.Field("animationSpeed", &qvRope::animationSpeed);
    table.Field("waveCurve", &qvRope::waveCurve);
    table.Field("waveSizeMultiplier", &qvRope::waveSizeMultiplier);
    table.Field("throwTransform", &qvRope::throwTransform);
    table.Operation("SetThrowTransform", &qvRope::SetThrowTransform);
    table.Operation("RemoveRope", &qvRope::RemoveRope);
    table.Operation("UpdateRope", &qvRope::UpdateRope);
    table.Operation("SetPoint", &qvRope::SetPoint);
}
