/*
 * Wires an on-screen element to a virtual button and checks what game code reads while a finger is
 * on it. A touch fed through InputDriver reaches the EventTrigger during Tick, which calls the
 * handler by method name, and the handler changes the virtual button called Name. The axis setters
 * are then called directly.
 */
#include "engine/input/ButtonHandler.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ButtonHandlerTest : public testing_support::UiFixture {};

// An on-screen fire button: pressing it holds the virtual button "Shoot" down until the finger lifts.
TEST_F(ButtonHandlerTest, AnOnScreenButtonHoldsAVirtualButtonWhilePressed) {
    GameObject& canvas = testing_support::MakeCanvas("Canvas").GetGameObject();
    GameObject& fire = testing_support::MakeElement("Fire", canvas);
    fire.AddComponent<Image>();
    ButtonHandler& handler = fire.AddComponent<ButtonHandler>();
    handler.Name = "Shoot";
    EventTrigger& trigger = fire.AddComponent<EventTrigger>();
    // The method is found by its text, so renaming SetDownState or SetUpState breaks the link
    // without a compile error.
    trigger.onPointerDown.persistentCalls.push_back({Ref<Object>(&handler), "SetDownState", {}, false});
    trigger.onPointerUp.persistentCalls.push_back({Ref<Object>(&handler), "SetUpState", {}, false});

    InputDriver::BeginTouch(0, {960.0f, 540.0f});
    Tick();
    EXPECT_TRUE(CrossPlatformInputManager::GetButtonDown("Shoot"));
    Tick();
    EXPECT_TRUE(CrossPlatformInputManager::GetButton("Shoot"));
    EXPECT_FALSE(CrossPlatformInputManager::GetButtonDown("Shoot"));
    InputDriver::EndTouch(0);
    Tick();
    EXPECT_TRUE(CrossPlatformInputManager::GetButtonUp("Shoot"));
    EXPECT_FALSE(CrossPlatformInputManager::GetButton("Shoot"));

    // The handler uses Name at the time of the call, so changing it redirects the same handler to
    // another control.
    handler.Name = "Throttle";
    handler.SetAxisNegativeState();
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("Throttle"), -1.0f);
    handler.SetAxisNeutralState();
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("Throttle"), 0.0f);
}

}  // namespace
