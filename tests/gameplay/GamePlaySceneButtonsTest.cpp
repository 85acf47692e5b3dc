#include "engine/core/GameObject.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

using namespace engine;

namespace {

using GamePlaySceneButtonsTest = testing_support::EngineFixture;

// The shipped scene's area-rage button, tapped by a finger: the power plays and its event spends one charge.
TEST_F(GamePlaySceneButtonsTest, TappingTheAreaRageButtonSpendsOneChargeWhenTheBlastLands) {
    SceneManager::LoadScene("GamePlay");
    RunFor(1.0);
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    ASSERT_NE(hub, nullptr);
    const int before = hub->AreaRageCounter;
    ASSERT_GT(before, 0);
    testing_support::UiDriver ui(GetEngine());

    ASSERT_TRUE(ui.PressButton("AreaDamage"));
    RunFor(2.0);

    EXPECT_EQ(hub->AreaRageCounter, before - 1);
    EXPECT_EQ(PlayerPrefs::GetInt("AreaRageCounter"), before - 1);
    EXPECT_EQ(hub->AreaRageText->text, std::to_string(before - 1));
}

// Keeps the largest axis values seen while a drag is under way.
class AxisRecorder final : public Behaviour {
public:
    float horizontal = 0.0f;
    float vertical = 0.0f;

protected:
    void Update() override {
        horizontal = std::max(horizontal, CrossPlatformInputManager::GetAxis("Horizontal"));
        vertical = std::max(vertical, CrossPlatformInputManager::GetAxis("Vertical"));
    }
};

// A finger on the shipped stick moves the hero's axes up and right, and lifting it lets them go.
TEST_F(GamePlaySceneButtonsTest, DraggingTheShippedStickWritesTheAxesAndReleasingZeroesThem) {
    SceneManager::LoadScene("GamePlay");
    RunFor(1.0);
    const std::optional<Vector2> centre = testing_support::UiDriver::FindScreenCentre("Joystick");
    ASSERT_TRUE(centre.has_value());
    AxisRecorder& recorder = GameObject::Create("AxisRecorder").AddComponent<AxisRecorder>();
    testing_support::UiDriver ui(GetEngine());

    ui.Drag({*centre, *centre + Vector2(10.0f, 10.0f), *centre + Vector2(40.0f, 30.0f)});
    Tick();

    EXPECT_GT(recorder.horizontal, 0.1f);
    EXPECT_GT(recorder.vertical, 0.1f);
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("Horizontal"), 0.0f) << "released";
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), 0.0f);
}

}  // namespace
