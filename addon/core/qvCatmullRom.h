#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/core/Vector3.h"

#include <vector>

// A Catmull-Rom spline through a list of control points, sampled into `splinePoints` whenever it is generated.
// A plain value held by its owner. Each segment between two control points is a cubic Hermite curve whose end
// tangents are the Catmull-Rom ones (half the chord between the neighbours); the ends of an open spline use the
// one-sided chord instead.
class qvCatmullRom final {
public:
    // One sample of the spline: where it is, which way it runs (unnormalised derivative per segment), and the
    // direction across it closest to world up (zero where the spline runs straight up or down).
    struct CatmullRomPoint {
        engine::Vector3 position;
        engine::Vector3 tangent;
        engine::Vector3 normal;
    };

    // Samples per segment. An open spline gets one more sample at its very end, so it reaches its last point.
    int resolution = 20;
    // A closed spline joins its last control point back to its first.
    bool closedLoop = false;
    std::vector<engine::Vector3> controlPoints;
    std::vector<CatmullRomPoint> splinePoints;

    // Five control points all at (0, 1, 0), resolution 20, open; the points are generated at once.
    qvCatmullRom();
    qvCatmullRom(std::vector<engine::Vector3> points, int resolution, bool closedLoop);

    // Regenerate after changing the fields. With fewer than two control points or a resolution below 1 the
    // spline has no samples (and a warning says why).
    void GenerateSplinePoints();

    // The Hermite segment at t in 0..1: (2t^3 - 3t^2 + 1) start + (t^3 - 2t^2 + t) tanPoint1
    // + (-2t^3 + 3t^2) end + (t^3 - t^2) tanPoint2.
    [[nodiscard]] static engine::Vector3 CalculatePosition(const engine::Vector3& start, const engine::Vector3& end,
                                                           const engine::Vector3& tanPoint1,
                                                           const engine::Vector3& tanPoint2, float t);
    // The derivative of CalculatePosition with respect to t.
    [[nodiscard]] static engine::Vector3 CalculateTangent(const engine::Vector3& start, const engine::Vector3& end,
                                                          const engine::Vector3& tanPoint1,
                                                          const engine::Vector3& tanPoint2, float t);
    // Unit vector perpendicular to `tangent` in the plane of the tangent and `up`; zero when they are parallel.
    [[nodiscard]] static engine::Vector3 CalculateNormal(const engine::Vector3& tangent, const engine::Vector3& up);

private:
    [[nodiscard]] int GetSegmentCount() const;
    [[nodiscard]] engine::Vector3 GetControlTangent(int index) const;
    void AddSegmentSamples(int segment, int sampleCount);
};

// Scene data: {"resolution": 20, "closedLoop": false, "controlPoints": [[x, y, z], ...]} (or the three as an
// array in that order). Reading regenerates the samples; they are never written.
template <>
struct engine::FieldCodec<qvCatmullRom> {
    static bool Read(const Value& data, qvCatmullRom& out, FieldContext& ctx);
    static Value Write(const qvCatmullRom& value, FieldContext& ctx);
};
