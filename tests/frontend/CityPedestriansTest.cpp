/*
 * Moves the hero to two districts in turn and checks that pedestrians turn up along the walk of
 * each. For each walk the test finds the route, sets the hero on its first waypoint, lets the
 * scene run for 2.5 seconds, and then searches the manager's pool. Entries that are gone or
 * inactive do not count, as the pool also holds pedestrians who are not out.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "packages/thirdperson/Waypoint.h"
#include "packages/thirdperson/WaypointArea.h"
#include "tests/frontend/RoadFixture.h"
#include "world/PedestrianManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;

namespace {

class CityPedestriansTest : public testing_support::RoadFixture {};

// The pedestrians walk the city's blocks as well as the population's own routes: a hero who comes into a
// district finds pedestrians placed on its walk's waypoints.
TEST_F(CityPedestriansTest, PedestriansComeOutOnTheWalksOfTheDistrictTheHeroIsIn) {
    SceneManager::LoadScene("GamePlay");
    RunUntil(61.0);  // the pool is made a minute into the scene
    GameObject* hero = GameObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr) << log().Dump();
    const PedestrianManager* manager = FindObjectOfType<PedestrianManager>();
    ASSERT_NE(manager, nullptr);

    for (const std::string walk :
         {"City/Downtown/DowntownSouthEast/DowntownSouthEastWalk", "City/HomeDistrict/HomeWestRow/HomeWestRowWalk"}) {
        GameObject* area = GameObject::Find(walk);
        ASSERT_NE(area, nullptr) << walk;
        const WaypointArea* route = area->GetComponent<WaypointArea>();
        ASSERT_NE(route, nullptr) << walk;
        // Has to come before the first waypoint is read, because front() on an empty list is
        // undefined.
        ASSERT_FALSE(route->waypoints.empty()) << walk;
        const Waypoint* first = route->waypoints.front().Resolve();
        ASSERT_NE(first, nullptr) << walk;

        const Vector3 there = first->GetTransform().GetPosition();
        hero->GetTransform().SetPosition(there + Vector3(0.0f, 0.1f, 0.0f));
        // The body is moved together with the transform, so that physics does not go on from the
        // old position. The extra 0.1 in height starts the hero just above the waypoint.
        if (Rigidbody* body = hero->GetComponent<Rigidbody>()) {
            body->SetPosition(there + Vector3(0.0f, 0.1f, 0.0f));
        }
        RunUntil(Time::timeAsDouble() + 2.5);

        // One active pedestrian within 25 units of any waypoint on the route is enough. Testing
        // all waypoints, not just the one the hero stands on, allows for placement further along
        // the walk.
        const bool placed = std::ranges::any_of(manager->pooledPedestrians, [&](const Ref<GameObject>& entry) {
            const GameObject* pedestrian = entry.Resolve();
            return pedestrian != nullptr && pedestrian->IsActiveSelf() &&
                   std::ranges::any_of(route->waypoints, [&](const Ref<Waypoint>& point) {
                       const Waypoint* w = point.Resolve();
                       return w != nullptr && Vector3::Distance(w->GetTransform().GetPosition(),
                                                                pedestrian->GetTransform().GetPosition()) < 25.0f;
                   });
        });
        // Not fatal, so the second walk is still tried when the first stays empty.
        EXPECT_TRUE(placed) << walk;
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 0) << log().Dump();
}

}  // namespace
