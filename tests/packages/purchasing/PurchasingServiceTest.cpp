/*
 * Exercises a store service whose answers arrive later, on simulated time. The fixture configures
 * delays and a default outcome, then subscribes handlers that collect completed product ids and
 * failure reasons. Tests initialise the service, start purchases, let time run past the delay and
 * compare the collected lists. The service is reached through a static accessor, and purchases are
 * only started after StartService has initialised it.
 */
#include "engine/net/Reachability.h"
#include "packages/purchasing/PurchasingService.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class PurchasingServiceTest : public testing_support::EngineFixture {
protected:
    PurchasingServiceTest() {
        // As the tests show, initialisation answers after 0.5 and a purchase after 1.0, and a
        // purchase with no queued outcome completes. The waits of 0.55 and 1.05 below are these
        // delays plus a small margin, so they have to change together.
        service().Configure({0.5f, 1.0f, PurchaseOutcome::Completed});
        service().OnPurchaseCompleted.Subscribe(
            [this](Product product) { completed.push_back(product.definition.id); });
        service().OnPurchaseFailed.Subscribe(
            [this](Product, PurchaseFailureReason reason) { failed.push_back(reason); });
    }

    [[nodiscard]] static PurchasingService& service() { return PurchasingService::Get(); }

    void StartService() {
        service().Initialize({{"removeads", ProductType::NonConsumable}, {"coins", ProductType::Consumable}});
        RunFor(0.55);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(service().IsInitialized());
    }

    std::vector<std::string> completed;
    std::vector<PurchaseFailureReason> failed;
};

// One service goes through both halves, so a failed initialisation must not prevent a later one
// from succeeding.
TEST_F(PurchasingServiceTest, InitialisationAnswersOnALaterFrameAndFailsOffline) {
    Reachability::Set(NetworkReachability::NotReachable);
    std::optional<InitializationFailureReason> failure;
    service().OnInitializeFailed.Subscribe([&failure](InitializationFailureReason reason) { failure = reason; });
    service().Initialize({{"removeads", ProductType::NonConsumable}});
    RunFor(0.55);
    EXPECT_EQ(failure, InitializationFailureReason::PurchasingUnavailable);
    EXPECT_FALSE(service().IsInitialized());

    Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    int ready = 0;
    service().OnInitialized.Subscribe([&ready] { ++ready; });
    service().Initialize({{"removeads", ProductType::NonConsumable}});
    // At 0.4 the delay of 0.5 is still running; the further 0.15 brings the total to 0.55 and the
    // event has fired exactly once.
    RunFor(0.4);
    EXPECT_EQ(ready, 0);
    RunFor(0.15);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(service().FindProduct("removeads")->availableToPurchase);
}

struct PurchaseCase {
    const char* Name;
    // Empty means that nothing is queued and the configured default decides.
    std::optional<PurchaseOutcome> Scripted;
    std::string ProductId;
    std::vector<std::string> ExpectCompleted;
    std::vector<PurchaseFailureReason> ExpectFailed;
};

TEST_F(PurchasingServiceTest, APurchaseEndsAsThePlayerDecides) {
    const std::vector<PurchaseCase> cases = {
        {"confirmed", std::nullopt, "removeads", {"removeads"}, {}},
        {"cancelled", PurchaseOutcome::Cancelled, "removeads", {}, {PurchaseFailureReason::UserCancelled}},
        {"declined", PurchaseOutcome::Declined, "coins", {}, {PurchaseFailureReason::PaymentDeclined}},
        {"unknown product", std::nullopt, "gems", {}, {PurchaseFailureReason::ProductUnavailable}},
    };
    // Runs once for the whole table, so the service carries its state from row to row; only the
    // two result lists are cleared.
    StartService();
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(c.Name);
        completed.clear();
        failed.clear();
        if (c.Scripted) {
            // An outcome is queued for the purchase that follows at once, so a row has to use up
            // its own and leave none for the next.
            service().QueuePurchaseOutcome(*c.Scripted);
        }

        service().InitiatePurchase(c.ProductId);
        // Holds for the unknown product too: even an immediate refusal is reported later and not
        // from inside the call.
        EXPECT_TRUE(completed.empty() && failed.empty()) << "answers come on the main loop";
        RunFor(1.05);

        EXPECT_EQ(completed, c.ExpectCompleted);
        EXPECT_EQ(failed, c.ExpectFailed);
    }
}

TEST_F(PurchasingServiceTest, OnePurchaseRunsAtATime) {
    StartService();

    service().InitiatePurchase("removeads");
    service().InitiatePurchase("coins");
    RunFor(1.05);

    EXPECT_EQ(completed, (std::vector<std::string>{"removeads"}));
    // The second request is refused while the first still completes.
    EXPECT_EQ(failed, (std::vector<PurchaseFailureReason>{PurchaseFailureReason::ExistingPurchasePending}));
    // Matches the one Initialize and the two InitiatePurchase calls, so the refused request is
    // recorded as well.
    EXPECT_EQ(service().GetCalls().size(), 3u);
}

}  // namespace
