/*
 * Sells the products listed in NonConsumableProductIDs and records each grant in the preferences
 * store. Start subscribes to the purchasing service and hands it the product list; the buy
 * operations then pass an id to the service, and its reply comes back through OnPurchaseCompleted
 * or OnPurchaseFailed. A product is known by its position in the list, both when it is bought and
 * when it is granted. If the service fails to start while offline, Update watches for a connection
 * and starts it again.
 */
#include "services/IAP_Manager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "services/AdsManagerWrapper.h"

using namespace engine;

namespace {

// These positions must match the order of NonConsumableProductIDs. Swapping two ids in the list
// would swap what the player buys and is granted.
constexpr std::size_t kRemoveAdsIndex = 0;
constexpr std::size_t kUnlockEveryThingIndex = 1;

}  // namespace

void IAP_Manager::Awake() {
    IAP_Manager* live = Instance.Resolve();
    if (live != nullptr && live != this) {
        // Start tests this mark, so a second manager that is about to be destroyed never
        // subscribes and cannot handle a purchase twice.
        isDuplicate_ = true;
        Object::Destroy(Ref<Object>(&GetGameObject()));
        return;
    }
    Instance = Ref<IAP_Manager>(this);
    Object::DontDestroyOnLoad(Ref<Object>(&GetGameObject()));
}

void IAP_Manager::Start() {
    if (isDuplicate_) {
        return;
    }
    PurchasingService& service = PurchasingService::Get();
    // The handlers are subscribed before StartPurchasing, so a reply that comes during Initialize
    // is not missed.
    service.OnInitialized.Subscribe(*this, &IAP_Manager::OnPurchasingInitialized);
    service.OnInitializeFailed.Subscribe(*this, &IAP_Manager::OnPurchasingInitializeFailed);
    service.OnPurchaseCompleted.Subscribe(*this, &IAP_Manager::OnPurchaseCompleted);
    service.OnPurchaseFailed.Subscribe(*this, &IAP_Manager::OnPurchaseFailed);
    StartPurchasing();
}

void IAP_Manager::Update() {
    if (!retryWhenOnline_ || !Reachability::IsOnline()) {
        return;
    }
    // Cleared before the new attempt, because a failure during that attempt may set it again;
    // clearing it afterwards would lose that request.
    retryWhenOnline_ = false;
    Debug::Log("IAP_Manager: the device is online; starting purchasing again");
    StartPurchasing();
}

void IAP_Manager::StartPurchasing() {
    std::vector<ProductDefinition> products;
    for (const std::string& id : NonConsumableProductIDs) {
        products.push_back({id, ProductType::NonConsumable});
    }
    PurchasingService::Get().Initialize(std::move(products));
}

void IAP_Manager::RemoveAds() {
    BuyNonConsumable(kRemoveAdsIndex);
}

void IAP_Manager::UnlockEveryThing() {
    BuyNonConsumable(kUnlockEveryThingIndex);
}

void IAP_Manager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        Debug::LogWarning("IAP_Manager.BuyProductID: purchasing has not started yet; nothing is bought");
        return;
    }
    PurchasingService::Get().InitiatePurchase(productId);
}

bool IAP_Manager::IsInitialized() const {
    return PurchasingService::Get().IsInitialized();
}

void IAP_Manager::OnPurchasingInitialized() {
    Debug::Log("IAP_Manager: purchasing is ready");
}

void IAP_Manager::OnPurchasingInitializeFailed(InitializationFailureReason reason) {
    // Both conditions must hold for a retry. Any other reason, or a failure while online, leaves
    // retryWhenOnline_ false and purchases stay unavailable.
    if (reason == InitializationFailureReason::PurchasingUnavailable && !Reachability::IsOnline()) {
        retryWhenOnline_ = true;
        Debug::LogWarning(
            "IAP_Manager: purchasing could not start offline; it starts again once the device is "
            "online");
        return;
    }
    Debug::LogWarning("IAP_Manager: purchasing could not start (reason {}); purchases stay unavailable",
                      static_cast<int>(reason));
}

void IAP_Manager::OnPurchaseCompleted(Product product) {
    if (IsProduct(product, kRemoveAdsIndex)) {
        // The key is written first and does not depend on the wrapper, so the purchase is kept
        // even when no wrapper is alive.
        PlayerPrefs::SetInt("RemoveAds", 1);
        // The player paid for no ads: the banners on screen go at once, not at the next scene.
        if (AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve()) {
            ads->HideSmallBannerEvent();
            ads->HideSecondBanner();
            ads->HideMediumBanner();
        }
        Debug::Log("IAP_Manager: ads removed");
        return;
    }
    if (IsProduct(product, kUnlockEveryThingIndex)) {
        PlayerPrefs::SetInt("UnlockEveryThing", 1);
        Debug::Log("IAP_Manager: everything unlocked");
        return;
    }
    Debug::LogWarning("IAP_Manager: a purchase completed for a product the game does not sell");
}

void IAP_Manager::OnPurchaseFailed(Product /*product*/, PurchaseFailureReason reason) {
    Debug::Log("IAP_Manager: the purchase did not complete (reason {})", static_cast<int>(reason));
}

void IAP_Manager::BuyNonConsumable(std::size_t index) {
    // The list is a design field and may be shorter than the fixed positions: with one id, index 1
    // is refused here.
    if (index >= NonConsumableProductIDs.size()) {
        Debug::LogWarning("IAP_Manager: no product {} in NonConsumableProductIDs (it has {})", index,
                          NonConsumableProductIDs.size());
        return;
    }
    BuyProductID(NonConsumableProductIDs[index]);
}

bool IAP_Manager::IsProduct(const Product& product, std::size_t index) const {
    // The length test comes first, so a short list gives false and is not read past its end.
    return index < NonConsumableProductIDs.size() && product.definition.id == NonConsumableProductIDs[index];
}

void IAP_Manager::Describe(TypeTable<IAP_Manager>& table) {
    table.Field("NonConsumableProductIDs", &IAP_Manager::NonConsumableProductIDs);
    table.Operation("RemoveAds", &IAP_Manager::RemoveAds);
    table.Operation("UnlockEveryThing", &IAP_Manager::UnlockEveryThing);
    table.Operation("BuyProductID", &IAP_Manager::BuyProductID);
}
