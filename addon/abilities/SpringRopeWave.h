#pragma once

#include "addon/abilities/qvSpring.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

// What the two spring ropes share: a wavy line from the hand to a goal whose waves a damped spring scales, wound
// back into the hand when released. The grappling hook's rope aims at a transform, the grappling rope's at a
// world point; each keeps its own goal and hands it to DrawStep once a frame, after all motion of the frame.
class SpringRopeWave {
public:
    float ropeWidth = 0.05f;  // meters, both ends of the line
    int quality = 500;        // segments: the line has quality + 1 points
    float damper = 3.0f;
    float strength = 100.0f;
    float velocity = 60.0f;   // the spring's velocity at each throw
    float waveCount = 3.0f;   // half-waves along the rope while thrown
    float waveHeight = 1.0f;  // meters
    float ropeSpeed = 5.0f;   // per second: how fast the rope end follows its goal
    engine::AnimationCurve affectCurve{{0.0f, 0.0f}, {0.6f, 0.6f}, {1.0f, 0.0f}};
    qvSpring spring;
    engine::Ref<engine::Transform> throwTransform;  // the hand the rope leaves from
    engine::Vector3 currentGrapplePosition;         // the drawn rope end
    bool isOnAction = false;                        // thrown
    bool releaseImmediately = true;                 // a release clears the line at once
    int releaseQuality = 0;                         // the point count taken at the throw

    void SetThrowTransform(engine::Ref<engine::Transform> transform) { throwTransform = transform; }

    // Meters from the hand within which a rope winding back counts as home, and is cleared.
    static constexpr float kWoundBackDistance = 0.02f;

protected:
    SpringRopeWave() = default;

    // World-space drawing at ropeWidth, no points until the first throw, and a spring resting at 0.
    void SetUpLine(engine::LineRenderer* line);
    // Marks a throw: its first drawn frame restarts the spring, even while a released rope is still winding back.
    void BeginThrow();
    // One frame of drawing toward `goal`: the thrown rope, the wind-back, or the cleared line. Nothing without a
    // throw transform.
    void DrawStep(engine::LineRenderer& line, engine::Vector3 goal, float deltaTime);

private:
    // quality, never below 1, so each point's share of the rope is defined.
    [[nodiscard]] int Segments() const;
    void DrawThrown(engine::LineRenderer& line, engine::Vector3 throwPoint, engine::Vector3 goal, float deltaTime);
    void DrawWindBack(engine::LineRenderer& line, engine::Vector3 throwPoint, float deltaTime);

    bool throwPending_ = false;
};
