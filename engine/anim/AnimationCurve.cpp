/*
 * Evaluates keyframed curves, edits their keys and converts them to and from scene data.
 * Evaluation first maps the time into the range of the keys by the wrap modes, then finds the two
 * keys around it and blends them. This rests on one invariant that the editing methods keep: keys
 * are sorted by time and no two share a time. The codec builds its curves through SetKeys, so
 * loaded data gets the same order.
 */
#include "engine/anim/AnimationCurve.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

bool IsEarlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// A step when either side's tangent is infinite, else cubic Hermite with the tangents scaled to the segment.
float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) {
    float span = b.time - a.time;
    // Guards the division below.
    if (span <= 0.0f) {
        return a.value;
    }
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
        return a.value;
    }
    // The weights work on s, which runs from 0 to 1, while tangents are slopes per time unit,
    // hence the factor span on both tangent terms. For keys (0, 0) and (2, 10) with flat tangents,
    // time 1 gives s = 0.5, h00 = h01 = 0.5 and the result 5. With both facing tangents at 5 the
    // terms add 0.125 * 2 * 5 and -0.125 * 2 * 5, which cancel, and the result is again 5.
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float Slope(const Keyframe& a, const Keyframe& b) {
    float span = b.time - a.time;
    return span > 0.0f ? (b.value - a.value) / span : 0.0f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    SetKeys(std::vector<Keyframe>(keys));
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below and cannot hold two keys, so the start value alone is
    // kept.
    if (timeStart == timeEnd) {
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    }
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // The outer tangents can stay 0: a segment reads only the out tangent of its earlier key and
    // the in tangent of its later one.
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    }
    // The two-argument keys leave their tangents at 0, which is what gives the ease its flat ends.
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) {
        return AnimationCurve{Keyframe(timeStart, value)};
    }
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (keys_.size() == 1) {
        return keys_.front().value;
    }
    return EvaluateInside(WrapTime(time));
}

float AnimationCurve::WrapTime(float time) const {
    float first = keys_.front().time;
    float last = keys_.back().time;
    float span = last - first;
    bool before = time < first;
    bool after = time > last;
    if ((!before && !after) || span <= 0.0f) {
        return Mathf::Clamp(time, first, last);
    }
    WrapMode mode = before ? preWrapMode : postWrapMode;
    switch (mode) {
        case WrapMode::Loop: return first + Mathf::Repeat(time - first, span);
        case WrapMode::PingPong: return first + Mathf::PingPong(time - first, span);
        // Modes other than Loop and PingPong hold the nearest end.
        default: return before ? first : last;
    }
}

// The search finds the first key strictly later than the time, so a time exactly on a key starts
// the segment that follows it. A step therefore takes its new value at the key's own time, not
// just after it.
float AnimationCurve::EvaluateInside(float time) const {
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    return EvaluateSegment(*(next - 1), *next, time);
}

// Compares times exactly, as SetKeys does when it drops duplicates; keys that differ by the
// smallest amount are separate keys.
int AnimationCurve::FindIndexAt(float time) const {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i].time == time) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimationCurve::AddKey(Keyframe key) {
    if (FindIndexAt(key.time) >= 0) {
        return -1;
    }
    auto position = std::upper_bound(keys_.begin(), keys_.end(), key, IsEarlier);
    auto inserted = keys_.insert(position, key);
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    if (index < 0) {
        return -1;
    }
    bool hasPrevious = index > 0;
    bool hasNext = index + 1 < GetLength();
    float tangent = 0.0f;
    // Between two neighbours the new key's own value has no part in the slope: adding (1, 5)
    // between (0, 0) and (2, 4) gives (4 - 0) / (2 - 0) = 2 for both tangents.
    if (hasPrevious && hasNext) {
        tangent = Slope(keys_[index - 1], keys_[index + 1]);
    } else if (hasPrevious) {
        tangent = Slope(keys_[index - 1], keys_[index]);
    } else if (hasNext) {
        tangent = Slope(keys_[index], keys_[index + 1]);
    }
    keys_[index].inTangent = tangent;
    keys_[index].outTangent = tangent;
    return index;
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= GetLength()) {
        return -1;
    }
    // Both checks come before the erase, so a refused move leaves the curve unchanged. The key may
    // keep its own time, which is why finding itself is no conflict.
    int holder = FindIndexAt(key.time);
    if (holder >= 0 && holder != index) {
        return -1;
    }
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= GetLength()) {
        return false;
    }
    keys_.erase(keys_.begin() + index);
    return true;
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The sort must be stable and come first: std::unique removes only adjacent duplicates and
    // keeps the first of each run, which is then the first one given.
    std::stable_sort(keys.begin(), keys.end(), IsEarlier);
    auto sameTime = [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; };
    keys.erase(std::unique(keys.begin(), keys.end(), sameTime), keys.end());
    keys_ = std::move(keys);
}

Keyframe AnimationCurve::GetKey(int index) const {
    if (index < 0 || index >= GetLength()) {
        return {};
    }
    return keys_[index];
}

namespace {

// JSON has no number for infinity, so steps are spelled as strings. On failure `out` is left
// untouched.
bool ReadTangent(const Value& v, float& out) {
    if (v.IsNumber()) {
        out = static_cast<float>(v.AsDouble());
        return true;
    }
    if (!v.IsString()) {
        return false;
    }
    if (v.AsString() == "Infinity") {
        out = std::numeric_limits<float>::infinity();
        return true;
    }
    if (v.AsString() == "-Infinity") {
        out = -std::numeric_limits<float>::infinity();
        return true;
    }
    return false;
}

Value WriteTangent(float tangent) {
    if (std::isinf(tangent)) {
        return Value(tangent > 0.0f ? "Infinity" : "-Infinity");
    }
    return Value(tangent);
}

bool ReadKey(const Value& v, Keyframe& key, FieldContext& ctx) {
    if (!v.IsArray() || (v.Size() != 2 && v.Size() != 4)) {
        return codec_detail::Fail(ctx, "a key [time, value] or [time, value, inTangent, outTangent]", v);
    }
    const Value::Array& items = v.AsArray();
    if (!items[0].IsNumber() || !items[1].IsNumber()) {
        ctx.error = "a key's time and value must be numbers";
        return false;
    }
    // The short form leaves both tangents at 0, so such a key is flat, not smoothed as in
    // AddKey(time, value).
    key = Keyframe(static_cast<float>(items[0].AsDouble()), static_cast<float>(items[1].AsDouble()));
    if (items.size() == 4 && (!ReadTangent(items[2], key.inTangent) || !ReadTangent(items[3], key.outTangent))) {
        ctx.error = "a key's tangents must be numbers, \"Infinity\" or \"-Infinity\"";
        return false;
    }
    return true;
}

// An absent mode succeeds without touching `out`, so the curve's default of Clamp stays.
bool ReadWrap(const Value* v, WrapMode& out, FieldContext& ctx) {
    if (v == nullptr) {
        return true;
    }
    std::optional<WrapMode> mode = v->IsString() ? ParseWrapMode(v->AsString()) : std::nullopt;
    if (!mode) {
        return codec_detail::Fail(ctx, "a wrap mode (\"Clamp\", \"Once\", \"Loop\", \"PingPong\", \"ClampForever\")",
                                  *v);
    }
    out = *mode;
    return true;
}

}  // namespace

bool FieldCodec<AnimationCurve>::Read(const Value& v, AnimationCurve& out, FieldContext& ctx) {
    const Value* keys = v.IsArray() ? &v : v.Find("keys");
    if (keys == nullptr || !keys->IsArray()) {
        return codec_detail::Fail(ctx, "a curve {\"keys\": [[time, value, inTangent, outTangent], ...]}", v);
    }
    // Everything is read into a local curve and moved to `out` only at the end, so a failed read
    // leaves the caller's curve as it was.
    AnimationCurve curve;
    if (!ReadWrap(v.Find("preWrap"), curve.preWrapMode, ctx) ||
        !ReadWrap(v.Find("postWrap"), curve.postWrapMode, ctx)) {
        return false;
    }
    std::vector<Keyframe> parsed;
    for (std::size_t i = 0; i < keys->Size(); ++i) {
        Keyframe key;
        if (!ReadKey(keys->AsArray()[i], key, ctx)) {
            // Puts the zero-based position before the message from ReadKey, so a fault in the
            // third key starts with "keys[2]: ".
            ctx.error = "keys[" + std::to_string(i) + "]: " + ctx.error;
            return false;
        }
        parsed.push_back(key);
    }
    curve.SetKeys(std::move(parsed));
    out = std::move(curve);
    return true;
}

// Writes the object form with four items per key, even for flat tangents, and spells infinite ones
// the way ReadTangent expects.
Value FieldCodec<AnimationCurve>::Write(const AnimationCurve& value, FieldContext&) {
    Value::Array keys;
    for (const Keyframe& key : value.GetKeys()) {
        keys.push_back(Value(Value::Array{Value(key.time), Value(key.value), WriteTangent(key.inTangent),
                                          WriteTangent(key.outTangent)}));
    }
    Value curve = Value::MakeObject();
    curve.Set("keys", Value(std::move(keys)));
    curve.Set("preWrap", Value(GetWrapModeName(value.preWrapMode)));
    curve.Set("postWrap", Value(GetWrapModeName(value.postWrapMode)));
    return curve;
}

}  // namespace engine
