#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class IQIXColliderFilter;

namespace engine {
class Collider;
}

// A reusable physics query with its own shape and its own result, held by value in an ability's or vehicle's
// fields so the shape comes from scene data. Each kind (ray, sphere, capsule, box, overlap sphere) adds its
// shape and its query operations; every query leaves its answer here: `isDetected`, `distance` and the nearest
// accepted `hit`.
//
// The queries share their parameters: an optional transform (the shape's origin fields are then points in that
// transform's space), the cast direction (not normalised), optional tags to ignore, the target layers, the
// trigger handling, an optional filter, and a debug flag for drawing that this build does not do.
//
// `distance` is the accepted hit's distance, plus the radius for round shapes, minus `backOff`, rounded to 2
// decimals with halves to even: the distance from the shape's own origin to the first contact of its surface.
class qvQIXCast {
public:
    static constexpr std::size_t kHitBufferSize = 8;

    // False makes every query report nothing without asking the physics engine.
    bool useCast = true;
    // The query starts this far behind its origin along the cast direction (meters), so a shape that begins
    // just inside a wall still sees it.
    float backOff = 0.0f;
    bool isDetected = false;
    float distance = 0.0f;
    engine::RaycastHit hit;
    // Filled by the physics engine on each multi-hit query; more hits than this are cut.
    std::array<engine::RaycastHit, kHitBufferSize> hits;

    virtual ~qvQIXCast() = default;

    // Not detected, distance 0, `hit` cleared.
    virtual void ClearResult();

    // The nearest of the first `hitCount` candidates, into `closest` (cleared first). A candidate is dropped
    // when its object's tag is in `ignoreTags`, when its distance is 0 or less (a shape that starts inside a
    // collider), or when `filter` (may be null) claims its collider; on equal distances the earlier one stays.
    // Returns how many were accepted.
    virtual int GetClosestHit(int hitCount, IQIXColliderFilter* filter, std::span<const engine::RaycastHit> candidates,
                              engine::RaycastHit& closest);
    virtual int GetClosestHit(int hitCount, std::span<const std::string> ignoreTags, IQIXColliderFilter* filter,
                              std::span<const engine::RaycastHit> candidates, engine::RaycastHit& closest);

    // The first `hitCount` colliders that survive the same tag and filter tests, into a fresh `resultList`.
    // Returns how many were kept.
    virtual int GetOverlaps(int hitCount, IQIXColliderFilter* filter,
                            std::span<const engine::Ref<engine::Collider>> results,
                            std::vector<engine::Ref<engine::Collider>>& resultList);
    virtual int GetOverlaps(int hitCount, std::span<const std::string> ignoreTags, IQIXColliderFilter* filter,
                            std::span<const engine::Ref<engine::Collider>> results,
                            std::vector<engine::Ref<engine::Collider>>& resultList);

protected:
    qvQIXCast() = default;
    explicit qvQIXCast(float backOff);
    qvQIXCast(const qvQIXCast&) = default;
    qvQIXCast& operator=(const qvQIXCast&) = default;

    // Where a query from `origin` really starts.
    [[nodiscard]] engine::Vector3 BackedOff(const engine::Vector3& origin, const engine::Vector3& direction) const;
    // The end of every cast once the physics engine has filled `hits`: picks the nearest accepted hit and sets
    // the result. `radius` is 0 for shapes without one.
    void ReportClosestHit(int hitCount, std::span<const std::string> ignoreTags, IQIXColliderFilter* filter,
                          float radius);
    // The result of a query that found nothing or did not run; `hit` is left as it was.
    void ReportNothing();
    // The distance rule shared by every cast.
    [[nodiscard]] float ReportedDistance(float hitDistance, float radius) const;
};
