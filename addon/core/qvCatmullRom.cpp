/*
 * Samples a smooth curve through a list of control points into splinePoints, each sample with a
 * position, a tangent and a normal. GenerateSplinePoints walks the segments, and AddSegmentSamples
 * blends each one from its two end points and the tangents that GetControlTangent takes from their
 * neighbours. The samples are derived data: both constructors and the codec's Read rebuild them,
 * and scene data holds only the settings and control points.
 */
#include "addon/core/qvCatmullRom.h"

#include "engine/core/Debug.h"
#include "engine/core/RecordCodec.h"

#include <utility>

using namespace engine;

namespace {
constexpr int kDefaultControlPointCount = 5;
constexpr int kDefaultResolution = 20;
}  // namespace

qvCatmullRom::qvCatmullRom() : resolution(kDefaultResolution), controlPoints(kDefaultControlPointCount, Vector3::up) {
    GenerateSplinePoints();
}

qvCatmullRom::qvCatmullRom(std::vector<Vector3> points, int resolution, bool closedLoop)
    : resolution(resolution), closedLoop(closedLoop), controlPoints(std::move(points)) {
    GenerateSplinePoints();
}

void qvCatmullRom::GenerateSplinePoints() {
    // Cleared before the checks, so refused settings leave no samples of an earlier curve behind.
    splinePoints.clear();
    if (controlPoints.size() < 2) {
        Debug::LogWarning("qvCatmullRom.GenerateSplinePoints: needs at least 2 control points, has {}",
                          controlPoints.size());
        return;
    }
    if (resolution < 1) {
        Debug::LogWarning("qvCatmullRom.GenerateSplinePoints: resolution must be at least 1, is {}", resolution);
        return;
    }

    const int segmentCount = GetSegmentCount();
    // Four control points at resolution 20 give 3 * 20 + 1 = 61 samples when open and 4 * 20 = 80
    // when closed, where the extra slot stays unused.
    splinePoints.reserve(static_cast<std::size_t>(segmentCount * resolution + 1));
    for (int segment = 0; segment < segmentCount; ++segment) {
        // A segment stops short of t = 1, because that point is the next segment's t = 0. The last
        // segment of an open curve has no follower, so it takes one more sample to reach the end
        // point.
        const bool lastOpenSegment = !closedLoop && segment == segmentCount - 1;
        AddSegmentSamples(segment, lastOpenSegment ? resolution + 1 : resolution);
    }
}

// A cubic Hermite blend: t = 0 gives `start` and t = 1 gives `end`, whatever the tangents are. At
// t = 0.5 the four weights are 0.5, 0.125, 0.5 and -0.125, in the order written.
Vector3 qvCatmullRom::CalculatePosition(const Vector3& start, const Vector3& end, const Vector3& tanPoint1,
                                        const Vector3& tanPoint2, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * start + (t3 - 2.0f * t2 + t) * tanPoint1 + (-2.0f * t3 + 3.0f * t2) * end +
           (t3 - t2) * tanPoint2;
}

// The derivative of CalculatePosition by t, not normalized. It equals tanPoint1 at t = 0 and
// tanPoint2 at t = 1, so segments sharing a control point's tangent join without a kink.
Vector3 qvCatmullRom::CalculateTangent(const Vector3& start, const Vector3& end, const Vector3& tanPoint1,
                                       const Vector3& tanPoint2, float t) {
    const float t2 = t * t;
    return (6.0f * t2 - 6.0f * t) * start + (3.0f * t2 - 4.0f * t + 1.0f) * tanPoint1 + (-6.0f * t2 + 6.0f * t) * end +
           (3.0f * t2 - 2.0f * t) * tanPoint2;
}

// The first cross product gives the sideways direction, the second the one perpendicular to both
// that and the tangent, leaning towards `up`.
Vector3 qvCatmullRom::CalculateNormal(const Vector3& tangent, const Vector3& up) {
    const Vector3 across = Vector3::Cross(up, tangent).normalized();
    return Vector3::Cross(tangent.normalized(), across).normalized();
}

int qvCatmullRom::GetSegmentCount() const {
    const auto count = static_cast<int>(controlPoints.size());
    return closedLoop ? count : count - 1;
}

// Half the step between the two neighbours; an open curve's ends have one neighbour and use the
// full step to it. Open points at x = 0, 2 and 6 get tangents of 2, 3 and 4.
Vector3 qvCatmullRom::GetControlTangent(int index) const {
    const auto count = static_cast<int>(controlPoints.size());
    if (closedLoop) {
        const Vector3& next = controlPoints[static_cast<std::size_t>((index + 1) % count)];
        // Adding `count` before the modulo keeps the index from going negative: with 4 points,
        // index 0 gives 3.
        const Vector3& previous = controlPoints[static_cast<std::size_t>((index + count - 1) % count)];
        return (next - previous) * 0.5f;
    }
    if (index == 0) {
        return controlPoints[1] - controlPoints[0];
    }
    if (index == count - 1) {
        return controlPoints[static_cast<std::size_t>(index)] - controlPoints[static_cast<std::size_t>(index - 1)];
    }
    return (controlPoints[static_cast<std::size_t>(index + 1)] - controlPoints[static_cast<std::size_t>(index - 1)]) *
           0.5f;
}

void qvCatmullRom::AddSegmentSamples(int segment, int sampleCount) {
    const auto count = static_cast<int>(controlPoints.size());
    // Wraps to point 0 only for the last segment of a closed curve; an open one has no segment
    // starting at its last point.
    const int endIndex = (segment + 1) % count;
    const Vector3& start = controlPoints[static_cast<std::size_t>(segment)];
    const Vector3& end = controlPoints[static_cast<std::size_t>(endIndex)];
    const Vector3 startTangent = GetControlTangent(segment);
    const Vector3 endTangent = GetControlTangent(endIndex);
    for (int sample = 0; sample < sampleCount; ++sample) {
        const float t = static_cast<float>(sample) / static_cast<float>(resolution);
        CatmullRomPoint point;
        point.position = CalculatePosition(start, end, startTangent, endTangent, t);
        point.tangent = CalculateTangent(start, end, startTangent, endTangent, t);
        point.normal = CalculateNormal(point.tangent, Vector3::up);
        splinePoints.push_back(point);
    }
}

namespace {

// Read and Write both go through this one list, so a field added here is read and written under
// the same name.
template <typename Self, typename Fn>
void ForEachCatmullRomField(Self& self, Fn&& fn) {
    fn("resolution", self.resolution);
    fn("closedLoop", self.closedLoop);
    fn("controlPoints", self.controlPoints);
}

constexpr auto kFields = [](auto& self, auto&& fn) { ForEachCatmullRomField(self, fn); };

}  // namespace

bool FieldCodec<qvCatmullRom>::Read(const Value& data, qvCatmullRom& out, FieldContext& ctx) {
    if (!record_codec::ReadWith(data, out, ctx, "an object of resolution, closedLoop and controlPoints", kFields)) {
        return false;
    }
    // The samples are not in the data, so they are rebuilt here. Settings that
    // GenerateSplinePoints refuses still count as read, with a warning and no samples.
    out.GenerateSplinePoints();
    return true;
}

Value FieldCodec<qvCatmullRom>::Write(const qvCatmullRom& value, FieldContext& ctx) {
    return record_codec::WriteWith(value, ctx, kFields);
}
