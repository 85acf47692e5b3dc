/*
 * Draws a rope between the hand and a moving end point as a line bent by a sine wave. DrawStep
 * picks one of three ways each frame: DrawThrown while isOnAction holds, DrawWindBack after a
 * release, or an emptied line once releaseImmediately is set. currentGrapplePosition carries over
 * between frames and is shared by all three, so a wind-back starts wherever the thrown end had got
 * to. SetUpLine comes before any drawing, since it prepares the line and puts the spring at rest.
 */
#include "addon/abilities/SpringRopeWave.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

#include <numbers>

using namespace engine;

namespace {

constexpr float kMinDirectionLength = 0.00001f;

// The rope's frame turned along `direction`: `axis` (world up or right) as seen by a rope running that way. A
// rope of no length keeps the world axis.
Vector3 AxisAlong(Vector3 direction, Vector3 axis) {
    if (direction.magnitude() < kMinDirectionLength) {
        return axis;
    }
    return Quaternion::LookRotation(direction.normalized(), Vector3::up) * axis;
}

}  // namespace

void SpringRopeWave::SetUpLine(LineRenderer* line) {
    spring.SetTarget(0.0f);
    spring.Reset();
    if (line == nullptr) {
        return;
    }
    line->useWorldSpace = true;
    line->startWidth = ropeWidth;
    line->endWidth = ropeWidth;
    line->SetPositionCount(0);
}

void SpringRopeWave::BeginThrow() {
    throwPending_ = true;
}

int SpringRopeWave::Segments() const {
    return Mathf::Max(quality, 1);
}

void SpringRopeWave::DrawStep(LineRenderer& line, Vector3 goal, float deltaTime) {
    const Transform* hand = throwTransform.Resolve();
    if (hand == nullptr) {
        return;
    }
    Vector3 throwPoint = hand->GetPosition();
    if (isOnAction) {
        DrawThrown(line, throwPoint, goal, deltaTime);
        return;
    }
    if (releaseImmediately) {
        // With the end back at the hand, the next throw starts from there and not from the old
        // goal.
        currentGrapplePosition = throwPoint;
        spring.Reset();
        line.SetPositionCount(0);
        return;
    }
    DrawWindBack(line, throwPoint, deltaTime);
}

void SpringRopeWave::DrawThrown(LineRenderer& line, Vector3 throwPoint, Vector3 goal, float deltaTime) {
    int segments = Segments();
    if (line.positionCount() == 0 || throwPending_) {
        throwPending_ = false;
        spring.SetVelocity(velocity);
        line.SetPositionCount(segments + 1);
        releaseQuality = segments;
    }
    spring.SetStrength(strength);
    spring.SetDamper(damper);
    spring.Update(deltaTime);

    Vector3 up = AxisAlong(goal - throwPoint, Vector3::up);
    // Each frame closes a share of the remaining gap: at ropeSpeed 5 and a frame of 0.02 s that is
    // 0.1, so 10 m shrinks to 9, then 8.1. The clamp stops a long frame from overshooting the
    // goal.
    currentGrapplePosition = Vector3::Lerp(currentGrapplePosition, goal, Mathf::Clamp01(deltaTime * ropeSpeed));
    for (int i = 0; i <= segments; ++i) {
        float d = static_cast<float>(i) / static_cast<float>(segments);
        // The sine is 0 at d = 0, so the rope stays attached to the hand. With waveCount 3 the
        // midpoint d = 0.5 gives sin(1.5 pi) = -1, a full wave height before the spring and the
        // curve scale it.
        Vector3 offset = up * (waveHeight * Mathf::Sin(d * waveCount * std::numbers::pi_v<float>) * spring.Value() *
                               affectCurve.Evaluate(d));
        line.SetPosition(i, Vector3::Lerp(throwPoint, currentGrapplePosition, d) + offset);
    }
}

void SpringRopeWave::DrawWindBack(LineRenderer& line, Vector3 throwPoint, float deltaTime) {
    spring.Update(deltaTime);
    currentGrapplePosition =
        Vector3::Lerp(currentGrapplePosition, throwPoint, Mathf::Clamp01(deltaTime * ropeSpeed * 2.0f));
    // The end closes in geometrically and never lands exactly on the hand: near enough is home, and the next
    // frame clears the line.
    if (Vector3::Distance(currentGrapplePosition, throwPoint) <= kWoundBackDistance) {
        releaseImmediately = true;
        return;
    }
    // The count comes from the throw, so a change of quality since then does not alter a rope
    // winding back.
    int segments = Mathf::Max(releaseQuality, 1);
    if (line.positionCount() != segments + 1) {
        line.SetPositionCount(segments + 1);
    }
    Vector3 right = AxisAlong(currentGrapplePosition - throwPoint, Vector3::right);
    for (int i = 0; i <= segments; ++i) {
        float d = static_cast<float>(i) / static_cast<float>(segments);
        Vector3 offset = right * (waveHeight * Mathf::Sin(d * 2.0f * std::numbers::pi_v<float>) * spring.Value() *
                                  affectCurve.Evaluate(d));
        line.SetPosition(i, Vector3::Lerp(throwPoint, currentGrapplePosition, d) + offset);
    }
}
