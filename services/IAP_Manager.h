#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/purchasing/PurchasingService.h"

#include <string>
#include <vector>

// The game's in-app purchases. Lives for the whole process (marked to survive scene loads, so a purchase that
// completes during a load is still granted) and is reached through Instance. It starts the purchasing service
// with the game's products at its start step, and again once the device is online when it was offline then; a
// completed purchase writes its key to the preferences store:
// the remove-ads product "RemoveAds" = 1, the unlock-everything product "UnlockEveryThing" = 1. Callers get no
// result; they read the keys.
class IAP_Manager final : public engine::Behaviour {
public:
    static inline engine::Ref<IAP_Manager> Instance;

    // Design fields: store product ids. The first non-consumable removes ads, the second unlocks everything.
    std::vector<std::string> NonConsumableProductIDs = {"superhero.removeads", "superhero.unlockeverything"};

    // Operations callable by name.
    // Starts the purchase of the first non-consumable product (the remove-ads product).
    void RemoveAds();
    // Starts the purchase of the second non-consumable product (everything unlocked).
    void UnlockEveryThing();
    void BuyProductID(const std::string& productId);

    [[nodiscard]] bool IsInitialized() const;

    static void Describe(engine::TypeTable<IAP_Manager>& table);

protected:
    void Awake() override;
    void Start() override;
    // Starts purchasing again once a device that was offline at the start is online.
    void Update() override;

private:
    void StartPurchasing();
    void OnPurchasingInitialized();
    void OnPurchasingInitializeFailed(InitializationFailureReason reason);
    void OnPurchaseCompleted(Product product);
    void OnPurchaseFailed(Product product, PurchaseFailureReason reason);
    void BuyNonConsumable(std::size_t index);
    [[nodiscard]] bool IsProduct(const Product& product, std::size_t index) const;

    bool isDuplicate_ = false;
    bool retryWhenOnline_ = false;  // the start failed for want of a connection
};
