/*
 * Checks what the gameplay hub takes from PlayerPrefs and from the scene, and how it then drives
 * the hero, the followers, the buttons and the input. Tests with a saved state write it to the
 * store before GameplaySceneBuilder::Load, because the hub reads it while the scene loads; a key
 * written later counts for the next load. Load covers the creation step, and a Tick is needed
 * before effects of the start step show. Where the scene itself must be changed before the hub
 * reads it, Build and Finish stand in for Load with the edits between them.
 */
#include "gameplay/PlayerSkinsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/CheckDistance.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "packages/minimap/bl_MiniMap.h"
#include "packages/thirdperson/vCheckItemIsEquipped.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/traffic/TrafficFollower.h"
#include "services/Lumeq_AnalyticsHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "world/PedestrianManager.h"
#include "world/UIManager.h"
#include "world/VehicleSpawner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

// The order is shared with HubCharges and the scene's charge texts, since the lists are compared
// position by position: index 2 is area rage in all of them, 5 by default. Reorder one and the
// others must follow.
const std::vector<std::string> kChargeKeys{"ThunderClapCounter", "AtomicRushCounter",   "AreaRageCounter",
                                           "ThrowStoneCounter",  "ThrowVehicleCounter", "PunchFollowCounter"};

class PlayerSkinsHandlerTest : public testing_support::EngineFixture {
protected:
    [[nodiscard]] static std::vector<int> StoredCharges() {
        std::vector<int> values;
        for (const std::string& key : kChargeKeys) {
            // The default of -1 keeps an absent key apart from a charge that was stored as 0.
            values.push_back(PlayerPrefs::GetInt(key, -1));
        }
        return values;
    }

    [[nodiscard]] static std::vector<int> HubCharges(const PlayerSkinsHandler& hub) {
        return {hub.ThunderClapCounter, hub.AtomicRushCounter,   hub.AreaRageCounter,
                hub.ThrowStoneCounter,  hub.ThrowVehicleCounter, hub.PunchFollowCounter};
    }

    [[nodiscard]] static std::vector<std::string> Shown(const GameplaySceneBuilder::Scene& scene) {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : scene.chargeTexts) {
            texts.push_back(text->text);
        }
        return texts;
    }

    // Reads the keys prefix0 up to prefix(count-1), so "GunPrice" with 2 reads GunPrice0 and
    // GunPrice1. A key beyond count goes unnoticed, and an absent one shows up as -1.
    [[nodiscard]] static std::vector<int> StoredPrices(const std::string& prefix, int count) {
        std::vector<int> values;
        for (int i = 0; i < count; ++i) {
            values.push_back(PlayerPrefs::GetInt(prefix + std::to_string(i), -1));
        }
        return values;
    }
};

TEST_F(PlayerSkinsHandlerTest, FirstRunSeedsThePricesAndTheSixChargesFromTheScene) {
    // The test means something only on an empty store: with this key present the load would not
    // count as a first run.
    ASSERT_FALSE(PlayerPrefs::HasKey("SetPlayerPref"));

    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();

    EXPECT_EQ(PlayerPrefs::GetInt("SetPlayerPref"), 1);
    EXPECT_EQ(StoredPrices("AbilityPrice", 3), (std::vector<int>{0, 500, 1000}));
    EXPECT_EQ(StoredPrices("GunPrice", 2), (std::vector<int>{0, 200}));
    // The same six numbers are expected in the store, in the hub and on the labels, so a seed that
    // reaches just one or two of them fails here.
    EXPECT_EQ(StoredCharges(), (std::vector<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(HubCharges(*scene.hub), (std::vector<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Shown(scene), (std::vector<std::string>{"3", "4", "5", "6", "7", "8"}));
}

TEST_F(PlayerSkinsHandlerTest, SecondRunLoadsThePricesAndChargesInsteadOfTheSceneValues) {
    (void)GameplaySceneBuilder::Load();
    // Play between the runs: one area rage used, the second ability unlocked.
    PlayerPrefs::SetInt("AreaRageCounter", 4);
    // A price of 0 marks an ability as unlocked, and it must survive the second load as it is.
    PlayerPrefs::SetInt("AbilityPrice1", 0);

    // Each value here differs from its stored counterpart, so a scene value that slipped through
    // would be seen at once: a 9 among charges of 3 to 8, or a 60 where 0 is stored.
    GameplaySceneBuilder::Options changed;
    changed.charges = {9, 9, 9, 9, 9, 9};
    changed.abilityPrices = {50, 60, 70};
    changed.gunPrices = {80, 90};
    GameplaySceneBuilder::Scene second = GameplaySceneBuilder::Load(changed);

    EXPECT_EQ(StoredCharges(), (std::vector<int>{3, 4, 4, 6, 7, 8})) << "the scene values must not reach the store";
    EXPECT_EQ(HubCharges(*second.hub), (std::vector<int>{3, 4, 4, 6, 7, 8}));
    EXPECT_EQ(Shown(second), (std::vector<std::string>{"3", "4", "4", "6", "7", "8"}));
    // Index 1 carries the 0 written between the runs, while 0 and 1000 are the first run's seeds;
    // 50, 60 and 70 from the changed scene must not appear.
    EXPECT_EQ(second.hub->_AbilitiesButon.AbilititesPrice, (std::vector<int>{0, 0, 1000}));
    EXPECT_EQ(second.hub->GunPrice, (std::vector<int>{0, 200}));
    // The first scene's hub had been loaded before, so this proves that the static instance moved
    // on to the new one.
    EXPECT_EQ(PlayerSkinsHandler::Instance, second.hub);
}

// One row of the selection table: what the store holds before the load, and what the hub must have
// chosen after it. The expected indices also pick the hero, skin and hair whose scene objects are
// checked.
struct SelectionCase {
    const char* Name;
    int StoredCharacter;
    int StoredSkin;  // under the stored character's own key
    int StoredHair;
    int ExpectedCharacter;
    int ExpectedSkin;
    int ExpectedHair;
    int ExpectedWarnings;
};

// The scene has two heroes, and the rows treat 0 to 2 as the valid skins and hairs. A stale
// character costs a single warning even when its skin and hair are stale too: in the last row 7
// falls back to 0, hero 0 has no saved skin or hair, and both become 0 without further warnings.
const SelectionCase kSelectionCases[] = {
    {"first character, first skin and hair", 0, 0, 0, 0, 0, 0, 0},
    {"second character, last skin, middle hair", 1, 2, 1, 1, 2, 1, 0},
    {"character past the end falls back to 0", 2, 1, 1, 0, 0, 0, 1},
    {"negative character falls back to 0", -1, 1, 1, 0, 0, 0, 1},
    {"skin past the end falls back to 0", 1, 3, 2, 1, 0, 2, 1},
    {"hair past the end falls back to 0", 0, 1, 9, 0, 1, 0, 1},
    {"the menu's first skin number on a short skin list", 0, 17, 0, 0, 0, 0, 1},
    {"everything stale", 7, -4, 30, 0, 0, 0, 1},
};

TEST_F(PlayerSkinsHandlerTest, SavedSelectionIsAppliedAndAnIndexOutsideTheSceneFallsBackToZero) {
    for (const SelectionCase& c : kSelectionCases) {
        SCOPED_TRACE(c.Name);
        // The rows share one store. Without this the last row would fall back to hero 0 and find
        // the skin 17 and hair 0 saved by the row before it, adding a second warning.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("CharacterCounter", c.StoredCharacter);
        // Skin and hair are saved per character, with the index in front of the name: character 1
        // uses "1SkinCounter" and "1HairCounter".
        PlayerPrefs::SetInt(std::to_string(c.StoredCharacter) + "SkinCounter", c.StoredSkin);
        PlayerPrefs::SetInt(std::to_string(c.StoredCharacter) + "HairCounter", c.StoredHair);
        log().Clear();

        GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();

        const PlayerSkinsHandler& hub = *scene.hub;
        EXPECT_EQ(hub.CharacterCounter, c.ExpectedCharacter);
        EXPECT_EQ(hub.SkinCounter, c.ExpectedSkin);
        EXPECT_EQ(hub.HairCounter, c.ExpectedHair);
        EXPECT_EQ(log().Count(LogLevel::Warning), c.ExpectedWarnings) << log().Dump();
        const GameplaySceneBuilder::Hero& hero = scene.heroes[static_cast<std::size_t>(c.ExpectedCharacter)];
        // With exactly two heroes, 1 - index gives the other one: 0 for 1 and 1 for 0.
        const GameplaySceneBuilder::Hero& other = scene.heroes[static_cast<std::size_t>(1 - c.ExpectedCharacter)];
        EXPECT_TRUE(hero.root->IsActiveSelf());
        EXPECT_FALSE(other.root->IsActiveSelf());
        EXPECT_EQ(hub.SelectedPlayer, hero.root);
        EXPECT_EQ(hub._SuperHeroController, hero.controller);
        EXPECT_EQ(hub._rigidbody, Ref<Rigidbody>(hero.root->GetComponent<Rigidbody>()));
        // The body and its dummy must share this very material, so the references are compared and
        // not just the index.
        const Ref<Material> skin = hero.skins[static_cast<std::size_t>(c.ExpectedSkin)];
        EXPECT_EQ(hero.body->GetComponent<SkinnedMeshRenderer>()->sharedMaterial(), skin);
        EXPECT_EQ(hero.dummyBody->GetComponent<SkinnedMeshRenderer>()->sharedMaterial(), skin);
        // Goes through every hair piece, because leaving the old one active beside the chosen one
        // would be as wrong as not showing the chosen one.
        for (std::size_t i = 0; i < hero.hair.size(); ++i) {
            const bool chosen = static_cast<int>(i) == c.ExpectedHair;
            EXPECT_EQ(hero.hair[i]->IsActiveSelf(), chosen) << "hair " << i;
            EXPECT_EQ(hero.dummyHair[i]->IsActiveSelf(), chosen) << "dummy hair " << i;
        }
        log().Clear();
    }
}

TEST_F(PlayerSkinsHandlerTest, AFallenBackCharacterWearsItsOwnSavedSkinNotTheStaleOnes) {
    PlayerPrefs::SetInt("CharacterCounter", 4);
    // The two skin values differ so that the result tells which key was read: 2 comes from hero
    // 0's key, 1 would mean the lookup still used the rejected index 4.
    PlayerPrefs::SetInt("4SkinCounter", 1);
    PlayerPrefs::SetInt("0SkinCounter", 2);
    PlayerPrefs::SetInt("0HairCounter", 1);

    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();

    ExpectWarning("stored CharacterCounter 4 is outside 0..1");
    EXPECT_EQ(scene.hub->SkinCounter, 2);
    EXPECT_EQ(scene.hub->HairCounter, 1);
}

TEST_F(PlayerSkinsHandlerTest, SelectionPointsEveryFollowerAtTheSelectedHero) {
    // Hero 1 is chosen because 0 is the default; a follower left pointing at the first hero would
    // then be noticed.
    PlayerPrefs::SetInt("CharacterCounter", 1);

    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();

    const PlayerSkinsHandler& hub = *scene.hub;
    const Ref<Transform> hero(scene.heroes[1].root->GetTransform());
    EXPECT_EQ(hub.TrafficComponenet->GetComponent<TrafficFollower>()->player, hero);
    EXPECT_EQ(hub._bl_MiniMap->Target, hero);
    EXPECT_EQ(hub._PedestrianManager->player, hero);
    EXPECT_EQ(hub._CheckDistance->player, hero);
    EXPECT_EQ(hub._VehicleSpawner->player, hero);
    EXPECT_EQ(hub._UIManager, scene.uiManager);
}

TEST_F(PlayerSkinsHandlerTest, SelectionHandsTheSelectedHerosItemManagerToTheEquippedCheck) {
    PlayerPrefs::SetInt("CharacterCounter", 1);
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Build();
    // The equipped check is created here and has to be assigned before Finish, so that the hub
    // already holds it when the Tick runs the start step.
    vCheckItemIsEquipped& check = GameObject::Create("GunControls").AddComponent<vCheckItemIsEquipped>();
    scene.hub->_vCheckItemIsEquipped = Ref<vCheckItemIsEquipped>(&check);
    GameplaySceneBuilder::Finish();
    Tick();

    const Ref<vItemManager> heroItems(scene.heroes[1].root->GetComponent<vItemManager>());
    EXPECT_EQ(scene.hub->itemManager, heroItems);
    EXPECT_EQ(check.itemManager, heroItems);
    EXPECT_FALSE(log().HasError("vItemManager component not found"));
}

TEST_F(PlayerSkinsHandlerTest, AHeroWithoutAnItemManagerIsReportedAtTheStartStepAndTheHubGoesOn) {
    GameplaySceneBuilder::Options options;
    options.itemManager = false;
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load(options);
    // The item manager is looked up at the start step, so the error must not be there yet; the
    // Tick below brings it.
    EXPECT_FALSE(log().HasError("vItemManager")) << "not at the creation step";

    Tick();

    ExpectError("vItemManager component not found on GamePlay");
    EXPECT_TRUE(scene.hub->IsInvoking("WaitingLoadingPannel")) << "the rest of the start step ran";
}

TEST_F(PlayerSkinsHandlerTest, TheHubTakesTheSelectedHerosCharacterState) {
    PlayerPrefs::SetInt("CharacterCounter", 1);
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Build();
    // The state is set between Build and Finish because the hub takes it over during creation; no
    // Tick is needed to see it.
    scene.heroes[1].controller->_CharacterState = CharacterState::Brute;
    GameplaySceneBuilder::Finish();

    EXPECT_EQ(scene.hub->_CharacterState, CharacterState::Brute);
}

TEST_F(PlayerSkinsHandlerTest, AttackAndAbilitySelectionsAreReadButNeverWrittenSoTheyStartAtZero) {
    GameplaySceneBuilder::Scene first = GameplaySceneBuilder::Load();
    RunFrames(3);
    EXPECT_EQ(first.hub->AttackCounter, 0);
    EXPECT_EQ(first.hub->AbilityCounter, 0);
    // HasKey is used because GetInt would return 0 both for an absent key and for a saved 0.
    EXPECT_FALSE(PlayerPrefs::HasKey("AttackCount"));
    EXPECT_FALSE(PlayerPrefs::HasKey("AbilityCount"));

    // Only an edited store brings other selections in.
    PlayerPrefs::SetInt("AttackCount", 2);
    PlayerPrefs::SetInt("AbilityCount", 1);
    GameplaySceneBuilder::Scene second = GameplaySceneBuilder::Load();
    EXPECT_EQ(second.hub->AttackCounter, 2);
    EXPECT_EQ(second.hub->AbilityCounter, 1);
}

TEST_F(PlayerSkinsHandlerTest, FlyingWithAGunHoldsXWhileTheStickRestsAndLetsGoWhenItMoves) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    PlayerSkinsHandler& hub = *scene.hub;
    Tick();
    EXPECT_FALSE(CrossPlatformInputManager::GetButton("X")) << "not flying: X is left alone";

    hub.Flying = true;
    // X is held while three conditions meet: flying, a gun equipped and the stick at rest. The
    // steps below take away the stick condition, then the gun condition with the stick at rest
    // again.
    hub.EquipGunBool = true;
    Tick();
    // GetButtonDown is true just in the frame of the press, so the next Tick tells holding from
    // pressing anew.
    EXPECT_TRUE(CrossPlatformInputManager::GetButtonDown("X"));
    Tick();
    EXPECT_TRUE(CrossPlatformInputManager::GetButton("X"));
    EXPECT_FALSE(CrossPlatformInputManager::GetButtonDown("X")) << "held, not pressed again";

    hub.MoveJoyStickBool = true;
    Tick();
    EXPECT_TRUE(CrossPlatformInputManager::GetButtonUp("X"));
    EXPECT_FALSE(CrossPlatformInputManager::GetButton("X"));

    hub.MoveJoyStickBool = false;
    hub.EquipGunBool = false;
    Tick();
    EXPECT_FALSE(CrossPlatformInputManager::GetButton("X")) << "gun put away: X stays up";
}

TEST_F(PlayerSkinsHandlerTest, AbilityButtonStateSwitchesEveryAbilityButtonAndTheGorillaCanvasOnlyWithTheGorilla) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    PlayerSkinsHandler& hub = *scene.hub;
    const std::vector<Ref<Button>> buttons{
        hub.PickStone_Button,   hub.LazerEye_Button,         hub.ThunderClap_Button, hub.AtomicRush_Button,
        hub.AreaDamage_Button,  hub.PlayerAbilitites_Button, hub.PlayerGuns_Button,  hub.MotorCycleSpwan_Button,
        hub.PickVehicle_Button, hub.PunchFollow_Button};

    // Switched off first and on later, so both directions are proved whatever state the buttons
    // start in.
    hub.AbilititesButtonState(false);
    for (const Ref<Button>& button : buttons) {
        EXPECT_FALSE(button->interactable) << button->GetName();
    }
    hub.AbilititesButtonState(true);
    EXPECT_FALSE(hub.GorillaCanvas->IsActiveSelf()) << "no gorilla: its canvas is left alone";

    // The canvas follows the button state from here on, in both directions, because the gorilla
    // flag is now set.
    hub.GorillaSpawnBool = true;
    hub.AbilititesButtonState(true);
    for (const Ref<Button>& button : buttons) {
        EXPECT_TRUE(button->interactable) << button->GetName();
    }
    EXPECT_TRUE(hub.GorillaCanvas->IsActiveSelf());
    hub.AbilititesButtonState(false);
    EXPECT_FALSE(hub.GorillaCanvas->IsActiveSelf());
}

TEST_F(PlayerSkinsHandlerTest, DisablingTheGameplayButtonsHidesTheAbilityGroupOnly) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    PlayerSkinsHandler& hub = *scene.hub;

    hub.DisableGamePlayButtons();

    for (const Ref<GameObject>& button : hub._AbilitiesButon.AbilititesButtons) {
        EXPECT_FALSE(button->IsActiveSelf()) << button->GetName();
    }
    EXPECT_TRUE(hub.PunchFollowButton->IsActiveSelf()) << "not in the ability group";
}

TEST_F(PlayerSkinsHandlerTest, TheGameplayEventGoesOutAtTheStartStep) {
    AnalyticsSdk::Get().Configure({0.5f, DependencyStatus::Available, false});
    // The handler of an earlier scene, ready by the time the gameplay scene starts.
    GameObject::Create("Analytics").AddComponent<Lumeq_AnalyticsHandler>();
    RunFor(1.0);
    // An assertion that stops the test, since with analytics not ready the empty event list
    // checked after the load would prove nothing.
    ASSERT_TRUE(Lumeq_AnalyticsHandler::Instance->analyticsInitialized);

    (void)GameplaySceneBuilder::Load();
    EXPECT_TRUE(AnalyticsSdk::Get().GetLoggedEvents().empty()) << "nothing is sent at the creation step";
    Tick();

    std::vector<std::string> sent;
    for (const AnalyticsEvent& event : AnalyticsSdk::Get().GetLoggedEvents()) {
        sent.push_back(event.name);
    }
    // Comparing the whole list of names also rules out a second copy of the event and any other
    // event.
    EXPECT_EQ(sent, (std::vector<std::string>{"FB_GamePlay"}));
}

}  // namespace
