/*
 * Answers purchasing requests from inside the process. Initialize and InitiatePurchase post their
 * answers to a delayed queue, and OnFrameStart raises those that are due, which runs the Finish
 * methods and fires the events. Initialisation has to succeed before a purchase can start, and
 * three flags keep one initialisation and one purchase in progress at a time. A purchase ends with
 * a scripted outcome if one is queued, otherwise with the default from the settings.
 */
#include "packages/purchasing/PurchasingService.h"

#include "engine/core/Engine.h"
#include "engine/net/Reachability.h"
#include "engine/scene/Settings.h"

#include <algorithm>
#include <memory>

using namespace engine;

PurchasingService& PurchasingService::Get() {
    Engine& engine = Engine::Current();
    if (PurchasingService* service = engine.GetSystem<PurchasingService>()) {
        return *service;
    }
    PurchasingService& service = engine.AddSystem(std::make_unique<PurchasingService>());
    // The settings are read once, when the service is created, so a later Configure or
    // ApplySettings is not overwritten by further calls to Get.
    if (std::optional<Value> settings = Settings::Load("purchasing_service")) {
        service.ApplySettings(*settings);
    }
    return service;
}

void PurchasingService::ApplySettings(const Value& settings) {
    if (const Value* seconds = settings.Find("initializeSeconds"); seconds != nullptr && seconds->IsNumber()) {
        settings_.initializeSeconds = static_cast<float>(seconds->AsDouble());
    }
    if (const Value* seconds = settings.Find("purchaseSeconds"); seconds != nullptr && seconds->IsNumber()) {
        settings_.purchaseSeconds = static_cast<float>(seconds->AsDouble());
    }
    // A missing or non-string value keeps the current outcome, whereas an unrecognised string
    // selects Completed.
    if (const Value* outcome = settings.Find("defaultOutcome"); outcome != nullptr && outcome->IsString()) {
        const std::string& text = outcome->AsString();
        if (text == "Cancelled") {
            settings_.defaultOutcome = PurchaseOutcome::Cancelled;
        } else if (text == "Declined") {
            settings_.defaultOutcome = PurchaseOutcome::Declined;
        } else {
            settings_.defaultOutcome = PurchaseOutcome::Completed;
        }
    }
}

void PurchasingService::Initialize(std::vector<ProductDefinition> products) {
    calls_.push_back({"Initialize", std::to_string(products.size())});
    // A repeated call is recorded but otherwise ignored: its products are dropped and no event
    // follows. After a failed initialisation both flags are false, so another attempt is accepted.
    if (initializing_ || initialized_) {
        return;
    }
    initializing_ = true;
    pending_.Post(settings_.initializeSeconds,
                  [this, products = std::move(products)]() mutable { FinishInitialize(std::move(products)); });
}

std::optional<Product> PurchasingService::FindProduct(std::string_view productId) const {
    for (const Product& product : products_) {
        if (product.definition.id == productId) {
            return product;
        }
    }
    return std::nullopt;
}

void PurchasingService::InitiatePurchase(const std::string& productId) {
    calls_.push_back({"InitiatePurchase", productId});
    // The order of the checks decides the reason reported: a request made offline while another
    // purchase is pending gets PurchasingUnavailable, not ExistingPurchasePending.
    if (!initialized_ || !Reachability::IsOnline()) {
        FailPurchase(productId, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    if (purchasePending_) {
        FailPurchase(productId, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    if (!FindProduct(productId)) {
        FailPurchase(productId, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    purchasePending_ = true;
    pending_.Post(settings_.purchaseSeconds, [this, productId] { FinishPurchase(productId); });
}

void PurchasingService::OnFrameStart() {
    pending_.RaiseDue();
}

void PurchasingService::FinishInitialize(std::vector<ProductDefinition> products) {
    // Cleared before any event is raised, so a failure handler can call Initialize again straight
    // away.
    initializing_ = false;
    if (!Reachability::IsOnline()) {
        OnInitializeFailed.Invoke(InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    if (products.empty()) {
        OnInitializeFailed.Invoke(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    products_.clear();
    for (ProductDefinition& definition : products) {
        products_.push_back(Product{std::move(definition), true, {}});
    }
    // Set before the event, so handlers already see IsInitialized as true and can start a
    // purchase.
    initialized_ = true;
    OnInitialized.Invoke();
}

void PurchasingService::FinishPurchase(const std::string& productId) {
    // Cleared before the outcome is announced, so a handler can begin the next purchase from
    // inside the event.
    purchasePending_ = false;
    PurchaseOutcome outcome = settings_.defaultOutcome;
    // Scripted outcomes are used up in order, one per purchase that gets this far; requests
    // refused by FailPurchase consume none. With Cancelled queued and Completed as the default,
    // the first purchase is cancelled and the second completes.
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    if (outcome == PurchaseOutcome::Cancelled) {
        OnPurchaseFailed.Invoke(FindProduct(productId).value_or(Product{}), PurchaseFailureReason::UserCancelled);
        return;
    }
    if (outcome == PurchaseOutcome::Declined) {
        OnPurchaseFailed.Invoke(FindProduct(productId).value_or(Product{}), PurchaseFailureReason::PaymentDeclined);
        return;
    }
    // Searches the stored list directly because FindProduct returns a copy, and the transaction id
    // must be written to the stored product. Buying the same product again replaces its id, for
    // example "transaction-1" with "transaction-2".
    auto product = std::find_if(products_.begin(), products_.end(),
                                [&productId](const Product& p) { return p.definition.id == productId; });
    if (product == products_.end()) {
        return;
    }
    product->transactionId = "transaction-" + std::to_string(nextTransaction_++);
    OnPurchaseCompleted.Invoke(*product);
}

void PurchasingService::FailPurchase(const std::string& productId, PurchaseFailureReason reason) {
    // An id that is not in the list still yields a product carrying that id, marked unavailable,
    // so listeners can tell which request failed. The event goes through the queue even with no
    // delay, like the other answers.
    Product product = FindProduct(productId).value_or(Product{ProductDefinition{productId}, false, {}});
    pending_.Post(0.0, [this, product, reason] { OnPurchaseFailed.Invoke(product, reason); });
}
