#include "gameplay/PlayerSkinsHandler.h"

#include "addon/core/qvThirdPersonMotor.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/thirdperson/ItemList.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "tests/gameplay/HubCallRecorder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "world/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

constexpr int kFreeGun = 10;

class HubOperationsTest : public testing_support::EngineFixture {
protected:
    // The started gameplay scene with the weapon, flight and pause objects the hub switches, and guns 10 to 16
    // in the item list; every gun but 10 is locked.
    PlayerSkinsHandler& LoadScene() {
        HubCallRecorder::Register();
        GameplaySceneBuilder::Options options;
        options.gunPrices = std::vector<int>(17, 500);
        options.gunPrices[kFreeGun] = 0;
        scene_ = GameplaySceneBuilder::Load(options);
        Tick();
        PlayerSkinsHandler& hub = *scene_.hub;
        for (auto field :
             {&PlayerSkinsHandler::GunRewardPannel, &PlayerSkinsHandler::UnequipWeapnsButton,
              &PlayerSkinsHandler::FlyButton, &PlayerSkinsHandler::PlayerMeleeControls,
              &PlayerSkinsHandler::PlayerShootingControls, &PlayerSkinsHandler::weaponWheel,
              &PlayerSkinsHandler::PausePannel, &PlayerSkinsHandler::MobileButton, &PlayerSkinsHandler::JumpButton,
              &PlayerSkinsHandler::IngameBikeButton, &PlayerSkinsHandler::IngameCarButton}) {
            hub.*field = Ref<GameObject>(GameObject::Create("Object"));
        }
        hub.GunRewardPannel->SetActive(false);
        hub.GunRewardImage = Ref<Image>(GameObject::Create("GunImage").AddComponent<Image>());
        for (int i = 0; i < 5; ++i) {
            hub.GunRewardSprites.push_back(Sprite::Create("GunPicture" + std::to_string(i)));
        }
        recorder_ = Ref<HubCallRecorder>(hub.GetGameObject().AddComponent<HubCallRecorder>());
        GiveGuns(hub);
        return hub;
    }

    static void GiveGuns(PlayerSkinsHandler& hub) {
        ItemList& list = GameObject::Create("ItemList").AddComponent<ItemList>();
        for (int id = 10; id <= 16; ++id) {
            Item gun;
            gun.id = id;
            gun.type = ItemType::ShooterWeapon;
            gun.stackable = false;
            gun.maxStack = 1;
            gun.equipPointName = "RightHand";
            list.items.push_back(gun);
        }
        hub.itemManager->itemListData = Ref<ItemList>(list);
        EquipPoint hand;
        hand.equipPointName = "RightHand";
        hand.handler = Ref<Transform>(hub.SelectedPlayer->GetTransform());
        hub.itemManager->equipPoints.push_back(hand);
    }

    GameplaySceneBuilder::Scene scene_;
    Ref<HubCallRecorder> recorder_;
};

struct LockedGunRow {
    const char* name;
    int gun;
    int expectedPicture;
};

// A locked gun opens the gun reward panel on case 7 with its picture; an id without a picture keeps the last one.
TEST_F(HubOperationsTest, ALockedGunOpensItsRewardPanelAndNeverReachesTheItemManager) {
    PlayerSkinsHandler& hub = LoadScene();
    const LockedGunRow rows[] = {
        {"gun 11", 11, 1},
        {"gun 12", 12, 2},
        {"gun 15", 15, 3},
        {"gun 16", 16, 4},
        {"gun 13 has no picture of its own", 13, 4},
        {"gun 10's picture", 0, 4},
    };
    hub.GunPrice[0] = 500;
    for (const LockedGunRow& row : rows) {
        SCOPED_TRACE(row.name);
        hub.GunRewardPannel->SetActive(false);
        hub.RewardCount = 0;

        hub.EquipGunGeneric(row.gun);
        RunFor(0.5);

        EXPECT_EQ(hub.RewardCount, 7);
        EXPECT_EQ(hub.GunCounter, row.gun);
        EXPECT_TRUE(hub.GunRewardPannel->IsActiveSelf());
        EXPECT_EQ(hub.GunImageCount, row.expectedPicture);
        EXPECT_EQ(hub.GunRewardImage->sprite, hub.GunRewardSprites[static_cast<std::size_t>(row.expectedPicture)]);
        EXPECT_FALSE(hub.itemManager->HasEquippedItem());
        EXPECT_FALSE(hub.EquipGunBool);
    }
}

// A free gun goes into the hand through the item manager a tenth of a second later, the shooting controls come
// up, and putting it away brings the melee controls back.
TEST_F(HubOperationsTest, AFreeGunIsEquippedThroughTheItemManagerAndPutAwayAgain) {
    PlayerSkinsHandler& hub = LoadScene();
    hub.weaponWheel->SetActive(true);

    hub.EquipGunGeneric(kFreeGun);
    EXPECT_FALSE(hub.itemManager->HasEquippedItem()) << "not before the tenth of a second";
    RunFor(0.2);

    EXPECT_TRUE(hub.itemManager->ItemIsEquipped(kFreeGun));
    EXPECT_TRUE(hub.EquipGunBool);
    EXPECT_TRUE(hub.GunBullets);
    EXPECT_TRUE(hub._SuperHeroController->VehicleFocus);
    EXPECT_FALSE(hub.weaponWheel->IsActiveSelf());
    EXPECT_TRUE(hub.UnequipWeapnsButton->IsActiveSelf());
    EXPECT_FALSE(hub.FlyButton->IsActiveSelf());
    EXPECT_TRUE(hub.PlayerShootingControls->IsActiveSelf());
    EXPECT_FALSE(hub.PlayerMeleeControls->IsActiveSelf());
    RunFor(1.0);
    EXPECT_FLOAT_EQ(hub._vThirdPersonCamera->distance, 2.0f) << "the aiming camera a second after equipping";

    hub.SpwanRobotBool = true;
    hub.UnquipWeapons_Reference();

    EXPECT_FALSE(hub.itemManager->HasEquippedItem());
    EXPECT_FALSE(hub.EquipGunBool);
    EXPECT_FALSE(hub.GunBullets);
    EXPECT_FALSE(hub._SuperHeroController->VehicleFocus);
    EXPECT_FALSE(hub.UnequipWeapnsButton->IsActiveSelf());
    EXPECT_TRUE(hub.FlyButton->IsActiveSelf());
    EXPECT_TRUE(hub.PlayerMeleeControls->IsActiveSelf());
    EXPECT_FALSE(hub.PlayerShootingControls->IsActiveSelf());
    EXPECT_FALSE(hub.SpwanRobotBool) << "on the ground the robot flag goes even without a gun";
    EXPECT_FLOAT_EQ(hub._vThirdPersonCamera->distance, hub.distance);
}

// Take-off marks the car, bike, robot and bull as busy and sets the flight camera 1.5 s later; landing clears
// all four and brings the default camera back. The fly button is away for 2 s after each toggle.
TEST_F(HubOperationsTest, TheFlightToggleSetsItsFlagsAndCamerasBothWays) {
    PlayerSkinsHandler& hub = LoadScene();
    vThirdPersonCamera& camera = *hub._vThirdPersonCamera;

    hub.EnableFlying();
    EXPECT_TRUE(hub.Flying);
    EXPECT_TRUE(hub._UIManager->EnterCarBool);
    EXPECT_TRUE(hub.MotorbikeBool);
    EXPECT_FALSE(hub.FlyButton->IsActiveSelf());
    EXPECT_FALSE(hub.MobileButton->IsActiveSelf());
    RunFor(1.6);
    EXPECT_TRUE(hub.SpwanRobotBool);
    EXPECT_TRUE(hub.BuffaloSpawnBool);
    EXPECT_FLOAT_EQ(camera.lerpState.defaultDistance, 0.5f) << "the flight without a gun";
    EXPECT_FLOAT_EQ(camera.lerpState.height, 0.65f);
    EXPECT_FLOAT_EQ(camera.lerpState.right, 0.1f);
    EXPECT_FALSE(hub.FlyButton->IsActiveSelf()) << "still within the 2 s";
    RunFor(0.5);
    EXPECT_TRUE(hub.FlyButton->IsActiveSelf());

    hub.EnableFlying();
    EXPECT_FALSE(hub.Flying);
    EXPECT_FALSE(hub._UIManager->EnterCarBool);
    EXPECT_FALSE(hub.MotorbikeBool);
    EXPECT_FALSE(hub.SpwanRobotBool);
    EXPECT_FALSE(hub.BuffaloSpawnBool);
    EXPECT_TRUE(hub.MobileButton->IsActiveSelf());
    EXPECT_FALSE(hub.FlyButton->IsActiveSelf());
    RunFor(1.6);
    EXPECT_FLOAT_EQ(camera.lerpState.defaultDistance, hub.Lerp_defaultDistance) << "the default camera";
    EXPECT_FLOAT_EQ(camera.lerpState.height, hub.Lerp_height);
    EXPECT_FLOAT_EQ(camera.lerpState.right, hub.right);
    RunFor(0.5);
    EXPECT_TRUE(hub.FlyButton->IsActiveSelf());
}

// With a gun out the flight takes the gun camera; putting the gun away in the air lets go of "X".
TEST_F(HubOperationsTest, AGunInFlightTakesTheGunCameraAndUnequippingLetsGoOfX) {
    PlayerSkinsHandler& hub = LoadScene();
    hub.EquipGunGeneric(kFreeGun);
    RunFor(0.2);

    hub.EnableFlying();
    RunFor(1.6);
    EXPECT_FLOAT_EQ(hub._vThirdPersonCamera->lerpState.defaultDistance, 1.0f);
    EXPECT_TRUE(CrossPlatformInputManager::GetButton("X")) << "pressed while the stick rests";

    hub.UnquipWeapons_Reference();
    Tick();
    EXPECT_FALSE(hub.EquipGunBool);
    EXPECT_FALSE(CrossPlatformInputManager::GetButton("X"));
    EXPECT_FLOAT_EQ(hub._vThirdPersonCamera->lerpState.defaultDistance, 2.5f);
}

// The pause stops game time and resuming gives back the scale it found, also after a second pause.
TEST_F(HubOperationsTest, PauseAndResumeRestoreTheTimeScale) {
    PlayerSkinsHandler& hub = LoadScene();
    Time::SetTimeScale(0.5f);

    hub.PauseGame();
    EXPECT_TRUE(hub.PausePannel->IsActiveSelf());
    EXPECT_TRUE(hub.PauseMediumBanner);
    EXPECT_TRUE(recorder_->WasCalled("LoadingPannelEnable"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    hub.PauseGame();

    hub.ResumeGame();
    EXPECT_FALSE(hub.PausePannel->IsActiveSelf());
    EXPECT_FALSE(hub.PauseMediumBanner);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    hub.ResumeGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << "a resume without a pause changes nothing";
    Time::SetTimeScale(1.0f);
}

struct LoadRow {
    const char* name;
    void (PlayerSkinsHandler::*button)();
    double waitSeconds;
    int expectedBuildIndex;
};

// Restart loads the gameplay scene again 2 s later, also from the pause; the menu button loads the menu. Both
// clear the medium-banner mark first and leave the clock running.
TEST_F(HubOperationsTest, RestartLoadsTheGamePlaySceneAndTheMenuButtonTheMenu) {
    const LoadRow rows[] = {
        {"restart from the pause", &PlayerSkinsHandler::RestartGame, 2.2, 2},
        {"restart from a mode's end", &PlayerSkinsHandler::Restart, 2.2, 2},
        {"main menu", &PlayerSkinsHandler::MainMenu, 0.1, 1},
    };
    for (const LoadRow& row : rows) {
        SCOPED_TRACE(row.name);
        SceneManager::LoadScene("Splash");
        Tick();
        PlayerSkinsHandler& hub = LoadScene();
        hub.PauseGame();

        (hub.*row.button)();
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        RunFor(row.waitSeconds);
        Tick();

        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, row.expectedBuildIndex);
        log().Clear();
    }
}

class HubMusicTest : public HubOperationsTest {
protected:
    AudioSource& GiveMusic(PlayerSkinsHandler& hub, int clips) {
        AudioSource& music = GameObject::Create("Music").AddComponent<AudioSource>();
        hub.backgroundMusic = Ref<AudioSource>(music);
        hub.audioClips.clear();
        for (int i = 0; i < clips; ++i) {
            hub.audioClips.emplace_back(AudioClip::Create("Music" + std::to_string(i), 60.0f));
        }
        return music;
    }
};

// The clips play in order and the next one after the last is the first.
TEST_F(HubMusicTest, TheSequenceWrapsFromTheLastClipToTheFirst) {
    PlayerSkinsHandler& hub = LoadScene();
    AudioSource& music = GiveMusic(hub, 3);

    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) {
        hub.PlayNextAudio();
        played.push_back(music.clip->GetName());
    }

    EXPECT_EQ(played, (std::vector<std::string>{"Music0", "Music1", "Music2", "Music0"}));
    EXPECT_TRUE(music.isPlaying());
}

// Without clips nothing plays and nothing divides by the empty list.
TEST_F(HubMusicTest, AnEmptyClipListPlaysNothing) {
    PlayerSkinsHandler& hub = LoadScene();
    AudioSource& music = GiveMusic(hub, 0);

    hub.PlaySequentialClip();
    hub.PlayRandomClip();
    hub.PlayNextAudio();
    hub.isLocked = true;
    hub.UnlockAudioClip();
    RunFor(6.0);

    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(hub.currentClipIndex, 0);
}

// Muting pauses the music and locks the clip changes; unmuting plays on with the next clip.
TEST_F(HubMusicTest, MutingPausesAndLocksAndUnmutingPlaysTheNextClip) {
    PlayerSkinsHandler& hub = LoadScene();
    AudioSource& music = GiveMusic(hub, 2);
    hub.PlaySequentialClip();

    hub.ToggleSound();
    EXPECT_TRUE(hub.isMuted);
    EXPECT_TRUE(hub.isLocked);

    hub.ToggleSound();
    EXPECT_FALSE(hub.isMuted);
    EXPECT_FALSE(hub.isLocked);
    EXPECT_EQ(music.clip->GetName(), "Music1");
    EXPECT_TRUE(music.isPlaying());
}

}  // namespace
