/*
 * Checks how a LineRenderer stores, resizes and places its points, and how a TrailRenderer records
 * its object's path and lets old points expire. The line tests call the setters directly and need
 * no frames. The trail tests move the object first and then tick, because points are recorded and
 * aged as frames pass.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using LineRendererTest = testing_support::EngineFixture;
using TrailRendererTest = testing_support::EngineFixture;

TEST_F(LineRendererTest, PointsKeepTheirPlacesAsTheCountChanges) {
    LineRenderer& line = GameObject::Create("Laser").AddComponent<LineRenderer>();
    // A new line already has two points, which is why the later tests can count on indices 0 and
    // 1.
    EXPECT_EQ(line.GetPositions(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}}));

    line.SetPosition(0, {1, 2, 3});
    // Growing keeps the existing points and fills the new places with zero, as index 2 shows
    // below.
    line.SetPositionCount(4);
    line.SetPosition(3, {9, 9, 9});
    EXPECT_EQ(line.GetPositions(), (std::vector<Vector3>{{1, 2, 3}, {0, 0, 1}, {0, 0, 0}, {9, 9, 9}}));

    // Five values for a line of four points: the fifth, {10, 0, 0}, is dropped.
    line.SetPositions({{5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(line.positionCount(), 4) << "SetPositions never changes the count";
    EXPECT_EQ(line.GetPosition(3), Vector3(8, 0, 0));

    line.SetPositionCount(1);
    EXPECT_EQ(line.GetPositions(), (std::vector<Vector3>{{5, 0, 0}}));
}

TEST_F(LineRendererTest, AnIndexPastTheEndIsRefusedWithAnError) {
    LineRenderer& line = GameObject::Create("Rope").AddComponent<LineRenderer>();

    line.SetPosition(2, {1, 1, 1});
    ExpectError("SetPosition: index 2 is outside 0..1 on 'Rope'");
    EXPECT_EQ(line.GetPosition(-1), Vector3::zero);
    ExpectError("GetPosition");
    // A negative count changes nothing, so the line still has its first two points.
    line.SetPositionCount(-3);
    ExpectError("SetPositionCount");
    EXPECT_EQ(line.positionCount(), 2);
}

TEST_F(LineRendererTest, LocalSpacePointsFollowTheObjectAndCopiesKeepThem) {
    GameObject& laser = GameObject::Create("Laser");
    laser.GetTransform().SetPosition({0, 1.5f, 0});
    LineRenderer& line = laser.AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.SetPositionCount(3);
    line.SetPosition(2, {0, 0, 20});

    EXPECT_EQ(line.GetWorldPosition(2), Vector3(0, 1.5f, 20));

    // The given position replaces the original's, height included, so the local point {0, 0, 20}
    // ends up at {10, 0, 20} and not at y = 1.5.
    GameObject& copy = Instantiate(laser, Vector3(10, 0, 0), Quaternion::identity);
    LineRenderer* copied = copy.GetComponent<LineRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetPositions(), line.GetPositions());
    EXPECT_EQ(copied->GetWorldPosition(2), Vector3(10, 0, 20));
}

TEST_F(TrailRendererTest, KeepsTheWorldPointsOfTheLastTimeSeconds) {
    GameObject& jet = GameObject::Create("Jet");
    TrailRenderer& trail = jet.AddComponent<TrailRenderer>();
    trail.time = 1.0f;

    for (int frame = 1; frame <= 6; ++frame) {
        // Moved before the tick, so the frame records the new place.
        jet.GetTransform().SetPosition({static_cast<float>(frame), 0, 0});
        Tick(0.25);
    }

    // Points live while younger than one second: the last four frames' positions.
    EXPECT_EQ(trail.GetPositions(), (std::vector<Vector3>{{3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}}));

    // At 2.0 s the points recorded at 1.25 s and 1.5 s are left; by 2.5 s the last one reaches its
    // full second.
    RunFor(0.5, 0.25);
    EXPECT_EQ(trail.positionCount(), 2) << "standing still adds nothing";
    RunFor(0.5, 0.25);
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(TrailRendererTest, NotEmittingAddsNothingAndClearEmptiesTheTrail) {
    GameObject& bike = GameObject::Create("Bike");
    TrailRenderer& trail = bike.AddComponent<TrailRenderer>();
    trail.minVertexDistance = 0.5f;

    Tick();
    bike.GetTransform().SetPosition({0.4f, 0, 0});
    Tick();
    EXPECT_EQ(trail.positionCount(), 1) << "moved less than minVertexDistance";
    // The distance counts from the last recorded point at 0, not from the skipped place at 0.4.
    bike.GetTransform().SetPosition({1, 0, 0});
    Tick();
    EXPECT_EQ(trail.positionCount(), 2);

    trail.Clear();
    trail.emitting = false;
    bike.GetTransform().SetPosition({5, 0, 0});
    Tick();
    EXPECT_EQ(trail.positionCount(), 0);

    // Points added by hand are taken even while emitting is off. SetPositions then overwrites that
    // single point and drops its second value, as it can't lengthen the trail.
    trail.AddPosition({7, 0, 0});
    trail.SetPositions({{8, 0, 0}, {9, 0, 0}});
    EXPECT_EQ(trail.GetPositions(), (std::vector<Vector3>{{8, 0, 0}}));
}

}  // namespace
