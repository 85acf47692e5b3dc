/*
 * Feeds key, on-screen button and axis changes to bindings and checks what they report. Each
 * change is followed by a Tick before the binding is read, because down and up edges show for a
 * single frame while the held state lasts until release.
 */
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"
#include "packages/thirdperson/InputBinding.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class InputBindingTest : public testing_support::EngineFixture {};

TEST_F(InputBindingTest, AKeyboardKeyGivesDownHeldAndUpEdges) {
    InputBinding jump("Space", "NoSuchPadButton", "NoSuchVirtualButton");

    InputDriver::PressKey(KeyCode::Space);
    Tick();
    EXPECT_TRUE(jump.GetButtonDown());
    EXPECT_TRUE(jump.GetButton());
    Tick();
    EXPECT_FALSE(jump.GetButtonDown());
    EXPECT_TRUE(jump.GetButton());
    InputDriver::ReleaseKey(KeyCode::Space);
    Tick();
    EXPECT_TRUE(jump.GetButtonUp());
    EXPECT_FALSE(jump.GetButton());
    EXPECT_EQ(log().Count(LogLevel::Error), 0) << "names that exist nowhere read as nothing, silently";
}

TEST_F(InputBindingTest, TheMobileNameReadsTheOnScreenButton) {
    InputBinding sprint("LeftShift", "LeftStickClick", "LeftStickClick");

    CrossPlatformInputManager::SetButtonDown("LeftStickClick");
    Tick();
    EXPECT_TRUE(sprint.GetButtonDown());
    EXPECT_TRUE(sprint.GetButton());

    // The button is still held on screen here, so the false reading comes from the switch alone,
    // and it takes effect without another Tick.
    sprint.useInput = false;
    EXPECT_FALSE(sprint.GetButton());
    CrossPlatformInputManager::SetButtonUp("LeftStickClick");
}

TEST_F(InputBindingTest, AnAxisTakesTheStrongestSource) {
    InputBinding vertical("Vertical", "LeftAnalogVertical", "Vertical");
    Tick();
    EXPECT_FLOAT_EQ(vertical.GetAxis(), 0.0f);

    // The other sources rest at 0, so strongest means largest in magnitude: a plain maximum of 0
    // and -0.75 would give 0.
    CrossPlatformInputManager::SetAxis("Vertical", -0.75f);
    Tick();
    EXPECT_FLOAT_EQ(vertical.GetAxis(), -0.75f);
    EXPECT_FLOAT_EQ(vertical.GetAxisRaw(), -0.75f);
    CrossPlatformInputManager::SetAxisZero("Vertical");
}

}  // namespace
