/*
 * Drives the purchase manager through starting, buying and failing, and checks the saved keys that
 * a purchase leaves behind. A buy is answered by the store some simulated seconds later, so the
 * tests step the clock between the request and the check. One test also runs the ads wrapper,
 * which shares nothing with the purchases here but the saved key and the two static instances. The
 * expected keys add up within a test, since nothing clears them between purchases.
 */
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "packages/ads/AdMediationSdk.h"
#include "packages/purchasing/PurchasingService.h"
#include "services/AdsManagerWrapper.h"
#include "services/IAP_Manager.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class IAP_ManagerTest : public testing_support::ServicesFixture {
protected:
    // Counts by call name, so other calls in the record do not disturb the number. A start that
    // fails offline is counted too.
    [[nodiscard]] static int CountStarts() {
        int starts = 0;
        for (const SdkCall& call : PurchasingService::Get().GetCalls()) {
            starts += call.name == "Initialize" ? 1 : 0;
        }
        return starts;
    }

    // Needs the device to be online, as the start fails otherwise.
    IAP_Manager& StartPurchases() {
        IAP_Manager& manager = GameObject::Create("IAP").AddComponent<IAP_Manager>();
        Tick();
        RunFor(kPurchasingStartSeconds + 0.05);
        EXPECT_TRUE(manager.IsInitialized());
        return manager;
    }
};

TEST_F(IAP_ManagerTest, BuyingRemoveAdsSetsTheKeyAndTheNextAdCallDoesNothing) {
    AdMediationSdk::Get().QueueLoadOutcome(AdFormat::AppOpen, LoadOutcome::NoFill);
    AdsManagerWrapper& ads = GameObject::Create("AdsManager").AddComponent<AdsManagerWrapper>();
    // Empties the static Ref so that the manager created next takes it; a manager that finds a
    // living one there leaves it alone.
    IAP_Manager::Instance = {};
    StartPurchases();
    RunFor(kSdkStartSeconds + kAdLoadSeconds);
    // Without a banner on screen and a ready interstitial, the later checks would pass even if the
    // purchase had no effect.
    ASSERT_TRUE(ads.isSBannerDisplayed);
    ASSERT_TRUE(ads.IsInterstitialAdReady());

    IAP_Manager::Instance->RemoveAds();
    EXPECT_EQ(PlayerPrefs::GetInt("RemoveAds"), 0) << "not before the store confirms";
    RunFor(kPurchaseSeconds + 0.05);

    EXPECT_EQ(PlayerPrefs::GetInt("RemoveAds"), 1);
    EXPECT_FALSE(AdMediationSdk::Get().IsAdViewVisible(ads.BannerID)) << "the banner on screen goes at once";
    // The difference is what counts: a ready interstitial would raise this number by one if the
    // key were ignored.
    int showsBefore = AdMediationSdk::Get().CountCalls("ShowInterstitial");
    ads.ShowInterstitial();
    ads.ShowSmallBanner();
    EXPECT_EQ(AdMediationSdk::Get().CountCalls("ShowInterstitial"), showsBefore);
    EXPECT_FALSE(ads.isSBannerDisplayed);
    EXPECT_FALSE(AdsManagerWrapper::ForeGroundedAD);
}

struct PurchaseCase {
    const char* Name;
    std::function<void(IAP_Manager&)> Buy;
    PurchaseOutcome Outcome;
    // Both expected values are the state after the row, not the row's own change. The last row
    // expects 1 and 1 because the row before it has already unlocked everything.
    int ExpectRemoveAds;
    int ExpectUnlockEveryThing;
};

// One manager serves all rows, so their order matters: the failing purchases come first, while
// both keys are still 0.
TEST_F(IAP_ManagerTest, OnlyACompletedPurchaseWritesItsKey) {
    const std::vector<PurchaseCase> cases = {
        {"remove ads cancelled", [](IAP_Manager& m) { m.RemoveAds(); }, PurchaseOutcome::Cancelled, 0, 0},
        {"unlock everything declined", [](IAP_Manager& m) { m.UnlockEveryThing(); }, PurchaseOutcome::Declined, 0, 0},
        {"unlock everything bought", [](IAP_Manager& m) { m.UnlockEveryThing(); }, PurchaseOutcome::Completed, 0, 1},
        {"remove ads bought", [](IAP_Manager& m) { m.RemoveAds(); }, PurchaseOutcome::Completed, 1, 1},
    };
    IAP_Manager& manager = StartPurchases();
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Queued right before the buy, so the outcome is used by this row's purchase and not by
        // another one.
        PurchasingService::Get().QueuePurchaseOutcome(c.Outcome);

        c.Buy(manager);
        RunFor(kPurchaseSeconds + 0.05);

        EXPECT_EQ(PlayerPrefs::GetInt("RemoveAds"), c.ExpectRemoveAds);
        EXPECT_EQ(PlayerPrefs::GetInt("UnlockEveryThing"), c.ExpectUnlockEveryThing);
    }
}

TEST_F(IAP_ManagerTest, ABuyBeforePurchasingHasStartedDoesNothing) {
    IAP_Manager& manager = GameObject::Create("IAP").AddComponent<IAP_Manager>();
    Tick();

    manager.RemoveAds();
    // Gives a purchase that was kept for later time to show itself; the request must be dropped,
    // not postponed.
    RunFor(5.0);

    ExpectWarning("purchasing has not started");
    EXPECT_EQ(PlayerPrefs::GetInt("RemoveAds"), 0);
    EXPECT_EQ(PurchasingService::Get().GetCalls().size(), 1u) << "only the start-up call";
}

TEST_F(IAP_ManagerTest, ASecondManagerLeavesInstanceAndTheStoreToTheFirst) {
    IAP_Manager& first = StartPurchases();
    // The object is reached through the new component at once, before the duplicate is destroyed,
    // and kept as a Ref so its end can be checked.
    Ref<GameObject> second(&GameObject::Create("IAP2").AddComponent<IAP_Manager>().GetGameObject());
    RunFor(1.0);

    EXPECT_FALSE(second.IsValid());
    EXPECT_EQ(IAP_Manager::Instance.Resolve(), &first);
    EXPECT_EQ(PurchasingService::Get().GetCalls().size(), 1u);
}

// A phone that starts offline: purchases start as soon as it is online, without waiting for the next launch.
TEST_F(IAP_ManagerTest, AfterAnOfflineStartPurchasesStartOnceTheDeviceIsOnline) {
    Reachability::Set(NetworkReachability::NotReachable);
    IAP_Manager& manager = GameObject::Create("IAP").AddComponent<IAP_Manager>();
    Tick();
    // Long enough for a start that would have succeeded online, so the manager has seen its
    // failure by the end.
    RunFor(kPurchasingStartSeconds + 0.05);
    ASSERT_FALSE(manager.IsInitialized());
    ExpectWarning("purchasing could not start");
    RunFor(5.0);
    EXPECT_EQ(CountStarts(), 1) << "no retry while still offline";

    Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    // Leaves 0.1 s beyond the start time for the manager to notice the connection and begin its
    // second start.
    RunFor(kPurchasingStartSeconds + 0.1);
    ASSERT_TRUE(manager.IsInitialized());
    EXPECT_EQ(CountStarts(), 2);

    // Shows that a late start is a full one: a purchase goes through and its key is written.
    manager.RemoveAds();
    RunFor(kPurchaseSeconds + 0.05);
    EXPECT_EQ(PlayerPrefs::GetInt("RemoveAds"), 1);
}

}  // namespace
