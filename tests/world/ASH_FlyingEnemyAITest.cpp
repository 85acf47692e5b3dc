/*
 * Flies a drone at a player object and checks its speed, braking and behaviour once the player is
 * gone. Each test builds the pair through MakeEnemy, advances the engine and reads the enemy's
 * public fields or its rigid body.
 */
#include "world/ASH_FlyingEnemyAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ASH_FlyingEnemyAITest : public testing_support::EngineFixture {
protected:
    ASH_FlyingEnemyAI& MakeEnemy(Vector3 position, Vector3 playerPosition) {
        GameObject& target = GameObject::Create("Player");
        target.GetTransform().SetPosition(playerPosition);
        // Created inactive so that the Player reference is set before the enemy is activated.
        GameObject& object = GameObject::CreateInactive("Drone");
        object.GetTransform().SetPosition(position);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        ASH_FlyingEnemyAI& enemy = object.AddComponent<ASH_FlyingEnemyAI>();
        enemy.Player = Ref<Transform>(&target.GetTransform());
        object.SetActive(true);
        return enemy;
    }
};

TEST_F(ASH_FlyingEnemyAITest, SpeedGrowsFrom8To11OverThreeSecondsAndAgainOnTheNextActivation) {
    // The player is 2000 m off, so stopping cannot interfere: even ten seconds at 14 m/s cover
    // only 140 m.
    ASH_FlyingEnemyAI& enemy = MakeEnemy({0.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 2000.0f});
    RunFor(5.0);
    EXPECT_NEAR(enemy.MoveSpeed, 11.0f, 0.05f);
    EXPECT_FALSE(enemy.isAccelerating);
    enemy.ActivateFlight();
    RunFor(5.0);
    // The second ramp starts from the speed already reached, not from 8: 11 + 3 = 14.
    EXPECT_NEAR(enemy.MoveSpeed, 14.0f, 0.05f);
}

TEST_F(ASH_FlyingEnemyAITest, ItFliesAtThePlayerAndBrakesWithinTheStoppingDistance) {
    ASH_FlyingEnemyAI& enemy = MakeEnemy({0.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 40.0f});
    Tick();
    Tick();
    const Rigidbody& body = *enemy.GetGameObject().GetComponent<Rigidbody>();
    EXPECT_GT(body.GetVelocity().z, 7.9f);  // facing the player, flying along its facing
    EXPECT_FALSE(enemy.reachedTarget);

    enemy.GetTransform().SetPosition({0.0f, 10.0f, 30.0f});  // exactly 10 m away
    // Read before the frame, so braking shows as a drop from this speed whatever its exact value.
    const float before = enemy.GetGameObject().GetComponent<Rigidbody>()->GetVelocity().magnitude();
    Tick();
    EXPECT_TRUE(enemy.reachedTarget);
    EXPECT_LT(body.GetVelocity().magnitude(), before);
}

TEST_F(ASH_FlyingEnemyAITest, WithoutAPlayerTheFlightIsLeftAlone) {
    ASH_FlyingEnemyAI& enemy = MakeEnemy({0.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 40.0f});
    Tick();
    Object::Destroy(Ref<Object>(&enemy.Player->GetGameObject()));
    // Lets the destruction take effect before the facing and speed are recorded.
    Tick();
    const Quaternion facing = enemy.GetTransform().GetRotation();
    const float speed = enemy.MoveSpeed;
    RunFor(1.0);
    EXPECT_EQ(enemy.GetTransform().GetRotation(), facing);
    // Only a few frames of the three-second ramp have passed, so the speed would still be climbing
    // if the flight went on.
    EXPECT_FLOAT_EQ(enemy.MoveSpeed, speed);
}

}  // namespace
