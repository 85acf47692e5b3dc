#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Value.h"
#include "packages/DelayedEventQueue.h"
#include "packages/SdkCall.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string transactionId;  // set on a completed purchase
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
};

// What the player does in the store's confirmation: scripted by tests, a setting in play.
enum class PurchaseOutcome { Completed, Cancelled, Declined };

// How the stand-in behaves: read from assets/settings/purchasing_service.json when made, set by tests.
struct PurchasingSettings {
    float initializeSeconds = 0.5f;  // real seconds from Initialize to its answer
    float purchaseSeconds = 1.0f;    // real seconds the store's confirmation takes
    PurchaseOutcome defaultOutcome = PurchaseOutcome::Completed;
};

// Our in-process in-app purchasing service, with the platform's service start-up folded into Initialize. It
// takes the game's products, answers asynchronously on the main loop, and runs one purchase at a time. Offline,
// initialisation and purchases fail. Every call is recorded.
class PurchasingService final : public engine::EngineSystem {
public:
    // The service of the running engine; made on first use.
    [[nodiscard]] static PurchasingService& Get();

    void Configure(const PurchasingSettings& settings) { settings_ = settings; }
    // Reads "initializeSeconds", "purchaseSeconds" and "defaultOutcome" ("Completed", "Cancelled", "Declined").
    void ApplySettings(const engine::Value& settings);

    engine::Event<> OnInitialized;
    engine::Event<InitializationFailureReason> OnInitializeFailed;
    engine::Event<Product> OnPurchaseCompleted;
    engine::Event<Product, PurchaseFailureReason> OnPurchaseFailed;

    void Initialize(std::vector<ProductDefinition> products);
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] std::optional<Product> FindProduct(std::string_view productId) const;
    void InitiatePurchase(const std::string& productId);

    // Scripting for tests: the next purchases' outcomes, before the default one.
    void QueuePurchaseOutcome(PurchaseOutcome outcome) { outcomes_.push_back(outcome); }

    [[nodiscard]] bool IsPurchasePending() const { return purchasePending_; }
    [[nodiscard]] const std::vector<SdkCall>& GetCalls() const { return calls_; }

    void OnFrameStart() override;

private:
    void FinishInitialize(std::vector<ProductDefinition> products);
    void FinishPurchase(const std::string& productId);
    void FailPurchase(const std::string& productId, PurchaseFailureReason reason);

    PurchasingSettings settings_;
    std::vector<Product> products_;
    std::deque<PurchaseOutcome> outcomes_;
    DelayedEventQueue pending_;
    std::vector<SdkCall> calls_;
    int nextTransaction_ = 1;
    bool initializing_ = false;
    bool initialized_ = false;
    bool purchasePending_ = false;
};
