#include "addon/core/qvQIXRayCast.h"

#include "addon/core/RecordCodec.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"

#include <array>
#include <string_view>

using namespace engine;

qvQIXRayCast::qvQIXRayCast(Vector3 origin, float maxDistance) : origin(origin), maxDistance(maxDistance) {}

qvQIXRayCast::qvQIXRayCast(Vector3 origin, float maxDistance, float backOff)
    : qvQIXCast(backOff), origin(origin), maxDistance(maxDistance) {}

void qvQIXRayCast::Cast(const Transform& transform, Vector3 direction, LayerMask targetLayerMask,
                        QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(transform.TransformPoint(origin), direction, {}, targetLayerMask, query, filter);
}

void qvQIXRayCast::Cast(const Transform& transform, Vector3 direction, std::span<const std::string> ignoreTags,
                        LayerMask targetLayerMask, QueryTriggerInteraction query, IQIXColliderFilter* filter,
                        bool /*debug*/) {
    CastFrom(transform.TransformPoint(origin), direction, ignoreTags, targetLayerMask, query, filter);
}

void qvQIXRayCast::Cast(Vector3 direction, LayerMask targetLayerMask, QueryTriggerInteraction query,
                        IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(origin, direction, {}, targetLayerMask, query, filter);
}

void qvQIXRayCast::Cast(Vector3 direction, std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                        QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(origin, direction, ignoreTags, targetLayerMask, query, filter);
}

void qvQIXRayCast::CastFrom(Vector3 worldOrigin, Vector3 direction, std::span<const std::string> ignoreTags,
                            LayerMask targetLayerMask, QueryTriggerInteraction query, IQIXColliderFilter* filter) {
    if (!useCast) {
        ReportNothing();
        return;
    }
    const Ray ray(BackedOff(worldOrigin, direction), direction);
    const int count = Physics::RaycastNonAlloc(ray, hits, maxDistance, targetLayerMask, query);
    ReportClosestHit(count, ignoreTags, filter, 0.0f);
}

namespace {
constexpr std::array<std::string_view, 4> kFieldNames{"useCast", "backOff", "origin", "maxDistance"};
}  // namespace

bool FieldCodec<qvQIXRayCast>::Read(const Value& data, qvQIXRayCast& out, FieldContext& ctx) {
    std::array<const Value*, 4> items{};
    if (!record_codec::CollectItems(data, kFieldNames, items, ctx, "an object of the ray's settings")) {
        return false;
    }
    qvQIXRayCast read = out;
    if (!record_codec::ReadItem(kFieldNames[0], items[0], read.useCast, ctx) ||
        !record_codec::ReadItem(kFieldNames[1], items[1], read.backOff, ctx) ||
        !record_codec::ReadItem(kFieldNames[2], items[2], read.origin, ctx) ||
        !record_codec::ReadItem(kFieldNames[3], items[3], read.maxDistance, ctx)) {
        return false;
    }
    out = read;
    return true;
}

Value FieldCodec<qvQIXRayCast>::Write(const qvQIXRayCast& value, FieldContext& ctx) {
    Value data = Value::MakeObject();
    data.Set("useCast", Value(value.useCast));
    data.Set("backOff", Value(value.backOff));
    data.Set("origin", FieldCodec<Vector3>::Write(value.origin, ctx));
    data.Set("maxDistance", Value(value.maxDistance));
    return data;
}
