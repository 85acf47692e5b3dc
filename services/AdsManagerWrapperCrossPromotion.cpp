// The cross-promotion fallback of AdsManagerWrapper: the game's own pictures, shown in turn where no real banner,
// MREC or interstitial is available.
#include "services/AdsManagerWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "services/Lumeq_AdIDs.h"

using namespace engine;

namespace {

// Switches on the next picture after `lastShownIndex` (wrapping), remembers it, and says whether one was shown.
bool ShowNextPicture(const std::vector<Ref<GameObject>>& pictures, int& lastShownIndex) {
    // An empty list would make the modulo below divide by zero. The false result also keeps the
    // caller's showing flag down.
    if (pictures.empty()) {
        return false;
    }
    int count = static_cast<int>(pictures.size());
    // With three pictures, the initial -1 gives 0, then 1, then 2, and after 2 comes (2 + 1) % 3 =
    // 0 again.
    int index = (lastShownIndex + 1) % count;
    if (GameObject* picture = pictures[static_cast<std::size_t>(index)].Resolve()) {
        picture->SetActive(true);
    }
    // The index moves on even if the picture did not resolve, so one missing object cannot hold up
    // the rotation.
    lastShownIndex = index;
    return true;
}

// Goes through the whole list because ShowNextPicture leaves earlier pictures active, so more than
// one may be on.
void HideAllPictures(const std::vector<Ref<GameObject>>& pictures) {
    for (const Ref<GameObject>& ref : pictures) {
        if (GameObject* picture = ref.Resolve()) {
            picture->SetActive(false);
        }
    }
}

}  // namespace

void AdsManagerWrapper::ShowCrossPermotion_SmallBanner() {
    if (!Lumeq_AdIDs::UseCrossPermotion || AreAdsRemoved()) {
        return;
    }
    if (ShowNextPicture(CPSmallBanner, CP_SM_lastShownIndex)) {
        isCP_SM_Showing = true;
    }
}

void AdsManagerWrapper::Hide_CP_SmallBanner() {
    if (!isCP_SM_Showing) {
        return;
    }
    HideAllPictures(CPSmallBanner);
    isCP_SM_Showing = false;
}

void AdsManagerWrapper::ShowCrossPermotion_MediumBanner() {
    if (!Lumeq_AdIDs::UseCrossPermotion || AreAdsRemoved()) {
        return;
    }
    if (ShowNextPicture(CPMRec, CP_MRec_lastShownIndex)) {
        isCP_MRec_Showing = true;
    }
}

void AdsManagerWrapper::Hide_CP_MediumBanner() {
    if (!isCP_MRec_Showing) {
        return;
    }
    HideAllPictures(CPMRec);
    isCP_MRec_Showing = false;
}

void AdsManagerWrapper::ShowCrossPermotion_Interstitial() {
    // The empty test must come before the banners are hidden and time is stopped: without a panel
    // there would be no button to start the game again.
    if (!Lumeq_AdIDs::UseCrossPermotion || CPinter.empty() || AreAdsRemoved()) {
        return;
    }
    HideAllBannersOn_CpInterstitial();
    // While a cross-promotion picture fills a slot, the slot's displayed flag is lowered;
    // Close_CP_Interstitial raises it again.
    if (isCP_MRec_Showing) {
        isMBannerDisplayed = false;
    }
    if (isCP_SM_Showing) {
        isSBannerDisplayed = false;
    }
    // Panels shown earlier stay as they are; each closes through its own button.
    ShowNextPicture(CPinter, CP_Interstitial_lastShownIndex);
    Time::SetTimeScale(0.0f);
}

// Hides only real banners and leaves the displayed flags set, because Close_CP_Interstitial reads
// them to know which banners to bring back.
void AdsManagerWrapper::HideAllBannersOn_CpInterstitial() {
    AdMediationSdk& sdk = AdMediationSdk::Get();
    if (isSBannerDisplayed && !isCP_SM_Showing) {
        sdk.HideBanner(BannerID);
    }
    if (isMBannerDisplayed && !isCP_MRec_Showing) {
        sdk.HideMRec(RectBannerID);
    }
}

void AdsManagerWrapper::Close_CP_Interstitial(Ref<GameObject> panel) {
    if (GameObject* object = panel.Resolve()) {
        object->SetActive(false);
    }
    // Runs even when the panel no longer resolves, so the game cannot stay paused for lack of an
    // object.
    Time::SetTimeScale(1.0f);
    AdMediationSdk& sdk = AdMediationSdk::Get();
    if (isSBannerDisplayed && !isCP_SM_Showing && isSmallBannerLoaded) {
        sdk.ShowBanner(BannerID);
    }
    bool crossPromotionMRecShowing = isCP_MRec_Showing;
    if (crossPromotionMRecShowing) {
        isMBannerDisplayed = true;
    }
    if (isCP_SM_Showing) {
        isSBannerDisplayed = true;
    }
    // The flag may have just been raised for the cross-promotion picture; the second test keeps
    // the real MREC from being shown along with it.
    if (isMBannerDisplayed && !crossPromotionMRecShowing && isMediumBannerLoaded) {
        sdk.ShowMRec(RectBannerID);
    }
}
