#include "addon/core/qvQIXSphereCast.h"

#include "addon/core/QIXEngine.h"
#include "addon/core/RecordCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <array>
#include <string_view>

using namespace engine;

qvQIXSphereCast::qvQIXSphereCast(Vector3 origin, float radius, float maxDistance)
    : origin(origin), radius(radius), maxDistance(maxDistance) {}

qvQIXSphereCast::qvQIXSphereCast(Vector3 origin, float radius, float maxDistance, float backOff)
    : qvQIXCast(backOff), origin(origin), radius(radius), maxDistance(maxDistance) {}

void qvQIXSphereCast::Cast(const Transform& transform, Vector3 direction, LayerMask targetLayerMask,
                           QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(transform.TransformPoint(origin), direction, {}, targetLayerMask, query, filter);
}

void qvQIXSphereCast::Cast(const Transform& transform, Vector3 direction, std::span<const std::string> ignoreTags,
                           LayerMask targetLayerMask, QueryTriggerInteraction query, IQIXColliderFilter* filter,
                           bool /*debug*/) {
    CastFrom(transform.TransformPoint(origin), direction, ignoreTags, targetLayerMask, query, filter);
}

void qvQIXSphereCast::Cast(const Transform& transform, Vector3 direction, LayerMask targetLayerMask,
                           QueryTriggerInteraction query, IQIXColliderFilter* filter, float /*duration*/,
                           bool /*depthTest*/, bool /*debug*/) {
    CastFrom(transform.TransformPoint(origin), direction, {}, targetLayerMask, query, filter);
}

void qvQIXSphereCast::Cast(const Transform& transform, Vector3 direction, std::span<const std::string> ignoreTags,
                           LayerMask targetLayerMask, QueryTriggerInteraction query, IQIXColliderFilter* filter,
                           float /*duration*/, bool /*depthTest*/, bool /*debug*/) {
    CastFrom(transform.TransformPoint(origin), direction, ignoreTags, targetLayerMask, query, filter);
}

void qvQIXSphereCast::Cast(Vector3 direction, LayerMask targetLayerMask, QueryTriggerInteraction query,
                           IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(origin, direction, {}, targetLayerMask, query, filter);
}

void qvQIXSphereCast::Cast(Vector3 direction, std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                           QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(origin, direction, ignoreTags, targetLayerMask, query, filter);
}

void qvQIXSphereCast::Cast(Vector3 direction, LayerMask targetLayerMask, QueryTriggerInteraction query,
                           IQIXColliderFilter* filter, float /*duration*/, bool /*depthTest*/, bool /*debug*/) {
    CastFrom(origin, direction, {}, targetLayerMask, query, filter);
}

void qvQIXSphereCast::Cast(Vector3 direction, std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                           QueryTriggerInteraction query, IQIXColliderFilter* filter, float /*duration*/,
                           bool /*depthTest*/, bool /*debug*/) {
    CastFrom(origin, direction, ignoreTags, targetLayerMask, query, filter);
}

void qvQIXSphereCast::CastOnly(const Transform& transform, Vector3 direction, LayerMask targetLayerMask,
                               bool /*debug*/) {
    CastSingle(transform, direction, {}, targetLayerMask, Physics::DefaultRaycastLayers,
               QueryTriggerInteraction::UseGlobal);
}

void qvQIXSphereCast::CastOnly(const Transform& transform, Vector3 direction, std::span<const std::string> ignoreTags,
                               LayerMask targetLayerMask, bool /*debug*/) {
    CastSingle(transform, direction, ignoreTags, targetLayerMask, Physics::DefaultRaycastLayers,
               QueryTriggerInteraction::UseGlobal);
}

void qvQIXSphereCast::CastOnly(const Transform& transform, Vector3 direction, LayerMask targetLayerMask,
                               float /*duration*/, bool /*depthTest*/, bool /*debug*/) {
    CastSingle(transform, direction, {}, targetLayerMask, Physics::DefaultRaycastLayers,
               QueryTriggerInteraction::UseGlobal);
}

void qvQIXSphereCast::CastOnly(const Transform& transform, Vector3 direction, std::span<const std::string> ignoreTags,
                               LayerMask targetLayerMask, float /*duration*/, bool /*depthTest*/, bool /*debug*/) {
    CastSingle(transform, direction, ignoreTags, targetLayerMask, Physics::DefaultRaycastLayers,
               QueryTriggerInteraction::UseGlobal);
}

void qvQIXSphereCast::CastOnlyExcept(const Transform& transform, Vector3 direction, LayerMask targetLayerMask,
                                     LayerMask exceptLayerMask, bool /*debug*/) {
    CastSingle(transform, direction, {}, targetLayerMask, ~exceptLayerMask.value, QueryTriggerInteraction::Ignore);
}

void qvQIXSphereCast::CastOnlyExcept(const Transform& transform, Vector3 direction,
                                     std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                                     LayerMask exceptLayerMask, bool /*debug*/) {
    CastSingle(transform, direction, ignoreTags, targetLayerMask, ~exceptLayerMask.value,
               QueryTriggerInteraction::Ignore);
}

void qvQIXSphereCast::CastOnlyExcept(const Transform& transform, Vector3 direction, LayerMask targetLayerMask,
                                     LayerMask exceptLayerMask, float /*duration*/, bool /*depthTest*/,
                                     bool /*debug*/) {
    CastSingle(transform, direction, {}, targetLayerMask, ~exceptLayerMask.value, QueryTriggerInteraction::Ignore);
}

void qvQIXSphereCast::CastOnlyExcept(const Transform& transform, Vector3 direction,
                                     std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                                     LayerMask exceptLayerMask, float /*duration*/, bool /*depthTest*/,
                                     bool /*debug*/) {
    CastSingle(transform, direction, ignoreTags, targetLayerMask, ~exceptLayerMask.value,
               QueryTriggerInteraction::Ignore);
}

void qvQIXSphereCast::CastFrom(Vector3 worldOrigin, Vector3 direction, std::span<const std::string> ignoreTags,
                               LayerMask targetLayerMask, QueryTriggerInteraction query, IQIXColliderFilter* filter) {
    if (!useCast) {
        ReportNothing();
        return;
    }
    const int count = Physics::SphereCastNonAlloc(BackedOff(worldOrigin, direction), radius, direction, hits,
                                                  maxDistance, targetLayerMask, query);
    ReportClosestHit(count, ignoreTags, filter, radius);
}

void qvQIXSphereCast::CastSingle(const Transform& transform, Vector3 direction,
                                 std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                                 LayerMask queryLayers, QueryTriggerInteraction query) {
    if (!useCast) {
        ReportNothing();
        return;
    }
    const Vector3 start = BackedOff(transform.TransformPoint(origin), direction);
    hit = Physics::SphereCast(start, radius, direction, maxDistance, queryLayers, query).value_or(RaycastHit{});

    const Collider* collider = hit.collider.Resolve();
    const bool found = collider != nullptr &&
                       std::none_of(ignoreTags.begin(), ignoreTags.end(),
                                    [collider](const std::string& tag) { return collider->CompareTag(tag); }) &&
                       QIXEngine::LayerMaskContains(targetLayerMask, collider->GetGameObject().GetLayer());
    if (!found) {
        ReportNothing();
        return;
    }
    isDetected = true;
    distance = ReportedDistance(hit.distance, radius);
}

namespace {
constexpr std::array<std::string_view, 5> kFieldNames{"useCast", "backOff", "origin", "radius", "maxDistance"};
}  // namespace

bool FieldCodec<qvQIXSphereCast>::Read(const Value& data, qvQIXSphereCast& out, FieldContext& ctx) {
    std::array<const Value*, 5> items{};
    if (!record_codec::CollectItems(data, kFieldNames, items, ctx, "an object of the sphere cast's settings")) {
        return false;
    }
    qvQIXSphereCast read = out;
    if (!record_codec::ReadItem(kFieldNames[0], items[0], read.useCast, ctx) ||
        !record_codec::ReadItem(kFieldNames[1], items[1], read.backOff, ctx) ||
        !record_codec::ReadItem(kFieldNames[2], items[2], read.origin, ctx) ||
        !record_codec::ReadItem(kFieldNames[3], items[3], read.radius, ctx) ||
        !record_codec::ReadItem(kFieldNames[4], items[4], read.maxDistance, ctx)) {
        return false;
    }
    out = read;
    return true;
}

Value FieldCodec<qvQIXSphereCast>::Write(const qvQIXSphereCast& value, FieldContext& ctx) {
    Value data = Value::MakeObject();
    data.Set("useCast", Value(value.useCast));
    data.Set("backOff", Value(value.backOff));
    data.Set("origin", FieldCodec<Vector3>::Write(value.origin, ctx));
    data.Set("radius", Value(value.radius));
    data.Set("maxDistance", Value(value.maxDistance));
    return data;
}
