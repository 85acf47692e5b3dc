#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <functional>

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

// A rope that shoots out from the hand to a point along a curve with a wobble that dies as it arrives, then
// calls back. Drawn on the line renderer of its own object, in world space, with 8 points per meter of rope
// (scaled by the resolution).
class qvRope final : public qvBehaviour {
public:
    enum class RESOLUTION { Low = 0, Normal = 1, High = 2, Ultra = 3 };

    RESOLUTION ropeResolution = RESOLUTION::Normal;
    int currentRopeResolution = 0;   // points of the line during the throw
    float waveCountPerUnit = 0.85f;  // half-waves per meter
    float waveCount = 0.0f;
    float wobbleCount = 3.5f;
    float animationSpeed = 2.0f;  // throws per second: 2 takes half a second
    engine::AnimationCurve waveCurve{{0.0f, 0.0f}, {0.3f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}};
    float waveSizeMultiplier = 1.0f;
    engine::Ref<engine::Transform> throwTransform;
    engine::Vector3 currentRopePosition;
    engine::Vector3 targetPosition;

    static constexpr int RESOLUTION_PER_UNIT = 8;
    static constexpr float RESOLUTION_LOW = 0.5f;
    static constexpr float RESOLUTION_HIGH = 1.5f;
    static constexpr float RESOLUTION_ULTRA = 2.0f;

    void SetThrowTransform(engine::Ref<engine::Transform> transform) { throwTransform = transform; }
    // Shoots the rope at `target`; a throw under way is stopped and its line cleared first. `onArrived` runs once
    // the rope has reached the target.
    void ThrowRope(engine::Vector3 target, std::function<void()> onArrived);
    // Stops a throw and clears the line.
    void RemoveRope();
    // A straight line from the hand to the target, or (false) no line and no target.
    void UpdateRope(bool draw);
    // The rope drawn at `percent` (0..1) of its way out.
    void SetPoint(float percent);

    [[nodiscard]] bool IsThrowing() const { return throwRoutine_.IsRunning(); }

    static void Describe(engine::TypeTable<qvRope>& table);

protected:
    void Start() override;

private:
    engine::Routine ThrowRoutine(std::function<void()> onArrived);
    [[nodiscard]] engine::Vector3 ThrowPoint() const;

    engine::Ref<engine::LineRenderer> line_;
    engine::RoutineHandle throwRoutine_;
};
