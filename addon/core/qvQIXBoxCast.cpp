#include "addon/core/qvQIXBoxCast.h"

#include "addon/core/RecordCodec.h"
#include "engine/core/Transform.h"

#include <array>
#include <string_view>

using namespace engine;

qvQIXBoxCast::qvQIXBoxCast(Vector3 origin, Vector3 halfExtents, float maxDistance)
    : origin(origin), halfExtents(halfExtents), maxDistance(maxDistance) {}

qvQIXBoxCast::qvQIXBoxCast(Vector3 origin, Vector3 halfExtents, float maxDistance, float backOff)
    : qvQIXCast(backOff), origin(origin), halfExtents(halfExtents), maxDistance(maxDistance) {}

void qvQIXBoxCast::Cast(const Transform& transform, Vector3 direction, Quaternion orientation,
                        Vector3 /*lossyScale*/, LayerMask targetLayerMask, QueryTriggerInteraction query,
                        IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(transform.TransformPoint(origin), direction, orientation, {}, targetLayerMask, query, filter);
}

void qvQIXBoxCast::Cast(const Transform& transform, Vector3 direction, Quaternion orientation,
                        Vector3 /*lossyScale*/, std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                        QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(transform.TransformPoint(origin), direction, orientation, ignoreTags, targetLayerMask, query, filter);
}

void qvQIXBoxCast::Cast(Vector3 direction, Quaternion orientation, Vector3 /*lossyScale*/, LayerMask targetLayerMask,
                        QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(origin, direction, orientation, {}, targetLayerMask, query, filter);
}

void qvQIXBoxCast::Cast(Vector3 direction, Quaternion orientation, Vector3 /*lossyScale*/,
                        std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                        QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(origin, direction, orientation, ignoreTags, targetLayerMask, query, filter);
}

void qvQIXBoxCast::CastFrom(Vector3 worldOrigin, Vector3 direction, Quaternion orientation,
                            std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                            QueryTriggerInteraction query, IQIXColliderFilter* filter) {
    if (!useCast) {
        ReportNothing();
        return;
    }
    const int count = Physics::BoxCastNonAlloc(BackedOff(worldOrigin, direction), halfExtents, direction, hits,
                                               orientation, maxDistance, targetLayerMask, query);
    ReportClosestHit(count, ignoreTags, filter, 0.0f);
}

namespace {
constexpr std::array<std::string_view, 5> kFieldNames{"useCast", "backOff", "origin", "halfExtents", "maxDistance"};
}  // namespace

bool FieldCodec<qvQIXBoxCast>::Read(const Value& data, qvQIXBoxCast& out, FieldContext& ctx) {
    std::array<const Value*, 5> items{};
    if (!record_codec::CollectItems(data, kFieldNames, items, ctx, "an object of the box cast's settings")) {
        return false;
    }
    qvQIXBoxCast read = out;
    if (!record_codec::ReadItem(kFieldNames[0], items[0], read.useCast, ctx) ||
        !record_codec::ReadItem(kFieldNames[1], items[1], read.backOff, ctx) ||
        !record_codec::ReadItem(kFieldNames[2], items[2], read.origin, ctx) ||
        !record_codec::ReadItem(kFieldNames[3], items[3], read.halfExtents, ctx) ||
        !record_codec::ReadItem(kFieldNames[4], items[4], read.maxDistance, ctx)) {
        return false;
    }
    out = read;
    return true;
}

Value FieldCodec<qvQIXBoxCast>::Write(const qvQIXBoxCast& value, FieldContext& ctx) {
    Value data = Value::MakeObject();
    data.Set("useCast", Value(value.useCast));
    data.Set("backOff", Value(value.backOff));
    data.Set("origin", FieldCodec<Vector3>::Write(value.origin, ctx));
    data.Set("halfExtents", FieldCodec<Vector3>::Write(value.halfExtents, ctx));
    data.Set("maxDistance", Value(value.maxDistance));
    return data;
}
