/*
 * Sweeps a box through the physics world and reports the closest hit. The four Cast overloads
 * differ in two ways: whether the origin is local to a transform or already in world space, and
 * whether tags to ignore are given. All of them lead to CastFrom, which runs the query into the
 * hits buffer and passes the hit count on for the closest hit to be chosen. The settings are also
 * read from and written to scene data through one field list.
 */
#include "addon/core/qvQIXBoxCast.h"

#include "engine/core/RecordCodec.h"
#include "engine/core/Transform.h"

using namespace engine;

// Leaves the back-off at the default of the base class; the other constructor sets it.
qvQIXBoxCast::qvQIXBoxCast(Vector3 origin, Vector3 halfExtents, float maxDistance)
    : origin(origin), halfExtents(halfExtents), maxDistance(maxDistance) {}

qvQIXBoxCast::qvQIXBoxCast(Vector3 origin, Vector3 halfExtents, float maxDistance, float backOff)
    : qvQIXCast(backOff), origin(origin), halfExtents(halfExtents), maxDistance(maxDistance) {}

void qvQIXBoxCast::Cast(const Transform& transform, Vector3 direction, Quaternion orientation, Vector3 /*lossyScale*/,
                        LayerMask targetLayerMask, QueryTriggerInteraction query, IQIXColliderFilter* filter,
                        bool /*debug*/) {
    // TransformPoint applies the transform's position, rotation and scale to the origin: with an
    // unrotated, unscaled transform at (10, 0, 0), a local (0, 1, 0) becomes (10, 1, 0). The box
    // size gets no such treatment, as halfExtents is used as it stands and lossyScale is ignored.
    CastFrom(transform.TransformPoint(origin), direction, orientation, {}, targetLayerMask, query, filter);
}

void qvQIXBoxCast::Cast(const Transform& transform, Vector3 direction, Quaternion orientation, Vector3 /*lossyScale*/,
                        std::span<const std::string> ignoreTags, LayerMask targetLayerMask,
                        QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    CastFrom(transform.TransformPoint(origin), direction, orientation, ignoreTags, targetLayerMask, query, filter);
}

void qvQIXBoxCast::Cast(Vector3 direction, Quaternion orientation, Vector3 /*lossyScale*/, LayerMask targetLayerMask,
                        QueryTriggerInteraction query, IQIXColliderFilter* filter, bool /*debug*/) {
    // Without a transform, the stored origin is taken as a world position.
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
    // A disabled cast still reports, so callers get an empty outcome by the same route as a real
    // one.
    if (!useCast) {
        ReportNothing();
        return;
    }
    // The distance is passed unchanged, so it counts from the point BackedOff returns and not from
    // worldOrigin. Only the first count entries of hits belong to this query.
    const int count = Physics::BoxCastNonAlloc(BackedOff(worldOrigin, direction), halfExtents, direction, hits,
                                               orientation, maxDistance, targetLayerMask, query);
    ReportClosestHit(count, ignoreTags, filter, 0.0f);
}

namespace {

template <typename Self, typename Fn>
void ForEachQIXBoxCastField(Self& self, Fn&& fn) {
    // The list holds settings only. The hits buffer is left out, so the outcome of a cast does not
    // enter scene data.
    fn("useCast", self.useCast);
    fn("backOff", self.backOff);
    fn("origin", self.origin);
    fn("halfExtents", self.halfExtents);
    fn("maxDistance", self.maxDistance);
}

constexpr auto kFields = [](auto& self, auto&& fn) { ForEachQIXBoxCastField(self, fn); };

}  // namespace

bool FieldCodec<qvQIXBoxCast>::Read(const Value& data, qvQIXBoxCast& out, FieldContext& ctx) {
    return record_codec::ReadWith(data, out, ctx, "an object of the box cast's settings", kFields);
}

Value FieldCodec<qvQIXBoxCast>::Write(const qvQIXBoxCast& value, FieldContext& ctx) {
    return record_codec::WriteWith(value, ctx, kFields);
}
