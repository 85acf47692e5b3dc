/*
 * Collects the colliders that touch a sphere, using a buffer whose size is itself a setting. Each
 * public Overlap works out the centre and hands over to OverlapAt, which has the physics engine
 * fill `results` and then lets GetOverlaps copy the accepted entries into `resultList`. Since the
 * engine writes into slots that already exist, the length of `results` is the most one query can
 * return. The codec therefore saves that length in place of the contents and rebuilds the buffer
 * on reading.
 */
#include "addon/core/qvQIXOverlapSphere.h"

#include "engine/core/RecordCodec.h"
#include "engine/core/Transform.h"

#include <algorithm>

using namespace engine;

namespace {
std::size_t BufferSize(int resultCount) {
    // The negative case is cut off before the conversion: -1 gives an empty buffer, not an
    // enormous one. With an empty buffer isDetected stays false, as no entry can be kept.
    return static_cast<std::size_t>(std::max(0, resultCount));
}
}  // namespace

// The buffer needs its slots from the start, even in a default-built object.
qvQIXOverlapSphere::qvQIXOverlapSphere() : results(kDefaultResultCount) {}

qvQIXOverlapSphere::qvQIXOverlapSphere(float radius, int resultCount)
    : radius(radius), results(BufferSize(resultCount)) {}

qvQIXOverlapSphere::qvQIXOverlapSphere(Vector3 origin, float radius, int resultCount)
    : origin(origin), radius(radius), results(BufferSize(resultCount)) {}

// `backOff` is only stored here and carried through scene data; OverlapAt uses the centre
// unshifted.
qvQIXOverlapSphere::qvQIXOverlapSphere(Vector3 origin, float radius, int resultCount, float backOff)
    : qvQIXCast(backOff), origin(origin), radius(radius), results(BufferSize(resultCount)) {}

void qvQIXOverlapSphere::ClearResult() {
    isDetected = false;
    distance = 0.0f;
    // `results` is deliberately not cleared: emptying it would leave the next overlap no slots to
    // fill.
    resultList.clear();
}

void qvQIXOverlapSphere::Overlap(const Transform& transform, LayerMask targetLayerMask, QueryTriggerInteraction query,
                                 IQIXColliderFilter* filter, bool /*debug*/) {
    // The transform places the centre, while `radius` is passed on unscaled.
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
    // Set before the useCast test so that both ways out leave it at 0.
    distance = 0.0f;
    if (!useCast) {
        isDetected = false;
        return;
    }
    const int count = Physics::OverlapSphereNonAlloc(center, radius, results, targetLayerMask, query);
    // `resultList` keeps the buffer's order, which is not sorted by distance.
    const int kept = ignoreTags.empty() ? GetOverlaps(count, filter, results, resultList)
                                        : GetOverlaps(count, ignoreTags, filter, results, resultList);
    isDetected = kept > 0;
}

namespace {

// The result buffer is written as its size: its contents are the last query's, not settings.
template <typename Self, typename Fn>
void ForEachOverlapSphereField(Self& self, int& resultCount, Fn&& fn) {
    fn("useCast", self.useCast);
    fn("backOff", self.backOff);
    fn("origin", self.origin);
    fn("radius", self.radius);
    // Not a member of the object: the codec lends a local int for the list to read from or write
    // to.
    fn("resultCount", resultCount);
}

}  // namespace

bool FieldCodec<qvQIXOverlapSphere>::Read(const Value& data, qvQIXOverlapSphere& out, FieldContext& ctx) {
    // Starts at the current buffer size, so that size stands unless the data supplies another.
    int resultCount = static_cast<int>(out.results.size());
    auto fields = [&resultCount](auto& self, auto&& fn) { ForEachOverlapSphereField(self, resultCount, fn); };
    // On failure the buffer keeps its size and contents, since it is rebuilt only after a
    // successful read.
    if (!record_codec::ReadWith(data, out, ctx, "an object of the overlap sphere's settings", fields)) {
        return false;
    }
    // Replaces every slot, even at an unchanged size, so no collider from an earlier query remains
    // in the buffer. `resultList` and isDetected are not touched.
    out.results.assign(BufferSize(resultCount), Ref<Collider>{});
    return true;
}

Value FieldCodec<qvQIXOverlapSphere>::Write(const qvQIXOverlapSphere& value, FieldContext& ctx) {
    // A copy is enough, because writing only reads it and `value` is const.
    int resultCount = static_cast<int>(value.results.size());
    auto fields = [&resultCount](auto& self, auto&& fn) { ForEachOverlapSphereField(self, resultCount, fn); };
    return record_codec::WriteWith(value, ctx, fields);
}
