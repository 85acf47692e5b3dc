/*
 * Sweeps a sphere in two different ways. The Cast overloads lead to CastFrom, which gathers
 * several hits on the target layers and keeps the nearest one accepted, so colliders on other
 * layers are passed through. The CastOnly and CastOnlyExcept overloads lead to CastSingle, which
 * takes the single hit of a wider query and accepts it only if it lies on a target layer, so other
 * colliders can block the view. Both ways share `useCast`, the back-off and the distance rule, and
 * both overwrite the same result fields.
 */
#include "addon/core/qvQIXSphereCast.h"

#include "addon/core/QIXEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include <algorithm>

using namespace engine;

qvQIXSphereCast::qvQIXSphereCast(Vector3 origin, float radius, float maxDistance)
    : origin(origin), radius(radius), maxDistance(maxDistance) {}

qvQIXSphereCast::qvQIXSphereCast(Vector3 origin, float radius, float maxDistance, float backOff)
    : qvQIXCast(backOff), origin(origin), radius(radius), maxDistance(maxDistance) {}

void qvQIXSphereCast::Cast(const Transform& transform, Vector3 direction, LayerMask targetLayerMask,
                           QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    // Only the centre follows the transform; `radius` and maxDistance are passed on unscaled.
    CastFrom(transform.TransformPoint(origin), direction, {}, targetLayerMask, query, filter);
}

void qvQIXSphereCast::Cast(const Transform& transform, Vector3 direction, std::span<const std::string> ignoreTags,
                           LayerMask targetLayerMask, QueryTriggerInteraction query, IQIXColliderFilter* filter,
                           bool /*debug*/) {
    CastFrom(transform.TransformPoint(origin), direction, ignoreTags, targetLayerMask, query, filter);
}

// `duration` and `depthTest` are ignored, so this gives the same result as the overload without
// them.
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
    // Without a transform, `origin` is already the world-space centre.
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
    // The query uses the default raycast layers rather than `targetLayerMask`, which is tested
    // only on the hit that comes back. UseGlobal leaves the treatment of triggers to the physics
    // settings.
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
    // Inverting the mask queries every layer except the listed ones: an except mask of 4 clears
    // bit 2 and sets all others. A layer present in both masks can therefore never be detected.
    // Trigger colliders are ignored, so they neither count as targets nor block.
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
    // The drawing arguments are dropped; the search matches the shorter overload.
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
    // Clears the detection without touching `hit`, which may still describe an earlier cast.
    if (!useCast) {
        ReportNothing();
        return;
    }
    // The target mask is part of the query itself, so colliders on other layers take up no slots
    // in `hits`. The sweep length runs from the backed-off start, not from the origin.
    const int count = Physics::SphereCastNonAlloc(BackedOff(worldOrigin, direction), radius, direction, hits,
                                                  maxDistance, targetLayerMask, query);
    // The physics distance is how far the centre travelled; passing `radius` adds the sphere's
    // front half. A raw 1.9 with radius 0.1 and backOff 0.5 becomes 1.5.
    ReportClosestHit(count, ignoreTags, filter, radius);
}

// Tests one hit instead of searching a list, so it takes no filter, leaves `hits` alone and never
// calls GetClosestHit; a subclass that overrides GetClosestHit does not change these casts. For
// example, take a wall at 1 m within `queryLayers` but off the target layers, and a target at 2 m:
// this reports nothing, while Cast with the same target mask reports the target.
void qvQIXSphereCast::CastSingle(const Transform& transform, Vector3 direction, std::span<const std::string> ignoreTags,
                                 LayerMask targetLayerMask, LayerMask queryLayers, QueryTriggerInteraction query) {
    if (!useCast) {
        ReportNothing();
        return;
    }
    const Vector3 start = BackedOff(transform.TransformPoint(origin), direction);
    // A miss is stored as a blank hit, so the previous cast's collider cannot pass the tests
    // below.
    hit = Physics::SphereCast(start, radius, direction, maxDistance, queryLayers, query).value_or(RaycastHit{});

    const Collider* collider = hit.collider.Resolve();
    // The null test must come first, as both later tests dereference the collider. An empty tag
    // list passes, because none_of over nothing is true.
    const bool found = collider != nullptr &&
                       std::none_of(ignoreTags.begin(), ignoreTags.end(),
                                    [collider](const std::string& tag) { return collider->CompareTag(tag); }) &&
                       QIXEngine::LayerMaskContains(targetLayerMask, collider->GetGameObject().GetLayer());
    // A rejected hit stays in `hit`, since ReportNothing does not clear it. After this path `hit`
    // may name the blocking collider while isDetected is false.
    if (!found) {
        ReportNothing();
        return;
    }
    isDetected = true;
    // Uses the same rule as CastFrom, so distances from both kinds of cast can be compared.
    distance = ReportedDistance(hit.distance, radius);
}

namespace {

// The strings are the scene data's keys: renaming one changes what existing data must contain,
// whereas renaming a member does not.
template <typename Self, typename Fn>
void ForEachQIXSphereCastField(Self& self, Fn&& fn) {
    fn("useCast", self.useCast);
    fn("backOff", self.backOff);
    fn("origin", self.origin);
    fn("radius", self.radius);
    fn("maxDistance", self.maxDistance);
}

// Takes `self` as `auto&` so that it binds to the object being filled in Read and to the const one
// in Write.
constexpr auto kFields = [](auto& self, auto&& fn) { ForEachQIXSphereCastField(self, fn); };

}  // namespace

bool FieldCodec<qvQIXSphereCast>::Read(const Value& data, qvQIXSphereCast& out, FieldContext& ctx) {
    // Only the listed settings are passed to the reader; isDetected, `distance` and `hit` are not
    // among them.
    return record_codec::ReadWith(data, out, ctx, "an object of the sphere cast's settings", kFields);
}

Value FieldCodec<qvQIXSphereCast>::Write(const qvQIXSphereCast& value, FieldContext& ctx) {
    return record_codec::WriteWith(value, ctx, kFields);
}
