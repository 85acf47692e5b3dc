/*
 * Turns the raw buffers of physics queries into one filtered result. A cast shifts its start with
 * BackedOff, lets the physics engine fill `hits`, then calls ReportClosestHit, which picks the
 * nearest candidate through the virtual GetClosestHit and stores the rounded distance. GetOverlaps
 * applies the same tag and filter tests to a list of colliders but keeps every survivor.
 */
#include "addon/core/qvQIXCast.h"

#include "addon/core/IQIXColliderFilter.h"
#include "addon/core/QIXMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collider.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kDistanceDigits = 2;

// An empty tag list matches nothing, which is why the overloads without tags can forward `{}`.
bool HasIgnoredTag(const Collider& collider, std::span<const std::string> ignoreTags) {
    return std::any_of(ignoreTags.begin(), ignoreTags.end(),
                       [&collider](const std::string& tag) { return collider.CompareTag(tag); });
}

// The caller's count, kept inside the buffer it refers to.
std::size_t UsableCount(int hitCount, std::size_t bufferSize) {
    // The clamp runs on ints before the conversion, so a count of -3 becomes 0 rather than a huge
    // unsigned number, and 12 hits for 8 slots become 8.
    return static_cast<std::size_t>(std::clamp(hitCount, 0, static_cast<int>(bufferSize)));
}

}  // namespace

qvQIXCast::qvQIXCast(float backOff) : backOff(backOff) {}

void qvQIXCast::ClearResult() {
    isDetected = false;
    distance = 0.0f;
    hit = RaycastHit{};
}

int qvQIXCast::GetClosestHit(int hitCount, IQIXColliderFilter* filter, std::span<const RaycastHit> candidates,
                             RaycastHit& closest) {
    // The forwarded call is virtual too: overriding the overload with tags also changes this one.
    return GetClosestHit(hitCount, {}, filter, candidates, closest);
}

int qvQIXCast::GetClosestHit(int hitCount, std::span<const std::string> ignoreTags, IQIXColliderFilter* filter,
                             std::span<const RaycastHit> candidates, RaycastHit& closest) {
    closest = RaycastHit{};
    const std::size_t usable = UsableCount(hitCount, candidates.size());
    int accepted = 0;
    float best = Mathf::Infinity;
    for (std::size_t i = 0; i < usable; ++i) {
        const RaycastHit& candidate = candidates[i];
        Collider* collider = candidate.collider.Resolve();
        // The null test must stay first, since the tag test dereferences the collider.
        if (collider == nullptr || HasIgnoredTag(*collider, ignoreTags) || candidate.distance <= 0.0f) {
            continue;
        }
        // Asked last, so the filter sees only colliders that passed the other tests; true means
        // drop.
        if (filter != nullptr && filter->FilterCollider(*collider)) {
            continue;
        }
        ++accepted;
        // Distances 0, 1.5, 0.7 and 0.7 give three accepted hits, and `closest` is the third
        // entry.
        if (candidate.distance < best) {
            best = candidate.distance;
            closest = candidate;
        }
    }
    return accepted;
}

int qvQIXCast::GetOverlaps(int hitCount, IQIXColliderFilter* filter, std::span<const Ref<Collider>> results,
                           std::vector<Ref<Collider>>& resultList) {
    return GetOverlaps(hitCount, {}, filter, results, resultList);
}

int qvQIXCast::GetOverlaps(int hitCount, std::span<const std::string> ignoreTags, IQIXColliderFilter* filter,
                           std::span<const Ref<Collider>> results, std::vector<Ref<Collider>>& resultList) {
    // `results` must not view `resultList` itself, because the list is emptied before the buffer
    // is read.
    resultList = {};
    const std::size_t usable = UsableCount(hitCount, results.size());
    for (std::size_t i = 0; i < usable; ++i) {
        Collider* collider = results[i].Resolve();
        if (collider == nullptr || HasIgnoredTag(*collider, ignoreTags)) {
            continue;
        }
        if (filter != nullptr && filter->FilterCollider(*collider)) {
            continue;
        }
        resultList.push_back(results[i]);
    }
    return static_cast<int>(resultList.size());
}

Vector3 qvQIXCast::BackedOff(const Vector3& origin, const Vector3& direction) const {
    // `direction` needs unit length for this shift to equal the `backOff` that ReportedDistance
    // takes off again.
    return origin - direction * backOff;
}

void qvQIXCast::ReportClosestHit(int hitCount, std::span<const std::string> ignoreTags, IQIXColliderFilter* filter,
                                 float radius) {
    // Without tags the shorter overload is called, so a subclass that overrides only that one
    // affects untagged casts alone. Either way `hit` is rewritten, and is blank when the base
    // version accepts nothing.
    const int accepted = ignoreTags.empty() ? GetClosestHit(hitCount, filter, hits, hit)
                                            : GetClosestHit(hitCount, ignoreTags, filter, hits, hit);
    if (accepted <= 0) {
        ReportNothing();
        return;
    }
    isDetected = true;
    distance = ReportedDistance(hit.distance, radius);
}

void qvQIXCast::ReportNothing() {
    isDetected = false;
    distance = 0.0f;
}

float qvQIXCast::ReportedDistance(float hitDistance, float radius) const {
    // A raw hit at 1.734 with radius 0.1 and backOff 0.5 gives 1.334, stored as 1.33. The value is
    // negative when contact comes within the back-off stretch: 0.2 with radius 0 gives -0.3.
    return QIXMath::Round(hitDistance + radius - backOff, kDistanceDigits);
}
