#pragma once

#include "engine/core/RecordCodec.h"

#include <string>

// One input of the character under three names: a keyboard key or axis ("Space", "Horizontal"), a game-pad
// button or axis from the axis table ("X", "LeftAnalogHorizontal"), and a virtual button or axis of the
// on-screen controls ("X", "Horizontal"). A read combines the three: a button is down when any source is, an
// axis takes the source with the largest magnitude. Names that exist nowhere read as nothing, silently.
struct InputBinding {
    bool useInput = true;  // false: reads as nothing
    std::string keyboard;
    std::string joystick;
    std::string mobile;

    InputBinding() = default;
    InputBinding(std::string keyboardName, std::string joystickName, std::string mobileName)
        : keyboard(std::move(keyboardName)), joystick(std::move(joystickName)), mobile(std::move(mobileName)) {}

    [[nodiscard]] bool GetButton() const;
    [[nodiscard]] bool GetButtonDown() const;
    [[nodiscard]] bool GetButtonUp() const;
    [[nodiscard]] float GetAxis() const;
    [[nodiscard]] float GetAxisRaw() const;

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("useInput", self.useInput);
        fn("keyboard", self.keyboard);
        fn("joystick", self.joystick);
        fn("mobile", self.mobile);
    }
};

template <>
struct engine::FieldCodec<InputBinding> {
    static bool Read(const Value& data, InputBinding& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "an input binding object");
    }
    static Value Write(const InputBinding& value, FieldContext& ctx) { return engine::record_codec::Write(value, ctx); }
};
