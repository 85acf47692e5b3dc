#include "addon/core/qvQIXOverlapSphere.h"

#include "addon/core/RecordCodec.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <array>
#include <string_view>

using namespace engine;

namespace {
std::size_t BufferSize(int resultCount) {
    return static_cast<std::size_t>(std::max(0, resultCount));
}
}  // namespace

qvQIXOverlapSphere::qvQIXOverlapSphere() : results(kDefaultResultCount) {}

qvQIXOverlapSphere::qvQIXOverlapSphere(float radius, int resultCount)
    : radius(radius), results(BufferSize(resultCount)) {}

qvQIXOverlapSphere::qvQIXOverlapSphere(Vector3 origin, float radius, int resultCount)
    : origin(origin), radius(radius), results(BufferSize(resultCount)) {}

qvQIXOverlapSphere::qvQIXOverlapSphere(Vector3 origin, float radius, int resultCount, float backOff)
    : qvQIXCast(backOff), origin(origin), radius(radius), results(BufferSize(resultCount)) {}

void qvQIXOverlapSphere::ClearResult() {
    isDetected = false;
    distance = 0.0f;
    resultList.clear();
}

void qvQIXOverlapSphere::Overlap(const Transform& transform, LayerMask targetLayerMask, QueryTriggerInteraction query,
                                 IQIXColliderFilter* filter, bool /*debug*/) {
    OverlapAt(transform.TransformPoint(origin), {}, targetLayerMask, query, filter);
}

void qvQIXOverlapSphere::Overlap(const Transform& transform, std::span<const std::string> ignoreTags,
                                 LayerMask targetLayerMask, QueryTriggerInteraction query, IQIXColliderFilter* filter,
                                 bool /*debug*/) {
    OverlapAt(transform.TransformPoint(origin), ignoreTags, targetLayerMask, query, filter);
}

void qvQIXOverlapSphere::Overlap(LayerMask targetLayerMask, QueryTriggerInteraction query, IQIXColliderFilter* filter,
                                 bool /*debug*/) {
    OverlapAt(origin, {}, targetLayerMask, query, filter);
}

void qvQIXOverlapSphere::Overlap(std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                                 QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    OverlapAt(origin, ignoreTags, targetLayerMask, query, filter);
}

// Without useCast nothing is asked and the last resultList stays; isDetected reads false either way.
void qvQIXOverlapSphere::OverlapAt(Vector3 center, std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                                   QueryTriggerInteraction query, IQIXColliderFilter* filter) {
    distance = 0.0f;
    if (!useCast) {
        isDetected = false;
        return;
    }
    const int count = Physics::OverlapSphereNonAlloc(center, radius, results, targetLayerMask, query);
    const int kept = ignoreTags.empty() ? GetOverlaps(count, filter, results, resultList)
                                        : GetOverlaps(count, ignoreTags, filter, results, resultList);
    isDetected = kept > 0;
}

namespace {
constexpr std::array<std::string_view, 5> kFieldNames{"useCast", "backOff", "origin", "radius", "resultCount"};
}  // namespace

bool FieldCodec<qvQIXOverlapSphere>::Read(const Value& data, qvQIXOverlapSphere& out, FieldContext& ctx) {
    std::array<const Value*, 5> items{};
    if (!record_codec::CollectItems(data, kFieldNames, items, ctx, "an object of the overlap sphere's settings")) {
        return false;
    }
    qvQIXOverlapSphere read = out;
    int resultCount = static_cast<int>(read.results.size());
    if (!record_codec::ReadItem(kFieldNames[0], items[0], read.useCast, ctx) ||
        !record_codec::ReadItem(kFieldNames[1], items[1], read.backOff, ctx) ||
        !record_codec::ReadItem(kFieldNames[2], items[2], read.origin, ctx) ||
        !record_codec::ReadItem(kFieldNames[3], items[3], read.radius, ctx) ||
        !record_codec::ReadItem(kFieldNames[4], items[4], resultCount, ctx)) {
        return false;
    }
    read.results.assign(BufferSize(resultCount), Ref<Collider>{});
    out = read;
    return true;
}

Value FieldCodec<qvQIXOverlapSphere>::Write(const qvQIXOverlapSphere& value, FieldContext& ctx) {
    Value data = Value::MakeObject();
    data.Set("useCast", Value(value.useCast));
    data.Set("backOff", Value(value.backOff));
    data.Set("origin", FieldCodec<Vector3>::Write(value.origin, ctx));
    data.Set("radius", Value(value.radius));
    data.Set("resultCount", Value(static_cast<int>(value.results.size())));
    return data;
}
