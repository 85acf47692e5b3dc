/*
 * Fills a level with ducks and clears it again. InstantiateDucks goes through the four kinds; for
 * each, a number of ducks is worked out from the wanted count and the available points, points are
 * chosen in order or at random, and PlaceDuck copies a template of that kind and gives it its
 * path. Every placed duck is entered in `ducks`, which the count, DestroyDucks and OnDuckDestroyed
 * all work on. Missing points or templates are logged and skipped, so fewer ducks than asked for
 * may stand in the level.
 */
#include "gameplay/DuckLevelManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kPairedCount = 3;  // three ducks on three start points run start i to end i

// The list must not be empty, which both callers check first. The upper bound is exclusive: three
// points give an index from 0 to 2.
[[nodiscard]] Ref<Transform> DrawPoint(const std::vector<Ref<Transform>>& points) {
    return points[static_cast<std::size_t>(Random::Range(0, static_cast<int>(points.size())))];
}

}  // namespace

void DuckLevelManager::InstantiateDucks() {
    if (duckPrefabs.empty()) {
        Debug::LogError("No duck prefabs assigned.");
        return;
    }
    // New ducks are appended to `ducks`, which is not cleared here; a kind without points only
    // drops out itself and the others are still placed.
    PlacePathDucks(Duck::DuckType::Floating, floatingDuckStartPoints, floatingDuckEndPoints, floatingDuckCount,
                   "No floating duck start or end points assigned.");
    PlacePathDucks(Duck::DuckType::Flying, flyingDuckStartPoints, flyingDuckEndPoints, flyingDuckCount,
                   "No flying duck start or end points assigned.");
    PlaceIdleDucks();
    PlacePathDucks(Duck::DuckType::Walking, walkingDuckStartPoints, walkingDuckEndPoints, walkingDuckCount,
                   "No walking duck start or end points assigned.");
}

void DuckLevelManager::DestroyDucks() {
    for (const Ref<GameObject>& duck : ducks) {
        // Entries whose object is already gone no longer resolve and are passed over.
        if (GameObject* object = duck.Resolve()) {
            Object::Destroy(Ref<Object>(object));
        }
    }
    ducks.clear();
}

// Takes one duck off the list without destroying it; a duck that is not listed changes nothing.
void DuckLevelManager::OnDuckDestroyed(Ref<GameObject> destroyedDuck) {
    const auto found = std::find(ducks.begin(), ducks.end(), destroyedDuck);
    if (found != ducks.end()) {
        ducks.erase(found);
    }
}

// Each random duck draws its start and its end independently, so two ducks may share a path end.
void DuckLevelManager::PlacePathDucks(Duck::DuckType type, const Points& starts, const Points& ends, int count,
                                      const char* missingWarning) {
    if (starts.empty() || ends.empty()) {
        Debug::LogWarning("{}", missingWarning);
        return;
    }
    // The scarcest of the three decides. A count of 5 with 4 starts and 3 ends gives 3 ducks; a
    // count of 0 or less gives none, as the loop does not run.
    const int n = std::min({count, static_cast<int>(starts.size()), static_cast<int>(ends.size())});
    // Pairing needs exactly three starts but allows more ends: n is 3 only if there are at least
    // three ends, so ends[index] stays in range. With 3 starts, 5 ends and a count of 3, ends 0 to
    // 2 are used. The 3 of 4 starts above are drawn at random instead.
    const bool paired = n == kPairedCount && starts.size() == static_cast<std::size_t>(kPairedCount);
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const Ref<Transform> start = paired ? starts[index] : DrawPoint(starts);
        const Ref<Transform> end = paired ? ends[index] : DrawPoint(ends);
        PlaceDuck(type, start, end);
    }
}

void DuckLevelManager::PlaceIdleDucks() {
    if (idleDuckPoints.empty()) {
        Debug::LogWarning("No idle duck points assigned.");
        return;
    }
    const int n = std::min(idleDuckCount, static_cast<int>(idleDuckPoints.size()));
    // With three ducks on three points each point gets one. In any other case the points are drawn
    // with repeats possible, so two idle ducks may share a spot.
    const bool paired = n == kPairedCount && idleDuckPoints.size() == static_cast<std::size_t>(kPairedCount);
    for (int i = 0; i < n; ++i) {
        const Ref<Transform> point = paired ? idleDuckPoints[static_cast<std::size_t>(i)] : DrawPoint(idleDuckPoints);
        // An idle duck has no path; its point goes in as the start and the end stays empty.
        PlaceDuck(Duck::DuckType::Idle, point, Ref<Transform>());
    }
}

void DuckLevelManager::PlaceDuck(Duck::DuckType type, Ref<Transform> start, Ref<Transform> end) {
    const Transform* place = start.Resolve();
    // Only the start is required, because it gives the position and rotation. An unset end is
    // accepted here.
    if (place == nullptr) {
        Debug::LogWarning("DuckLevelManager: a {} duck point on '{}' is unset", Duck::GetTypeName(type),
                          GetGameObject().GetName());
        return;
    }
    const GameObject* original = DrawTemplate(type);
    if (original == nullptr) {
        Debug::LogError("No duck prefabs found for type {}", Duck::GetTypeName(type));
        return;
    }
    GameObject& copy = Instantiate(*original, place->GetPosition(), place->GetRotation());
    // The component can be used unchecked: DrawTemplate returns only objects that carry a Duck.
    Duck* duck = copy.GetComponent<Duck>();
    duck->duckType = type;
    // Walking ducks read their own pair of points in Duck::Update, so the path must go into the
    // pair that matches the kind.
    if (type == Duck::DuckType::Walking) {
        duck->walkStartPoint = start;
        duck->walkEndPoint = end;
    } else {
        duck->startPoint = start;
        duck->endPoint = end;
    }
    // Activated last, so that the duck becomes active with its kind and path already set.
    copy.SetActive(true);
    ducks.emplace_back(copy);
}

// Collects the templates of the wanted kind, then draws one. With templates Floating, Flying,
// Floating a request for Floating draws from two. A template listed twice has two entries in the
// draw; unset entries and objects without a Duck are ignored.
const GameObject* DuckLevelManager::DrawTemplate(Duck::DuckType type) const {
    std::vector<const GameObject*> matching;
    for (const Ref<GameObject>& prefab : duckPrefabs) {
        const GameObject* original = prefab.Resolve();
        const Duck* duck = original != nullptr ? original->GetComponent<Duck>() : nullptr;
        if (duck != nullptr && duck->duckType == type) {
            matching.push_back(original);
        }
    }
    // Null tells PlaceDuck to log and skip; it also keeps the draw below from indexing an empty
    // list.
    if (matching.empty()) {
        return nullptr;
    }
    return matching[static_cast<std::size_t>(Random::Range(0, static_cast<int>(matching.size())))];
}

void DuckLevelManager::Describe(TypeTable<DuckLevelManager>& table) {
    table.Field("duckPrefabs", &DuckLevelManager::duckPrefabs);
    table.Field("floatingDuckStartPoints", &DuckLevelManager::floatingDuckStartPoints);
    table.Field("floatingDuckEndPoints", &DuckLevelManager::floatingDuckEndPoints);
    table.Field("floatingDuckCount", &DuckLevelManager::floatingDuckCount);
    table.Field("flyingDuckStartPoints", &DuckLevelManager::flyingDuckStartPoints);
    table.Field("flyingDuckEndPoints", &DuckLevelManager::flyingDuckEndPoints);
    table.Field("flyingDuckCount", &DuckLevelManager::flyingDuckCount);
    table.Field("walkingDuckStartPoints", &DuckLevelManager::walkingDuckStartPoints);
    table.Field("walkingDuckEndPoints", &DuckLevelManager::walkingDuckEndPoints);
    table.Field("walkingDuckCount", &DuckLevelManager::walkingDuckCount);
    table.Field("idleDuckPoints", &DuckLevelManager::idleDuckPoints);
    table.Field("idleDuckCount", &DuckLevelManager::idleDuckCount);
    table.Field("ducks", &DuckLevelManager::ducks);
    table.Operation("InstantiateDucks", &DuckLevelManager::InstantiateDucks);
    table.Operation("DestroyDucks", &DuckLevelManager::DestroyDucks);
    table.Operation("OnDuckDestroyed", &DuckLevelManager::OnDuckDestroyed);
}
