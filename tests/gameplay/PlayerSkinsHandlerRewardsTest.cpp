/*
 * Checks what the hub hands out for each reward case and for the phone's gun shop, and which
 * panels it closes afterwards. A test sets the hub's fields that choose the reward, calls the hub,
 * and often lets game time run before it looks. Effects show up in the hub's flags, prices and
 * charges, in PlayerPrefs and in the item manager. Operations asked for by name are noted by
 * recorders, one on the hub's object and one for each of five game modes, so LoadScene must come
 * first in a test.
 */
#include "gameplay/PlayerSkinsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "gameplay/BoatModeController.h"
#include "gameplay/BottleShootingGameManager.h"
#include "gameplay/DuckShootingGameManager.h"
#include "gameplay/FishModeController.h"
#include "gameplay/HelicopterModeController.h"
#include "packages/thirdperson/ItemList.h"
#include "packages/thirdperson/vItemManager.h"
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

// The panels every grant hides afterwards, as the hub's fields.
const std::vector<Ref<GameObject> PlayerSkinsHandler::*> kHiddenAfterEveryGrant{
    &PlayerSkinsHandler::MobileCanvas,
    &PlayerSkinsHandler::BottleMissionPannel,
    &PlayerSkinsHandler::HeliCopterMissionPannel,
    &PlayerSkinsHandler::VehicleMissionPannel,
    &PlayerSkinsHandler::BoatMissionPannel,
    &PlayerSkinsHandler::VehicleRewardPannel,
    &PlayerSkinsHandler::GorillaRewardPannel,
    &PlayerSkinsHandler::HelicopterRewardPannel,
    &PlayerSkinsHandler::BulletRewardPannel,
    &PlayerSkinsHandler::RobotRewardPannel,
    &PlayerSkinsHandler::DinoRewardPannel,
    &PlayerSkinsHandler::SpwanRobotButton,
    &PlayerSkinsHandler::BuffaloRewardPannel,
    &PlayerSkinsHandler::CrocodileRewardPannel,
    &PlayerSkinsHandler::CrocodileMissionPannel,
    &PlayerSkinsHandler::BoatRewardPannel,
    &PlayerSkinsHandler::MobileCarsPannel,
    &PlayerSkinsHandler::MobileBikesPannel,
    &PlayerSkinsHandler::MobileHelicoptersPannel};

// Panels a case hides besides the fixed list.
const std::vector<Ref<GameObject> PlayerSkinsHandler::*> kOtherPanels{
    &PlayerSkinsHandler::BikeRewardPannel,          &PlayerSkinsHandler::AbilitiesRewardPannel,
    &PlayerSkinsHandler::AbilitiesRecountPannel,    &PlayerSkinsHandler::GunRewardPannel,
    &PlayerSkinsHandler::VehicleBulletRewardPannel, &PlayerSkinsHandler::BikeBulletRewardPannel,
    &PlayerSkinsHandler::RobotBulletRewardPannel,   &PlayerSkinsHandler::HelicopterBulletRewardPannel,
    &PlayerSkinsHandler::CarParkingPannel,          &PlayerSkinsHandler::MegaRampPannel,
    &PlayerSkinsHandler::DuckMissionPannel,         &PlayerSkinsHandler::MobileGunsPannel,
    &PlayerSkinsHandler::UnequipWeapnsButton,       &PlayerSkinsHandler::EnviormentBottleShooting};

// Also written out in the tests as the key "GunPrice11", so the two change together.
constexpr int kLockedGun = 11;
// The last of the three ability prices set in LoadScene, and the one that is not zero. The key
// "AbilityPrice2" in the tests goes with it.
constexpr int kLockedAbility = 2;

class HubRewardsTest : public testing_support::EngineFixture {
protected:
    // The started gameplay scene with every reward panel shown, the hub's by-name partners answering, an item
    // list that knows the guns, and a locked ability and gun.
    PlayerSkinsHandler& LoadScene() {
        HubCallRecorder::Register();
        GameplaySceneBuilder::Options options;
        // A price of zero means unlocked, which is also what a grant writes.
        options.abilityPrices = {0, 0, 500};
        // Seventeen entries give the indexes 0 to 16, enough for the highest gun id in the item
        // list.
        options.gunPrices = std::vector<int>(17, 0);
        options.gunPrices[kLockedGun] = 1000;
        scene_ = GameplaySceneBuilder::Load(options);
        Tick();
        PlayerSkinsHandler& hub = *scene_.hub;
        // Replaces just the panels the scene left unset, and shows them all.
        for (auto field : kHiddenAfterEveryGrant) {
            MakePanel(hub, field);
        }
        for (auto field : kOtherPanels) {
            MakePanel(hub, field);
        }
        recorder_ = Ref<HubCallRecorder>(hub.GetGameObject().AddComponent<HubCallRecorder>());
        // Each mode gets a recorder on its own game object, since an operation asked of a mode by
        // name goes there and not to the hub's object.
        for (Component* mode :
             std::vector<Component*>{hub._FishModeController.Resolve(), hub._BoatModeController.Resolve(),
                                     hub._HelicopterModeController.Resolve(), hub._BottleShootingGameManager.Resolve(),
                                     hub._DuckShootingGameManager.Resolve()}) {
            modeRecorders_.emplace_back(mode->GetGameObject().AddComponent<HubCallRecorder>());
        }
        GiveGuns(hub);
        return hub;
    }

    // Keeps a panel the scene already has and creates one otherwise. Either way it ends up shown,
    // so a panel found hidden later was hidden by the hub.
    static void MakePanel(PlayerSkinsHandler& hub, Ref<GameObject> PlayerSkinsHandler::*field) {
        if (!(hub.*field).IsValid()) {
            hub.*field = Ref<GameObject>(GameObject::Create("Panel"));
        }
        (hub.*field)->SetActive(true);
    }

    static void GiveGuns(PlayerSkinsHandler& hub) {
        ItemList& list = GameObject::Create("ItemList").AddComponent<ItemList>();
        // The id is the number the hub works with: GunCounter 11 leads to the item with id 11.
        for (int id : {0, 10, kLockedGun, 12, 15, 16}) {
            Item gun;
            gun.id = id;
            gun.name = "Gun" + std::to_string(id);
            gun.type = ItemType::ShooterWeapon;
            gun.stackable = false;
            gun.maxStack = 1;
            gun.equipPointName = "RightHand";
            list.items.push_back(gun);
        }
        hub.itemManager->itemListData = Ref<ItemList>(list);
        // The name has to match the guns' equipPointName, or the item manager has no place to put
        // them.
        EquipPoint hand;
        hand.equipPointName = "RightHand";
        hand.handler = Ref<Transform>(hub.SelectedPlayer->GetTransform());
        hub.itemManager->equipPoints.push_back(hand);
    }

    // Searches the recorders of the five modes together: true as soon as one has noted the
    // operation, whichever mode it belongs to, and false when none has.
    [[nodiscard]] bool ModeWasCalled(std::string_view operation) const {
        for (const Ref<HubCallRecorder>& recorder : modeRecorders_) {
            if (recorder->WasCalled(operation)) {
                return true;
            }
        }
        return false;
    }

    GameplaySceneBuilder::Scene scene_;
    Ref<HubCallRecorder> recorder_;
    // Empty until LoadScene has run, which adds one for each of the five modes.
    std::vector<Ref<HubCallRecorder>> modeRecorders_;
};

// Describes one reward case by what must be seen after it. Empty lists and a null flag mean that
// just the hidden panels are checked for that case.
struct RewardRow {
    int rewardCase;
    std::vector<std::string> ownCalls;         // the hub's own operations asked for by name
    std::vector<std::string> modeCalls;        // operations asked of the modes
    bool PlayerSkinsHandler::*flag = nullptr;  // set by the grant
};

// Some cases extend others: 18 spawns the crocodile like 15 and also asks for its fishes, and 23
// does what 13 and 22 do together. Cases such as 5, 6 and 7 change the hub's own state and are
// checked in the next test.
const std::vector<RewardRow> kRewardRows{
    {0, {"SpawnMotorbike"}, {}, &PlayerSkinsHandler::RewardVideo_SpawnBike},
    {1, {}, {}, nullptr},
    {2, {"SpawnRobot"}, {}, &PlayerSkinsHandler::RewardVideo_SpawnRobot},
    {3, {"SpawnBull"}, {}, &PlayerSkinsHandler::RewardVideo_SpawnBull},
    {4, {"SpawnGorilla"}, {}, &PlayerSkinsHandler::RewardVideo_SpawnGorilla},
    {5, {}, {}, nullptr},
    {6, {}, {}, nullptr},
    {7, {}, {}, nullptr},
    {8, {}, {}, nullptr},
    {9, {}, {}, nullptr},
    {10, {}, {}, nullptr},
    {11, {}, {}, nullptr},
    {12, {}, {}, nullptr},
    {13, {"SpawnHelicopter"}, {}, &PlayerSkinsHandler::RewardVideo_SpawnHelicopter},
    {14, {}, {}, nullptr},
    {15, {"SpawnCrocodile"}, {}, &PlayerSkinsHandler::RewardVideo_SpawnCrocodile},
    {16, {"SpawnBoat"}, {}, &PlayerSkinsHandler::RewardVideo_SpawnBoat},
    {17, {"SpawnDino"}, {}, &PlayerSkinsHandler::RewardVideo_SpawnDino},
    {18, {"SpawnCrocodile"}, {"SpawnCrocodileFishes"}, &PlayerSkinsHandler::RewardVideo_SpawnCrocodile},
    {19, {"StartBottleShooting"}, {"AcceptLevel"}, &PlayerSkinsHandler::BottleShootingBool},
    {20, {"EnterCarParkingLevel"}, {}, nullptr},
    {21, {"EnterMegaRampLevel"}, {}, nullptr},
    {22, {}, {"EnterHelicopterMode"}, nullptr},
    {23, {"SpawnHelicopter"}, {"EnterHelicopterMode"}, &PlayerSkinsHandler::RewardVideo_SpawnHelicopter},
    {24, {"SpawnBoat"}, {"EnterBoatMode"}, &PlayerSkinsHandler::RewardVideo_SpawnBoat},
    {25, {"StartDuckShooting"}, {"AcceptLevel"}, &PlayerSkinsHandler::DuckShootingBool},
    {26, {}, {}, nullptr},  // outside the table: only the panels go
};

// Each case grants what it pays for and then hides the same list of panels.
TEST_F(HubRewardsTest, EveryRewardCaseGrantsItsThingAndHidesTheFixedPanels) {
    // One scene serves all rows, so whatever a row looks at has to be reset at the top of the
    // loop.
    PlayerSkinsHandler& hub = LoadScene();
    for (const RewardRow& row : kRewardRows) {
        SCOPED_TRACE("case " + std::to_string(row.rewardCase));
        // Shown again for each row, as the grant before has just hidden them.
        for (auto field : kHiddenAfterEveryGrant) {
            (hub.*field)->SetActive(true);
        }
        recorder_->calls.clear();
        for (const Ref<HubCallRecorder>& recorder : modeRecorders_) {
            recorder->calls.clear();
        }
        // Several cases share a flag. Without this reset case 18 would pass on the
        // RewardVideo_SpawnCrocodile that case 15 left set.
        if (row.flag != nullptr) {
            hub.*row.flag = false;
        }
        hub.RewardCount = row.rewardCase;
        // Set for every row, though just a few read them: case 5 takes AbilityCounter, case 6
        // AbiltitesRecount and case 7 GunCounter.
        hub.AbilityCounter = kLockedAbility;
        hub.AbiltitesRecount = 3;
        hub.GunCounter = kLockedGun;

        hub.ShowRewardVideo();
        // Gives work that the grant puts off, such as taking the gun in hand, time to happen
        // before the checks.
        RunFor(0.5);

        for (const std::string& call : row.ownCalls) {
            EXPECT_TRUE(recorder_->WasCalled(call)) << call;
        }
        for (const std::string& call : row.modeCalls) {
            EXPECT_TRUE(ModeWasCalled(call)) << call;
        }
        if (row.flag != nullptr) {
            EXPECT_TRUE(hub.*row.flag);
        }
        for (auto field : kHiddenAfterEveryGrant) {
            EXPECT_FALSE((hub.*field)->IsActiveSelf());
        }
        // Case 1 logs a warning here because there is no car; clearing keeps such messages out of
        // the following rows.
        log().Clear();
    }
}

// The grants whose effect is the hub's own state: charges, prices, guns and the car reward flag.
TEST_F(HubRewardsTest, TheUnlockRefillAndGunCasesWriteWhatTheyGrant) {
    PlayerSkinsHandler& hub = LoadScene();
    hub.AbilityCounter = kLockedAbility;
    hub.RewardCount = 5;
    hub.ShowRewardVideo();
    EXPECT_EQ(hub._AbilitiesButon.AbilititesPrice[kLockedAbility], 0);
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("AbilityPrice2", -1), 0);
    EXPECT_FALSE(hub.AbilitiesRewardPannel->IsActiveSelf());

    // Index 3 stands for the stones. The refill takes that charge from 0 to 5 and must reach the
    // field, the store and the label alike.
    hub.AbiltitesRecount = 3;
    hub.ThrowStoneCounter = 0;
    hub.RewardCount = 6;
    hub.ShowRewardVideo();
    EXPECT_EQ(hub.ThrowStoneCounter, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("ThrowStoneCounter"), 5);
    EXPECT_EQ(hub.ThrowStoneText->text, "5");
    EXPECT_FALSE(hub.AbilitiesRecountPannel->IsActiveSelf());

    hub.GunCounter = kLockedGun;
    hub.RewardCount = 7;
    hub.ShowRewardVideo();
    // The price drops at once, but the gun is in the hand only after a short delay.
    RunFor(0.5);
    EXPECT_EQ(hub.GunPrice[kLockedGun], 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GunPrice11", -1), 0);
    EXPECT_TRUE(hub.itemManager->ItemIsEquipped(kLockedGun));
    EXPECT_TRUE(hub.EquipGunBool);

    // This flag belongs to the UIManager and not to the hub, which is why case 1 has no flag in
    // the table above.
    hub.RewardCount = 1;
    hub.ShowRewardVideo();
    EXPECT_TRUE(hub._UIManager->RewardVideo_SpawnCar);
    EXPECT_TRUE(log().HasWarning("EnterTraficCar")) << "no car stands at the car place here";
}

// Ability 1's unlock lasts until the prices are read again: its stored price stays.
TEST_F(HubRewardsTest, UnlockingAbilityOneLeavesItsStoredPrice) {
    PlayerSkinsHandler& hub = LoadScene();
    // The price in memory and the stored one start equal, so the test can see that the unlock
    // changes just the first: 0 in memory, 400 in the store.
    hub._AbilitiesButon.AbilititesPrice[1] = 400;
    PlayerPrefs::SetInt("AbilityPrice1", 400);
    hub.AbilityCounter = 1;
    hub.RewardCount = 5;

    hub.ShowRewardVideo();

    EXPECT_EQ(hub._AbilitiesButon.AbilititesPrice[1], 0);
    EXPECT_EQ(PlayerPrefs::GetInt("AbilityPrice1"), 400);
}

// With everything bought a grant is followed by no interstitial; otherwise it is. Either way the periodic wait
// restarts first.
TEST_F(HubRewardsTest, TheInterstitialFollowsAGrantUnlessEverythingWasBought) {
    // A stored 1 under "UnlockEveryThing" stands for everything bought.
    struct Row {
        const char* name;
        int unlockEveryThing;
        bool expectAd;
    };
    PlayerSkinsHandler& hub = LoadScene();
    for (const Row& row : {Row{"nothing bought", 0, true}, Row{"everything bought", 1, false}}) {
        SCOPED_TRACE(row.name);
        recorder_->calls.clear();
        // Both rows grant case 0 in the same scene, so the flag from the first must not count for
        // the second.
        hub.RewardVideo_SpawnBike = false;
        PlayerPrefs::SetInt("UnlockEveryThing", row.unlockEveryThing);

        // Takes the reward case as its argument and grants it straight away, so no time has to
        // pass before the checks.
        hub.MobileVideoReward(0);

        EXPECT_EQ(hub.RewardCount, 0);
        EXPECT_TRUE(hub.RewardVideo_SpawnBike);
        // An ASSERT, because front and back on an empty list are undefined.
        ASSERT_FALSE(recorder_->calls.empty());
        EXPECT_EQ(recorder_->calls.front(), "AdWaiting");
        EXPECT_EQ(recorder_->WasCalled("ShowAdd"), row.expectAd);
        if (row.expectAd) {
            // The last call and not just one of them, so the grant's own spawn has to come before
            // the interstitial.
            EXPECT_EQ(recorder_->calls.back(), "ShowAdd") << "after the grant";
        }
    }
}

TEST_F(HubRewardsTest, TheRefillFillsOnlyTheSixCharges) {
    PlayerSkinsHandler& hub = LoadScene();
    // The order is the one AbiltitesRecount_Reward counts in: 0 is the thunder clap and 5 the
    // punch.
    const std::vector<int PlayerSkinsHandler::*> counters{
        &PlayerSkinsHandler::ThunderClapCounter,  &PlayerSkinsHandler::AtomicRushCounter,
        &PlayerSkinsHandler::AreaRageCounter,     &PlayerSkinsHandler::ThrowStoneCounter,
        &PlayerSkinsHandler::ThrowVehicleCounter, &PlayerSkinsHandler::PunchFollowCounter};
    for (auto counter : counters) {
        hub.*counter = 0;
    }

    // The first values outside 0 to 5 on either side; neither may touch a charge.
    hub.AbiltitesRecount_Reward(-1);
    hub.AbiltitesRecount_Reward(6);
    for (auto counter : counters) {
        EXPECT_EQ(hub.*counter, 0);
    }
    for (int i = 0; i < 6; ++i) {
        hub.AbiltitesRecount_Reward(i);
        // A full refill is 5 charges, written to the counter whose place in the list matches the
        // index.
        EXPECT_EQ(hub.*counters[static_cast<std::size_t>(i)], 5) << i;
    }
}

// The phone's gun shop: a bought gun is unlocked, stored and equipped, and the phone closes.
TEST_F(HubRewardsTest, APhoneGunChoiceUnlocksStoresAndEquipsTheGun) {
    PlayerSkinsHandler& hub = LoadScene();
    hub.ActiveMobilePannel();
    // The gun panel takes the place of the phone's home screen, so one is shown and the other
    // hidden.
    hub.MobileGunPannel();
    EXPECT_TRUE(hub.MobileGunsPannel->IsActiveSelf());
    EXPECT_FALSE(hub.MobileCanvas->IsActiveSelf());

    // The number serves both as the index into the prices and as the item's id.
    hub.SelectMobileGuns(kLockedGun);
    RunFor(0.5);

    EXPECT_EQ(hub.GunPrice[kLockedGun], 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GunPrice11", -1), 0);
    EXPECT_TRUE(hub.itemManager->ItemIsEquipped(kLockedGun));
    EXPECT_FALSE(hub.MobileGunsPannel->IsActiveSelf());
    // Choosing a gun leaves the home screen hidden, unlike closing the shop panel without a
    // choice, which brings it back.
    EXPECT_FALSE(hub.MobileCanvas->IsActiveSelf());
}

// Closing a shop panel brings the phone's home screen back; while the phone counted as open it also restarts the
// wait and shows an interstitial.
TEST_F(HubRewardsTest, ClosingAShopPanelReturnsToThePhone) {
    PlayerSkinsHandler& hub = LoadScene();
    hub.ActiveMobilePannel();
    // This is the mark for the open phone, and closing the panel below clears it.
    EXPECT_TRUE(hub.ScrollBool);
    hub.MobileGunPannel();

    hub.DisableMobileGunPannel();

    EXPECT_FALSE(hub.MobileGunsPannel->IsActiveSelf());
    EXPECT_TRUE(hub.MobileCanvas->IsActiveSelf());
    EXPECT_FALSE(hub.ScrollBool);
    EXPECT_TRUE(recorder_->WasCalled("ShowAdd"));

    // The home screen that came back needs this separate call to go away.
    hub.DeActiveMobilePannel();
    EXPECT_FALSE(hub.MobileCanvas->IsActiveSelf());
}

// A price index the scene does not have unlocks nothing and never reaches past the list.
TEST_F(HubRewardsTest, AGunOutsideThePriceListUnlocksNothing) {
    PlayerSkinsHandler& hub = LoadScene();
    // The scene has 17 gun prices, so 16 is the last valid index.
    hub.GunsCounter = 40;

    hub.ShowGunsVideoGuns();
    // Long enough for a delayed equip to show, so the empty hand below means that none was
    // started.
    RunFor(0.5);

    EXPECT_TRUE(log().HasWarning("gun 40"));
    EXPECT_FALSE(hub.itemManager->HasEquippedItem());
    // The refused unlock must not leave a price in the store either.
    EXPECT_FALSE(PlayerPrefs::HasKey("GunPrice40"));
}

}  // namespace
