#pragma once

#include "engine/core/RecordCodec.h"
#include "engine/core/Vector3.h"

#include <string>

// One named set of camera values ("Default", "Aiming", "SoftFlying", ...). The camera eases its current state
// toward the state it was asked for; the hub writes both. A plain value.
struct ThirdPersonCameraState {
    std::string Name = "Default";
    float forward = -1.0f;         // side of the pivot along the view axis: -1 places the camera behind
    float right = 0.35f;           // meters to the side of the target
    float defaultDistance = 2.5f;  // meters behind the pivot
    float maxDistance = 3.0f;
    float minDistance = 0.5f;
    float height = 1.4f;             // meters above the target's feet
    float smooth = 10.0f;            // per second: how fast the current state follows
    float smoothDamp = 0.0f;         // per second: how fast the pivot catches up with the target; 0 is at once
    float xMouseSensitivity = 3.0f;  // degrees per unit of look input
    float yMouseSensitivity = 3.0f;
    float yMinLimit = -40.0f;  // degrees of pitch
    float yMaxLimit = 80.0f;
    float xMinLimit = -360.0f;  // degrees of yaw
    float xMaxLimit = 360.0f;
    engine::Vector3 rotationOffSet;  // degrees added to the view rotation
    float cullingHeight = 0.2f;      // meters the pivot rises when the view is blocked
    float cullingMinDist = 0.1f;     // meters: the closest the camera comes to the pivot
    bool useZoom = false;

    // Moves every number a share `t` (0..1) of the way toward `target`; the name and flags become the target's.
    void Slerp(const ThirdPersonCameraState& target, float t);

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("Name", self.Name);
        fn("forward", self.forward);
        fn("right", self.right);
        fn("defaultDistance", self.defaultDistance);
        fn("maxDistance", self.maxDistance);
        fn("minDistance", self.minDistance);
        fn("height", self.height);
        fn("smooth", self.smooth);
        fn("smoothDamp", self.smoothDamp);
        fn("xMouseSensitivity", self.xMouseSensitivity);
        fn("yMouseSensitivity", self.yMouseSensitivity);
        fn("yMinLimit", self.yMinLimit);
        fn("yMaxLimit", self.yMaxLimit);
        fn("xMinLimit", self.xMinLimit);
        fn("xMaxLimit", self.xMaxLimit);
        fn("rotationOffSet", self.rotationOffSet);
        fn("cullingHeight", self.cullingHeight);
        fn("cullingMinDist", self.cullingMinDist);
        fn("useZoom", self.useZoom);
    }
};

template <>
struct engine::FieldCodec<ThirdPersonCameraState> {
    static bool Read(const Value& data, ThirdPersonCameraState& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a camera state object");
    }
    static Value Write(const ThirdPersonCameraState& value, FieldContext& ctx) {
        return engine::record_codec::Write(value, ctx);
    }
};
