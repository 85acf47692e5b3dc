/*
 * Checks the throwing of objects, the shared container they are let go into, and a holder that
 * swaps a holstered object for a drawn one. The tests set the public fields by hand, run a frame
 * so the components are ready, and then call the methods directly. Results are read from the
 * return values, the events and the state of the objects.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/ObjectContainer.h"
#include "packages/thirdperson/ThrowManager.h"
#include "packages/thirdperson/vSimpleHolder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class ThrowAndHolderTest : public testing_support::EngineFixture {};

TEST_F(ThrowAndHolderTest, ThrowsSendTheNextOneUpAndAheadUntilNoneIsLeft) {
    GameObject& grenade = GetWorld().CreateTemplateObject("Grenade");
    grenade.AddComponent<Rigidbody>().SetMass(0.5f);
    GameObject& thrower = GameObject::Create("Thrower");
    ThrowManager& throws = thrower.AddComponent<ThrowManager>();
    throws.objectToThrow = Ref<GameObject>(&grenade);
    // This field is the number of throws left: it allows two, and the third Throw returns false
    // without raising the event.
    throws.currentThrowObject = 2;
    std::vector<Ref<GameObject>> thrown;
    throws.onThrowObject.Subscribe([&thrown](Ref<GameObject> object) { thrown.push_back(object); });
    Tick();

    EXPECT_TRUE(throws.Throw());
    EXPECT_TRUE(throws.Throw());
    EXPECT_FALSE(throws.Throw()) << "none left";

    ASSERT_EQ(thrown.size(), 2u);
    const GameObject& first = *thrown[0].Resolve();
    EXPECT_EQ(first.GetTransform().GetParent(), &ObjectContainer::GetRoot()) << "let go into the container";
    // No frame has run since the throw, so gravity has not yet changed this velocity.
    Vector3 velocity = first.GetComponent<Rigidbody>()->GetVelocity();
    // The speed equals throwMaxForce although the mass is 0.5. An impulse divided by the mass
    // would give twice that speed.
    EXPECT_NEAR(velocity.magnitude(), throws.throwMaxForce, 1e-3f);
    EXPECT_GT(velocity.y, 0.0f) << "thrown upward";
    // At 20 degrees the upward part is about 0.34 of the speed and the forward part about 0.94.
    EXPECT_GT(velocity.z, velocity.y) << "and mostly ahead at 20 degrees";
    // The count is 0 here, and adding 10 must stop at the maximum.
    throws.AddThrowObjects(10);
    EXPECT_EQ(throws.currentThrowObject, throws.maxThrowObjects);
}

TEST_F(ThrowAndHolderTest, TheObjectContainerIsMadeOnceAndAgainAfterItIsGone) {
    Transform& root = ObjectContainer::GetRoot();
    EXPECT_EQ(&ObjectContainer::GetRoot(), &root);
    // The Ref can report that its object is gone. The plain reference root must not be used after
    // the destruction.
    Ref<GameObject> container(&root.GetGameObject());

    Object::Destroy(Ref<Object>(container.Resolve()));
    Tick();
    ASSERT_FALSE(container.IsValid());

    // The name is compared rather than the address, since a new object may be given the address of
    // the old one.
    EXPECT_EQ(ObjectContainer::GetRoot().GetGameObject().GetName(), "ObjectContainer");
}

TEST_F(ThrowAndHolderTest, TheHolderSwitchesItsObjectsAndRaisesTheirEvents) {
    GameObject& character = GameObject::Create("Character");
    GameObject& holster = GameObject::Create("Holster");
    GameObject& pistol = GameObject::Create("Pistol");
    vSimpleHolder& holder = character.AddComponent<vSimpleHolder>();
    holder.holderObject = Ref<GameObject>(&holster);
    holder.weaponObject = Ref<GameObject>(&pistol);
    holder.equipDelay = 0.5f;
    std::vector<std::string> events;
    holder.onEnableWeapon.AddListener([&events] { events.push_back("weapon on"); });
    holder.onDisableHolder.AddListener([&events] { events.push_back("holder off"); });
    Tick();

    holder.EquipWeapon();
    // The checks at 0.3 s and 0.6 s lie on either side of the 0.5 s delay.
    RunFor(0.3);
    EXPECT_FALSE(holder.inEquip) << "the draw takes its delay";
    RunFor(0.3);
    EXPECT_TRUE(holder.inEquip);
    EXPECT_TRUE(pistol.IsActiveSelf());
    EXPECT_FALSE(holster.IsActiveSelf());
    // The order matters: the holster is hidden before the weapon is shown.
    EXPECT_EQ(events, (std::vector<std::string>{"holder off", "weapon on"}));

    holder.holderObject = {};
    // This call has no delay, so the checks follow without a frame in between.
    holder.UnequipWeaponImmediatly();
    EXPECT_FALSE(pistol.IsActiveSelf());
    EXPECT_FALSE(holder.inEquip) << "without a holder object only the events and the flag change";
}

}  // namespace
