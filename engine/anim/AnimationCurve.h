#pragma once

#include "engine/anim/WrapMode.h"
#include "engine/core/FieldCodec.h"

#include <initializer_list>
#include <vector>

namespace engine {

// One key of a curve. Tangents are slopes (value units per time unit); an infinite tangent makes the segment
// on that side a step that holds the earlier key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float keyTime, float keyValue) : time(keyTime), value(keyValue) {}
    Keyframe(float keyTime, float keyValue, float in, float out)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out) {}
    [[nodiscard]] bool operator==(const Keyframe&) const = default;
};

// A value over time given by keys with tangents, evaluated as cubic Hermite segments the way the well-known
// engine does. Outside its keys the curve holds its end values, loops or ping-pongs (`preWrapMode` before the
// first key, `postWrapMode` after the last). A value type: copy it freely.
//
// Scene data: {"keys": [[time, value], [time, value, inTangent, outTangent], ...], "preWrap": "Clamp",
// "postWrap": "Loop"}, or just the array of keys. Tangents may be "Infinity" or "-Infinity" (steps).
class AnimationCurve final {
public:
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-shaped ease between the two points (flat tangents at both ends).
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A flat line at `value` from timeStart to timeEnd.
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys; the key's value for a curve with one.
    [[nodiscard]] float Evaluate(float time) const;

    // Inserts a key in time order and returns its index, or -1 (and changes nothing) when a key already sits at
    // that time.
    int AddKey(Keyframe key);
    // The same for a key whose tangents are made smooth: the slope between its neighbours (or towards its only
    // neighbour; flat when it is alone). The neighbours keep their tangents.
    int AddKey(float time, float value);
    // Replaces key `index` and re-sorts; returns the key's new index, or -1 for an index outside the keys or a
    // time that another key holds.
    int MoveKey(int index, Keyframe key);
    // Returns false for an index outside the keys.
    bool RemoveKey(int index);

    [[nodiscard]] const std::vector<Keyframe>& GetKeys() const { return keys_; }
    // Sorts them by time; of two keys at one time the first given is kept.
    void SetKeys(std::vector<Keyframe> keys);
    [[nodiscard]] int GetLength() const { return static_cast<int>(keys_.size()); }
    // Checks the index; a key outside the range reads as a default key.
    [[nodiscard]] Keyframe GetKey(int index) const;

    [[nodiscard]] bool operator==(const AnimationCurve&) const = default;

private:
    [[nodiscard]] float WrapTime(float time) const;
    [[nodiscard]] float EvaluateInside(float time) const;
    [[nodiscard]] int FindIndexAt(float time) const;

    std::vector<Keyframe> keys_;
};

template <>
struct FieldCodec<AnimationCurve> {
    static bool Read(const Value& v, AnimationCurve& out, FieldContext& ctx);
    static Value Write(const AnimationCurve& value, FieldContext& ctx);
};

}  // namespace engine
