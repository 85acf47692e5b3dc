/*
 * Sweeps a capsule through the physics scene and leaves the nearest accepted hit in the result
 * fields of the base class. The public casts differ only in where the two end points come from and
 * whether tags are given; they meet in CastFrom, which has the physics engine fill `hits` and
 * passes the count to ReportClosestHit. The codec at the end reads and writes the settings through
 * one shared field list, so results stay out of scene data.
 */
#include "addon/core/qvQIXCapsuleCast.h"

#include "engine/core/RecordCodec.h"
#include "engine/core/Transform.h"

using namespace engine;

qvQIXCapsuleCast::qvQIXCapsuleCast(Vector3 origin1, Vector3 origin2, float radius, float maxDistance)
    : origin1(origin1), origin2(origin2), radius(radius), maxDistance(maxDistance) {}

qvQIXCapsuleCast::qvQIXCapsuleCast(Vector3 origin1, Vector3 origin2, float radius, float maxDistance, float backOff)
    : qvQIXCast(backOff), origin1(origin1), origin2(origin2), radius(radius), maxDistance(maxDistance) {}

void qvQIXCapsuleCast::Cast(const Transform& transform, Vector3 direction, LayerMask targetLayerMask,
                            QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    // The transform applies to the two end points only; `radius` goes to the query as it stands. A
    // uniform scale of 2 doubles the gap between the sphere centres but not the thickness.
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
    // `hit` and `hits` keep the previous cast's data on this path, so callers must test isDetected
    // before reading them.
    if (!useCast) {
        ReportNothing();
        return;
    }
    // Both ends shift by the same vector, which keeps the capsule's length and tilt. The sweep
    // length counts from the shifted start: with a unit direction, backOff 0.5 and maxDistance 2
    // it ends 1.5 past the origins.
    const int count =
        Physics::CapsuleCastNonAlloc(BackedOff(worldOrigin1, direction), BackedOff(worldOrigin2, direction), radius,
                                     direction, hits, maxDistance, targetLayerMask, query);
    ReportClosestHit(count, ignoreTags, filter, radius);
}

namespace {

// `Self` is deduced as const when writing and non-const when reading, so one list serves both
// directions and the key names cannot drift apart.
template <typename Self, typename Fn>
void ForEachQIXCapsuleCastField(Self& self, Fn&& fn) {
    fn("useCast", self.useCast);
    fn("backOff", self.backOff);
    fn("origin1", self.origin1);
    fn("origin2", self.origin2);
    fn("radius", self.radius);
    fn("maxDistance", self.maxDistance);
}

constexpr auto kFields = [](auto& self, auto&& fn) { ForEachQIXCapsuleCastField(self, fn); };

}  // namespace

bool FieldCodec<qvQIXCapsuleCast>::Read(const Value& data, qvQIXCapsuleCast& out, FieldContext& ctx) {
    return record_codec::ReadWith(data, out, ctx, "an object of the capsule cast's settings", kFields);
}

Value FieldCodec<qvQIXCapsuleCast>::Write(const qvQIXCapsuleCast& value, FieldContext& ctx) {
    return record_codec::WriteWith(value, ctx, kFields);
}
