/*
 * Loads the shipped GamePlay scene, lets it run for a second and then works its buttons and stick
 * through UiDriver, as a finger would. Results are read from the hub, the hero, the input axes and
 * the stored preferences. What happens only while the finger is down is gone once Drag returns, so
 * small recorder components are added to the scene beforehand and note it frame by frame.
 */
#include "engine/core/GameObject.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/SuperHero_CharacterController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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
    // The checks below expect one less than this, so there must be a charge to spend.
    ASSERT_GT(before, 0);
    testing_support::UiDriver ui(GetEngine());

    ASSERT_TRUE(ui.PressButton("AreaDamage"));
    // The tap only starts the power; the charge goes when its event fires, so the scene has to run
    // on first.
    RunFor(2.0);

    // The count has to agree in three places: with 5 charges before, the hub and the stored
    // preference hold 4 and the label reads "4".
    EXPECT_EQ(hub->AreaRageCounter, before - 1);
    EXPECT_EQ(PlayerPrefs::GetInt("AreaRageCounter"), before - 1);
    EXPECT_EQ(hub->AreaRageText->text, std::to_string(before - 1));
}

// Keeps the largest axis values seen while a drag is under way.
class AxisRecorder final : public Behaviour {
public:
    // Starting from zero and keeping the maximum means only pushes to the right or up register; a
    // push to the left would leave this at 0.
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

    // Both offsets from the centre are positive, matching the recorder, which ignores negative
    // values.
    ui.Drag({*centre, *centre + Vector2(10.0f, 10.0f), *centre + Vector2(40.0f, 30.0f)});
    Tick();

    EXPECT_GT(recorder.horizontal, 0.1f);
    EXPECT_GT(recorder.vertical, 0.1f);
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("Horizontal"), 0.0f) << "released";
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), 0.0f);
}

// Whether the hero was sprinting in any frame while the finger was down.
class SprintRecorder final : public Behaviour {
public:
    // Latches: once true it stays true, so the release at the end of the drag does not wipe it
    // out.
    bool sprinted = false;

protected:
    void Update() override {
        if (const SuperHero_CharacterController* hero = SuperHero_CharacterController::instance.Resolve()) {
            sprinted = sprinted || hero->attackbool;
        }
    }
};

// An invalid reference counts as not shown, so false means hidden or gone.
[[nodiscard]] bool IsShown(const Ref<GameObject>& object) {
    return object.IsValid() && object->IsActiveSelf();
}

// The shipped panels: open and close each list, pick an ability and an attack, and hold the sprint button.
TEST_F(GamePlaySceneButtonsTest, ThePanelsPickWhatShowsAndTheSprintButtonSprintsWhileHeld) {
    SceneManager::LoadScene("GamePlay");
    RunFor(1.0);
    PlayerSkinsHandler& hub = *PlayerSkinsHandler::Instance;
    testing_support::UiDriver ui(GetEngine());

    ASSERT_TRUE(ui.PressButton("PlayerCanvas/PlayerAbilititesButton"));
    EXPECT_TRUE(IsShown(hub.PlayerAbilitiesPannel));
    EXPECT_FALSE(IsShown(hub.PlayerAbilititesButton));
    ASSERT_TRUE(ui.PressButton("PlayerCanvas/PlayerAbilitiesPannel/CloseButton"));
    EXPECT_FALSE(IsShown(hub.PlayerAbilitiesPannel));
    // The entries sit inside the panel that was just closed, so it is opened again before one is
    // picked.
    ASSERT_TRUE(ui.PressButton("PlayerCanvas/PlayerAbilititesButton"));
    ASSERT_TRUE(ui.PressButton("PlayerCanvas/PlayerAbilitiesPannel/AbilityEntry2"));
    // The number in the entry's name is the value stored, here 2, and it decides which ability
    // button stays visible.
    EXPECT_EQ(hub.AbilityCounter, 2);
    EXPECT_FALSE(IsShown(hub.PlayerAbilitiesPannel));
    EXPECT_TRUE(IsShown(hub.AreaDamage)) << "the chosen ability's button stays";
    EXPECT_FALSE(IsShown(hub.ThunderClapButton));
    EXPECT_FALSE(IsShown(hub.PickStoneButton));

    ASSERT_TRUE(ui.PressButton("PlayerCanvas/PlayerAttackButton"));
    EXPECT_TRUE(IsShown(hub.PlayerAttackPannel));
    ASSERT_TRUE(ui.PressButton("PlayerCanvas/PlayerAttackPannel/AttackEntry1"));
    EXPECT_EQ(hub.AttackCounter, 1);
    EXPECT_FALSE(IsShown(hub.PlayerAttackPannel));
    EXPECT_TRUE(IsShown(hub.PickVehicleButton));
    EXPECT_FALSE(IsShown(hub.PunchFollowButton));

    const std::optional<Vector2> sprint = testing_support::UiDriver::FindScreenCentre("PlayerCanvas/SprintButton");
    ASSERT_TRUE(sprint.has_value());
    SprintRecorder& recorder = GameObject::Create("SprintRecorder").AddComponent<SprintRecorder>();
    // Thirty times the same point: the finger rests on the button instead of sliding off it,
    // giving the recorder frames in which to see the sprint.
    ui.Drag(std::vector<Vector2>(30, *sprint));
    Tick();
    EXPECT_TRUE(recorder.sprinted);
    EXPECT_FALSE(SuperHero_CharacterController::instance->attackbool) << "lifting the finger stops the sprint";
}

}  // namespace
