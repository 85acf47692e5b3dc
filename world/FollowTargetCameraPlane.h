#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

namespace engine {
class Transform;
}

// The airplane's chase camera: trails Target at an offset in its frame that grows with speed (dynamic zoom), with
// three fixed views on keys (cockpit, tail, cinematic). Lives on the airplane camera; follows in the fixed step.
class FollowTargetCameraPlane final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    float BaseDistance = 20.0f;         // meters behind at rest
    float BaseHeight = 10.0f;           // meters above
    float PositionFollowSpeed = 10.0f;  // per second
    float RotationFollowSpeed = 5.0f;   // per second
    float SpeedZoomFactor = 0.1f;       // extra meters per unit of speed
    float MinZoomDistance = 10.0f;
    float MaxZoomDistance = 50.0f;
    engine::KeyCode CockpitViewKey = engine::KeyCode::C;
    engine::KeyCode TailViewKey = engine::KeyCode::T;
    engine::KeyCode CinematicViewKey = engine::KeyCode::V;
    engine::Vector3 cockpitOffset{0.0f, 2.0f, 2.0f};
    engine::Vector3 tailOffset{0.0f, 5.0f, -30.0f};
    engine::Vector3 cinematicOffset{10.0f, 15.0f, -50.0f};
    engine::Vector3 currentOffset{0.0f, 10.0f, -20.0f};  // in the target's frame

    // The dynamic zoom's offset at `speed`.
    [[nodiscard]] engine::Vector3 ZoomOffset(float speed) const;

    static void Describe(engine::TypeTable<FollowTargetCameraPlane>& table);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};
