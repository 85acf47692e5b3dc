/*
 * Builds AI enemies, a player target and waypoint routes in code, so a test needs no scene file.
 * Objects are put together first and activated last, which lets the components find their fields
 * and siblings in place. The enemy's melee manager hits the tag "Player", the one MakePlayer sets,
 * so the two work as attacker and target without further setup.
 */
#include "tests/support/AIRig.h"

#include "addon/core/qvControlAIMelee.h"
#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/AIStateMachineController.h"
#include "packages/thirdperson/MeleeManager.h"
#include "packages/thirdperson/MeleeWeapon.h"
#include "packages/thirdperson/Waypoint.h"
#include "packages/thirdperson/WaypointArea.h"
#include "packages/thirdperson/vHealthController.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

using namespace engine;

namespace testing_support {

// The caller can still change components on the returned enemy before activating it;
// MakeMeleeEnemy is the shortcut for when the defaults will do.
GameObject& AIRig::MakeMeleeEnemyInactive(const std::string& name, Vector3 feet) {
    GameObject& enemy = MakeCapsuleCharacter(name.c_str(), feet);
    enemy.SetTag("Enemy");
    enemy.GetComponent<Rigidbody>()->SetFreezeRotation(true);
    Animator& animator = enemy.AddComponent<Animator>();
    Ref<AnimatorController> controller = Assets::Find<AnimatorController>("AIMeleeCharacter");
    // A failed expectation does not stop the function: the test is marked failed and the enemy is
    // still built, with an invalid controller.
    EXPECT_TRUE(controller.IsValid()) << "assets/animators/AIMeleeCharacter.json did not load";
    animator.SetController(controller);

    GameObject& hand = GameObject::Create("RightHand");
    hand.GetTransform().SetParent(&enemy.GetTransform(), false);
    // The offset is local to the enemy: 0.7 ahead plus the fist's hit radius of 0.8 gives the
    // reach of 1.5.
    hand.GetTransform().SetLocalPosition({0.3f, 1.2f, 0.7f});
    MeleeWeapon& fist = hand.AddComponent<MeleeWeapon>();
    fist.damage = DamageRecord(10);
    fist.hitRadius = 0.8f;  // reaches 1.5 m ahead: a target at attack distance is within it

    qvControlAIMelee& ai = enemy.AddComponent<qvControlAIMelee>();
    ai.freeSpeed.movementSmooth = 1000.0f;  // velocity follows at once, so distances are easy to reason about
    MeleeManager& manager = enemy.AddComponent<MeleeManager>();
    manager.rightWeapon = Ref<MeleeWeapon>(&fist);
    manager.hitProperties.hitDamageTags = TagMask{{"Player"}};
    enemy.AddComponent<AIStateMachineController>();
    return enemy;
}

qvControlAIMelee& AIRig::MakeMeleeEnemy(const std::string& name, Vector3 feet) {
    GameObject& enemy = MakeMeleeEnemyInactive(name, feet);
    enemy.SetActive(true);
    return *enemy.GetComponent<qvControlAIMelee>();
}

GameObject& AIRig::MakePlayer(Vector3 feet, int maxHealth) {
    GameObject& player = MakeCapsuleCharacter("Player", feet);
    player.SetTag("Player");
    player.GetComponent<Rigidbody>()->SetIsKinematic(true);
    vHealthController& health = player.AddComponent<vHealthController>();
    health.maxHealth = maxHealth;
    // Current health is set along with the maximum, so the player starts full whatever maximum is
    // passed.
    health.currentHealth = static_cast<float>(maxHealth);
    player.SetActive(true);
    return player;
}

WaypointArea& AIRig::MakeWaypointArea(const std::string& name, std::initializer_list<Vector3> points,
                                      float timeToStay) {
    // The area stays inactive until its waypoints are below it, so its component first becomes
    // active with the whole route present.
    GameObject& area = GameObject::CreateInactive(name);
    for (const Vector3& point : points) {
        GameObject& waypoint = GameObject::Create(name + "Point");
        waypoint.GetTransform().SetParent(&area.GetTransform(), false);
        // Set after parenting and in world space, so the points are world positions and not
        // offsets from the area.
        waypoint.GetTransform().SetPosition(point);
        waypoint.AddComponent<Waypoint>().timeToStay = timeToStay;
    }
    WaypointArea& route = area.AddComponent<WaypointArea>();
    area.SetActive(true);
    return route;
}

}  // namespace testing_support
