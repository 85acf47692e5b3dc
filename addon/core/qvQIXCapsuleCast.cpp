#include "addon/core/qvQIXCapsuleCast.h"

#include "addon/core/RecordCodec.h"
#include "engine/core/Transform.h"

#include <array>
#include <string_view>

using namespace engine;

qvQIXCapsuleCast::qvQIXCapsuleCast(Vector3 origin1, Vector3 origin2, float radius, float maxDistance)
    : origin1(origin1), origin2(origin2), radius(radius), maxDistance(maxDistance) {}

qvQIXCapsuleCast::qvQIXCapsuleCast(Vector3 origin1, Vector3 origin2, float radius, float maxDistance, float backOff)
    : qvQIXCast(backOff), origin1(origin1), origin2(origin2), radius(radius), maxDistance(maxDistance) {}

void qvQIXCapsuleCast::Cast(const Transform& transform, Vector3 direction, LayerMask targetLayerMask,
                            QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(transform.TransformPoint(origin1), transform.TransformPoint(origin2), direction, {}, targetLayerMask,
             query, filter);
}

void qvQIXCapsuleCast::Cast(const Transform& transform, Vector3 direction, std::span<const std::string> ignoreTags,
                            LayerMask targetLayerMask, QueryTriggerInteraction query, IQIXColliderFilter* filter,
                            bool /*debug*/) {
    CastFrom(transform.TransformPoint(origin1), transform.TransformPoint(origin2), direction, ignoreTags,
             targetLayerMask, query, filter);
}

void qvQIXCapsuleCast::Cast(Vector3 direction, LayerMask targetLayerMask, QueryTriggerInteraction query,
                            IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(origin1, origin2, direction, {}, targetLayerMask, query, filter);
}

void qvQIXCapsuleCast::Cast(Vector3 direction, std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                            QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(origin1, origin2, direction, ignoreTags, targetLayerMask, query, filter);
}

void qvQIXCapsuleCast::CastFrom(Vector3 worldOrigin1, Vector3 worldOrigin2, Vector3 direction,
                                std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                                QueryTriggerInteraction query, IQIXColliderFilter* filter) {
    if (!useCast) {
        ReportNothing();
        return;
    }
    const int count = Physics::CapsuleCastNonAlloc(BackedOff(worldOrigin1, direction),
                                                   BackedOff(worldOrigin2, direction), radius, direction, hits,
                                                   maxDistance, targetLayerMask, query);
    ReportClosestHit(count, ignoreTags, filter, radius);
}

namespace {
constexpr std::array<std::string_view, 6> kFieldNames{"useCast", "backOff", "origin1", "origin2", "radius",
                                                      "maxDistance"};
}  // namespace

bool FieldCodec<qvQIXCapsuleCast>::Read(const Value& data, qvQIXCapsuleCast& out, FieldContext& ctx) {
    std::array<const Value*, 6> items{};
    if (!record_codec::CollectItems(data, kFieldNames, items, ctx, "an object of the capsule cast's settings")) {
        return false;
    }
    qvQIXCapsuleCast read = out;
    if (!record_codec::ReadItem(kFieldNames[0], items[0], read.useCast, ctx) ||
        !record_codec::ReadItem(kFieldNames[1], items[1], read.backOff, ctx) ||
        !record_codec::ReadItem(kFieldNames[2], items[2], read.origin1, ctx) ||
        !record_codec::ReadItem(kFieldNames[3], items[3], read.origin2, ctx) ||
        !record_codec::ReadItem(kFieldNames[4], items[4], read.radius, ctx) ||
        !record_codec::ReadItem(kFieldNames[5], items[5], read.maxDistance, ctx)) {
        return false;
    }
    out = read;
    return true;
}

Value FieldCodec<qvQIXCapsuleCast>::Write(const qvQIXCapsuleCast& value, FieldContext& ctx) {
    Value data = Value::MakeObject();
    data.Set("useCast", Value(value.useCast));
    data.Set("backOff", Value(value.backOff));
    data.Set("origin1", FieldCodec<Vector3>::Write(value.origin1, ctx));
    data.Set("origin2", FieldCodec<Vector3>::Write(value.origin2, ctx));
    data.Set("radius", Value(value.radius));
    data.Set("maxDistance", Value(value.maxDistance));
    return data;
}
