/*
 * Registers virtual axes by name, writes to them and checks which source answers a read. A name
 * with a virtual axis is answered by that axis alone; otherwise the read falls through to the real
 * input table. Writes take effect at once, without a Tick. Unregistering ends the axis and empties
 * the refs to it.
 */
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualAxis.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using Cpim = CrossPlatformInputManager;

class VirtualAxisTest : public testing_support::EngineFixture {
protected:
    VirtualAxisTest() { InputSystem::Get().SetAxisTable(InputAxisTable::CreateDefault()); }
};

TEST_F(VirtualAxisTest, ARegisteredAxisLivesUntilItIsUnregistered) {
    Ref<VirtualAxis> horizontal = Cpim::RegisterVirtualAxis("Horizontal");
    ASSERT_TRUE(horizontal);
    EXPECT_TRUE(Cpim::AxisExists("Horizontal"));
    EXPECT_EQ(Cpim::VirtualAxisReference("Horizontal"), horizontal);
    EXPECT_EQ(horizontal->ToString(), "VirtualAxis(Horizontal)");

    horizontal->Update(0.6f);
    EXPECT_FLOAT_EQ(Cpim::GetAxis("Horizontal"), 0.6f);
    EXPECT_FLOAT_EQ(Cpim::GetAxisRaw("Horizontal"), 0.6f);

    // A taken name is refused with an error and an empty ref, and the existing axis keeps its
    // value of 0.6.
    Ref<VirtualAxis> second = Cpim::RegisterVirtualAxis("Horizontal");
    ExpectError("already a virtual axis named 'Horizontal'");
    EXPECT_FALSE(second);
    EXPECT_FLOAT_EQ(Cpim::GetAxis("Horizontal"), 0.6f) << "the first axis stays";

    RunFrames(3);
    EXPECT_TRUE(horizontal) << "axes outlive frames";

    Cpim::UnRegisterVirtualAxis("Horizontal");
    EXPECT_FALSE(horizontal);
    EXPECT_FALSE(Cpim::AxisExists("Horizontal"));
    Cpim::UnRegisterVirtualAxis("Horizontal");  // a second time is harmless
}

TEST_F(VirtualAxisTest, SettersRegisterMissingAxes) {
    struct Case {
        const char* name;
        // Plain function pointers work here because the setters are static.
        void (*set)(std::string_view);
        float expected;
    };
    const Case cases[] = {
        {"positive", &Cpim::SetAxisPositive, 1.0f},
        {"negative", &Cpim::SetAxisNegative, -1.0f},
        {"zero", &Cpim::SetAxisZero, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the axis left by the previous case, so SetAxis meets a missing name each time
        // round and has to register it.
        Cpim::UnRegisterVirtualAxis("Throttle");
        // Starting from 0.25 gives the zero case something to change, since a new axis already
        // reads 0.
        Cpim::SetAxis("Throttle", 0.25f);
        c.set("Throttle");
        EXPECT_TRUE(Cpim::AxisExists("Throttle"));
        EXPECT_FLOAT_EQ(Cpim::GetAxis("Throttle"), c.expected);
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(VirtualAxisTest, AVirtualAxisHidesTheRealAxisOfTheSameName) {
    InputDriver::PressKey(KeyCode::D);
    // Gives the smoothed key axis enough frames to climb to 1.
    RunFrames(60);
    EXPECT_FLOAT_EQ(Cpim::GetAxis("Horizontal"), 1.0f) << "not registered: the keys answer";
    EXPECT_FLOAT_EQ(Cpim::GetAxis("NoSuchAxis"), 0.0f);
    EXPECT_EQ(log().Count(LogLevel::Error), 0) << "falling back logs nothing";

    Ref<VirtualAxis> horizontal = Cpim::RegisterVirtualAxis("Horizontal");
    // D is still held down, yet the new axis reads its own starting value of 0.
    EXPECT_FLOAT_EQ(Cpim::GetAxis("Horizontal"), 0.0f) << "registered: only the axis answers";
    Cpim::SetAxis("Horizontal", -0.4f);
    // Writing by name reaches the same object the ref points to.
    EXPECT_FLOAT_EQ(horizontal->GetValue(), -0.4f);
}

}  // namespace
