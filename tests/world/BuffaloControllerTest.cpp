/*
 * Checks which limb box DisableFootCollider switches off for a given attack index. The tests run
 * no frames, so the collider references and the index are just what each test assigns.
 */
#include "world/BuffaloController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using BuffaloControllerTest = testing_support::EngineFixture;

struct FootColliderCase {
    const char* Name;
    int attack;
    bool handOff;
    bool footOff;
};

// Hand attacks are sampled at 0, 2 and 4 and the foot attack at 3, while 5 and -1 lie just outside
// the table and must leave both boxes on.
const FootColliderCase kFootColliderCases[] = {
    {"the first hand attack", 0, true, false},     {"the third hand attack", 2, true, false},
    {"the foot attack", 3, false, true},           {"the long hand attack", 4, true, false},
    {"an attack past the table", 5, false, false}, {"no attack yet", -1, false, false},
};

TEST_F(BuffaloControllerTest, DisableFootColliderSwitchesOffTheBoxOfTheLastAttackOnly) {
    for (const FootColliderCase& c : kFootColliderCases) {
        SCOPED_TRACE(c.Name);
        // Each case gets new objects wired by reference, so same-named ones from earlier rounds do
        // not matter.
        GameObject& gorilla = GameObject::Create("Gorilla");
        BuffaloController& body = gorilla.AddComponent<BuffaloController>();
        GameObject& hand = GameObject::Create("RightHandCollider");
        BoxCollider& handBox = hand.AddComponent<BoxCollider>();
        handBox.SetIsTrigger(true);
        GameObject& foot = GameObject::Create("RightFootCollider");
        BoxCollider& footBox = foot.AddComponent<BoxCollider>();
        body.RightHandCollider = Ref<GameObject>(hand);
        body.RightFootCollider = Ref<GameObject>(foot);
        body.randomIndex = c.attack;

        body.DisableFootCollider();

        // Both boxes start enabled, so one that is still enabled was left alone by the call.
        EXPECT_EQ(handBox.IsEnabled(), !c.handOff);
        EXPECT_EQ(footBox.IsEnabled(), !c.footOff);
    }
}

TEST_F(BuffaloControllerTest, DisableFootColliderOnABullWithoutLimbVolumesDoesNothing) {
    BuffaloController& bull = GameObject::Create("Bull").AddComponent<BuffaloController>();
    bull.BuffaloBool = true;
    // Drops whatever the creation logged, so the count covers the call alone.
    log().Clear();

    bull.DisableFootCollider();

    EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

}  // namespace
