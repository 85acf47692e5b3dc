#pragma once

#include "engine/core/RecordCodec.h"

// One set of locomotion speeds. The motor keeps one for free movement and one for strafing; the hero and the hub
// write them. A plain value, copied into its owner.
struct MovementSpeed {
    float movementSmooth = 6.0f;   // per second: how fast the velocity follows the input
    float animationSmooth = 0.2f;  // seconds the animator's input floats take to follow
    float rotationSpeed = 16.0f;   // per second: how fast the body turns toward its move direction
    bool walkByDefault = false;
    bool rotateWithCamera = false;  // face the camera's heading instead of the move direction
    float walkSpeed = 2.0f;         // meters per second
    float runningSpeed = 4.0f;
    float sprintSpeed = 6.0f;
    float crouchSpeed = 2.0f;

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("movementSmooth", self.movementSmooth);
        fn("animationSmooth", self.animationSmooth);
        fn("rotationSpeed", self.rotationSpeed);
        fn("walkByDefault", self.walkByDefault);
        fn("rotateWithCamera", self.rotateWithCamera);
        fn("walkSpeed", self.walkSpeed);
        fn("runningSpeed", self.runningSpeed);
        fn("sprintSpeed", self.sprintSpeed);
        fn("crouchSpeed", self.crouchSpeed);
    }
};

template <>
struct engine::FieldCodec<MovementSpeed> {
    static bool Read(const Value& data, MovementSpeed& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a movement speed object");
    }
    static Value Write(const MovementSpeed& value, FieldContext& ctx) {
        return engine::record_codec::Write(value, ctx);
    }
};
