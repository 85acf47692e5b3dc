/*
 * Checks the mapping between layer names, layer numbers and bit masks. The name table is static
 * state shared by the tests, so the fixture restores the built-in names after each one. A mask
 * holds layer n as bit n, which is why it mixes with plain int shifts.
 */
#include "engine/core/LayerMask.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using engine::LayerMask;

namespace {

// The name table is engine-wide, so every test leaves the built-in names behind.
class LayerMaskTest : public ::testing::Test {
protected:
    void TearDown() override { LayerMask::ResetLayerNames(); }
};

struct LayerCase {
    const char* Name;
    int Layer;
};

// The "water" row shows that the lookup is case-sensitive: "Water" is layer 4, "water" is unknown.
TEST_F(LayerMaskTest, BuiltInNamesBeforeSettingsLoad) {
    const LayerCase cases[] = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}, {"Unknown", -1},
        {"", -1},       {"water", -1},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(LayerMask::NameToLayer(c.Name), c.Layer);
        if (c.Layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(c.Layer), c.Name);
        }
    }
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(LayerMaskTest, GetMaskSetsOneBitPerKnownName) {
    EXPECT_EQ(LayerMask::GetMask({"Default", "Water"}), (1 << 0) | (1 << 4));
    // An unknown name adds no bit; shifting by the -1 that NameToLayer returns for it would be
    // undefined.
    EXPECT_EQ(LayerMask::GetMask("UI", "Nope"), 1 << 5);
    EXPECT_EQ(LayerMask::GetMask({}), 0);
}

TEST_F(LayerMaskTest, SettingsNamesReplaceTheTable) {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[8] = "Player";
    names[31] = "TrafficCar";
    LayerMask::SetLayerNames(names);
    LayerMask::SetLayerName(9, "Enemy");

    EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
    // SetLayerNames drops built-in names that its array lacks instead of merging the two.
    EXPECT_EQ(LayerMask::NameToLayer("Water"), -1);
    // Bit 31 is the sign bit of an int, hence the comparison as unsigned values.
    EXPECT_EQ(static_cast<unsigned>(LayerMask::GetMask({"TrafficCar"})), 1u << 31);
}

TEST_F(LayerMaskTest, NamingALayerOutsideTheRangeIsRefused) {
    testing_support::LogCapture log;
    LayerMask::SetLayerName(32, "Overflow");
    EXPECT_TRUE(log.HasError("layer must be 0..31"));
    EXPECT_EQ(LayerMask::NameToLayer("Overflow"), -1);
}

TEST_F(LayerMaskTest, MixesWithIntBitArithmetic) {
    LayerMask mask = LayerMask::GetMask({"Default", "UI"});
    int withWater = mask | (1 << LayerMask::NameToLayer("Water"));
    LayerMask back = withWater;

    // Default is bit 0 and UI bit 5, which gives 100001; adding Water's bit 4 gives 110001.
    EXPECT_EQ(back.value, 0b110001);
    EXPECT_TRUE((back & (1 << 4)) != 0);
    EXPECT_EQ(LayerMask().value, 0);
}

}  // namespace
