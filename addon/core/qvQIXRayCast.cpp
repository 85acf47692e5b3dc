/*
 * Casts a ray and reports its nearest accepted hit through the base class. Every public overload
 * reduces to CastFrom with a world-space start and a possibly empty tag list. CastFrom shifts the
 * start back, runs the multi-hit query into `hits` and leaves the choice among the hits to
 * ReportClosestHit. Reading and writing settings share one field list.
 */
#include "addon/core/qvQIXRayCast.h"

#include "engine/core/Ray.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Transform.h"

using namespace engine;

qvQIXRayCast::qvQIXRayCast(Vector3 origin, float maxDistance) : origin(origin), maxDistance(maxDistance) {}

qvQIXRayCast::qvQIXRayCast(Vector3 origin, float maxDistance, float backOff)
    : qvQIXCast(backOff), origin(origin), maxDistance(maxDistance) {}

void qvQIXRayCast::Cast(const Transform& transform, Vector3 direction, LayerMask targetLayerMask,
                        QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    // Only the origin goes through the transform; `direction` is taken as a world direction, and
    // maxDistance is not scaled.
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
    // Skips the physics query but still resets isDetected and `distance`, so an earlier detection
    // does not linger. `hit` does keep its old value.
    if (!useCast) {
        ReportNothing();
        return;
    }
    // The ray begins behind the origin, and maxDistance counts from there: with a unit direction,
    // backOff 0.5 and maxDistance 2 it reaches 1.5 past the origin.
    const Ray ray(BackedOff(worldOrigin, direction), direction);
    // Several hits are gathered rather than one, so that a nearer collider dropped by tag or
    // filter does not hide an accepted one behind it.
    const int count = Physics::RaycastNonAlloc(ray, hits, maxDistance, targetLayerMask, query);
    // A ray has no thickness, so nothing is added to the distance: a raw hit at 1.5 with backOff
    // 0.5 is reported as 1.
    ReportClosestHit(count, ignoreTags, filter, 0.0f);
}

namespace {

// A setting added here is both read and written; one left out does not reach scene data.
template <typename Self, typename Fn>
void ForEachQIXRayCastField(Self& self, Fn&& fn) {
    fn("useCast", self.useCast);
    fn("backOff", self.backOff);
    fn("origin", self.origin);
    fn("maxDistance", self.maxDistance);
}

// A function template cannot be passed as a value, so this generic lambda wraps it for both codec
// calls.
constexpr auto kFields = [](auto& self, auto&& fn) { ForEachQIXRayCastField(self, fn); };

}  // namespace

bool FieldCodec<qvQIXRayCast>::Read(const Value& data, qvQIXRayCast& out, FieldContext& ctx) {
    return record_codec::ReadWith(data, out, ctx, "an object of the ray's settings", kFields);
}

Value FieldCodec<qvQIXRayCast>::Write(const qvQIXRayCast& value, FieldContext& ctx) {
    return record_codec::WriteWith(value, ctx, kFields);
}
