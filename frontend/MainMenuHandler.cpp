/*
 * Runs the main menu: it dresses the characters from stored choices, switches panels and cameras,
 * and paces the ads around those switches. Awake reads the link addresses; Start then settles the
 * selected character, seeds first-run values and dresses everyone, in that order. Longer actions
 * are chains of Invoke timers that name the next method as a string: PlayButton leads through
 * ShowAdd and Interstialdelay to LoadingPannelDIsable, and LoadGamePlay through WaitingSceneLoad
 * to LoadScene. CharacterCounter is the shared state that tells the panel methods which record to
 * act on.
 */
#include "frontend/MainMenuHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Value.h"
#include "engine/net/Application.h"
#include "engine/net/WebUrl.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Settings.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "services/AdsManagerWrapper.h"
#include "services/Lumeq_AnalyticsHandler.h"

#include <optional>

using namespace engine;

namespace {

// A missing key and a value that is not a string both give an empty string, which OpenLink later
// reports as "no address".
std::string ReadLink(const Value& links, std::string_view key) {
    const Value* value = links.Find(key);
    return value != nullptr && value->IsString() ? value->AsString() : std::string();
}

}  // namespace

// A character record in scene data is an object of its members by name:
//     {"Character": {"ref": 12}, "Skins": ["MaleSkin00", ...], "CharacterSkinPrice": [0, 1, ...], ...}
// Members left out keep their values; a member the record does not have is refused.
namespace engine {

// This specialization has to stand before Describe in this file, because registering the
// _CharactersHandler field there needs it to read and write the records.
template <>
struct FieldCodec<MainMenuHandler::CharactersHandler> {
    using Record = MainMenuHandler::CharactersHandler;

    // One visit per member, for both reading (a Record) and writing (a const Record).
    template <typename SameRecord, typename Visit>
    static void ForEachMember(SameRecord& record, Visit&& visit) {
        // These strings are the member names used in scene data, so they keep the spelling of the
        // fields. A member left out of this list is neither read nor written.
        visit("Character", record.Character);
        visit("CharacterParticle", record.CharacterParticle);
        visit("CharacterMehsRendere", record.CharacterMehsRendere);
        visit("Skins", record.Skins);
        visit("Hairs", record.Hairs);
        visit("Helmets", record.Helmets);
        visit("CharacterPoint", record.CharacterPoint);
        visit("CharacterModificationPannel", record.CharacterModificationPannel);
        visit("CharacterSkinsPannel", record.CharacterSkinsPannel);
        visit("CharacterSkinsSelectButton", record.CharacterSkinsSelectButton);
        visit("CharacterHairsPannel", record.CharacterHairsPannel);
        visit("CharacterHairsButton", record.CharacterHairsButton);
        visit("CharacterDoneButton", record.CharacterDoneButton);
        visit("CharacterHairsSelectButton", record.CharacterHairsSelectButton);
        visit("CharacterHelmetPannel", record.CharacterHelmetPannel);
        visit("CharacterHelmetSelectButton", record.CharacterHelmetSelectButton);
        visit("CharacterSelectButton", record.CharacterSelectButton);
        visit("CharacterSkinVideoButton", record.CharacterSkinVideoButton);
        visit("CharacterSkinPrice", record.CharacterSkinPrice);
        visit("CharacterHeadVideoButton", record.CharacterHeadVideoButton);
        visit("CharacterHeadPrice", record.CharacterHeadPrice);
    }

    // Read and Write hand the same member walk to the record codec, so the two directions cannot
    // drift apart. The generic lambda lets one walk serve a mutable record here and a const one in
    // Write.
    static bool Read(const Value& v, Record& out, FieldContext& ctx) {
        return record_codec::ReadWith(v, out, ctx, "an object of character members",
                                      [](auto& self, auto&& visit) { ForEachMember(self, visit); });
    }

    static Value Write(const Record& value, FieldContext& ctx) {
        return record_codec::WriteWith(value, ctx, [](auto& self, auto&& visit) { ForEachMember(self, visit); });
    }
};

}  // namespace engine

void MainMenuHandler::Awake() {
    // Without the settings the three addresses stay as they are, and the menu goes on working;
    // only the link buttons are affected.
    std::optional<Value> links = Settings::Load(kLinksSettings);
    if (!links) {
        return;
    }
    privacyPolicyUrl_ = ReadLink(*links, "privacyPolicyUrl");
    moreGamesUrl_ = ReadLink(*links, "moreGamesUrl");
    rateUsUrl_ = ReadLink(*links, "rateUsUrl");
}

void MainMenuHandler::Start() {
    // The seeding must come before the dressing loop, since DressCharacter reads the skin counters
    // that SeedFirstRun writes. Done the other way round, the first launch would show the
    // characters without their first-run skins.
    ReadSelectedCharacter();
    SeedFirstRun();
    for (int character = 0; character < static_cast<int>(_CharactersHandler.size()); ++character) {
        DressCharacter(character);
    }
    UnlockSkinVideoButton();
    RunMenuAds();
    // The menu's own analytics handler takes events only once its check has answered.
    StartRoutine(Lumeq_AnalyticsHandler::DesignEventWhenReadyRoutine("MainMenu"));
}

// The character index comes first, so character 1 is stored under "1SkinCounter". Changing the
// format would orphan choices that players have already saved.
std::string MainMenuHandler::SkinCounterKey(int character) {
    return std::to_string(character) + "SkinCounter";
}

std::string MainMenuHandler::HairCounterKey(int character) {
    return std::to_string(character) + "HairCounter";
}

void MainMenuHandler::ReadSelectedCharacter() {
    CharacterCounter = PlayerPrefs::GetInt(kCharacterCounterKey);
    // An empty list is let through without a check, because there is no valid index to fall back
    // on and size() - 1 in the warning would wrap round. FindCurrentCharacter catches that case
    // later.
    if (_CharactersHandler.empty() || IsIndexValid(CharacterCounter, _CharactersHandler.size())) {
        return;
    }
    Debug::LogWarning("MainMenuHandler.Start: stored character {} is outside 0..{}; using 0", CharacterCounter,
                      _CharactersHandler.size() - 1);
    // Only the value in memory is corrected; the stored one stays. With three characters, a stored
    // 5 logs the range 0..2 and selects character 0.
    CharacterCounter = 0;
}

// Acts only while the start flag reads 0, so skins chosen later are not overwritten on the next
// visit to the menu.
void MainMenuHandler::SeedFirstRun() {
    if (PlayerPrefs::GetInt(kStartGameKey) != 0) {
        return;
    }
    PlayerPrefs::SetInt(SkinCounterKey(0), kFirstRunSkinOfCharacter0);
    PlayerPrefs::SetInt(SkinCounterKey(1), kFirstRunSkinOfCharacter1);
    // The flag is set after both counters, so it never claims a seeding that has not been done.
    PlayerPrefs::SetInt(kStartGameKey, 1);
}

// Puts the stored skin and hair on one character. The index must be within _CharactersHandler, as
// the loop in Start guarantees.
void MainMenuHandler::DressCharacter(int character) {
    CharactersHandler& dressed = _CharactersHandler[static_cast<std::size_t>(character)];
    SkinCounter = ReadStoredIndex(SkinCounterKey(character), static_cast<int>(dressed.Skins.size()), character);
    HairCounter = ReadStoredIndex(HairCounterKey(character), static_cast<int>(dressed.Hairs.size()), character);
    // SkinCounter and HairCounter are single fields shared by all characters, so these two record
    // whose values they now hold. After the loop in Start they belong to the last character
    // dressed, which need not be the selected one.
    skinCounterCharacter_ = character;
    hairCounterCharacter_ = character;

    ApplySkin(dressed, SkinCounter);
    ShowOnly(dressed.Hairs, HairCounter);
}

int MainMenuHandler::ReadStoredIndex(const std::string& key, int count, int character) {
    int stored = PlayerPrefs::GetInt(key);
    // Zero passes even when the list is empty, so a character without hairs causes no warning. A
    // returned 0 is therefore no proof that an entry exists. Any other value must fit: a stored 7
    // against 5 entries is logged and becomes 0, while the stored number stays unchanged.
    if (stored == 0 || IsIndexValid(stored, static_cast<std::size_t>(count))) {
        return stored;
    }
    Debug::LogWarning(
        "MainMenuHandler: stored \"{}\" = {} is outside the {} entries of character {}; "
        "using 0",
        key, stored, count, character);
    return 0;
}

void MainMenuHandler::UnlockSkinVideoButton() {
    for (CharactersHandler& character : _CharactersHandler) {
        for (std::size_t skin = 0; skin < character.CharacterSkinPrice.size(); ++skin) {
            // A price of 0 marks a skin that needs no video, so its icon goes. With prices {0, 1}
            // the first icon is hidden and the second is left as it was. The position in the price
            // list doubles as the skin index.
            if (character.CharacterSkinPrice[skin] == 0) {
                HideVideoIcon(character, static_cast<int>(skin));
            }
        }
    }
}

// The menu's ads do not look at ADsDisable: the wrapper's own gates decide.
void MainMenuHandler::RunMenuAds() {
    AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve();
    if (ads == nullptr) {
        return;
    }
    // Loading starts now so that an interstitial can be ready by the time a button asks for one.
    ads->LoadInterstitial();
    ads->HideMediumBanner();
    ads->ShowSecondBanner();
    // A banner that is already loaded is just shown again; otherwise a new one is requested for
    // the top left corner.
    if (ads->isSmallBannerLoaded) {
        ads->ShowSmallBanner();
    } else {
        ads->LoadSmallBanner(AdViewPosition::TopLeft);
    }
}

// Moves from the main menu to character selection, and covers the change with the loading panel
// and an ad.
void MainMenuHandler::PlayButton() {
    SetActive(MainMenuPannel, false);
    SetActive(MainMenuCamera, false);
    SetActive(CharacterSelectionCamera, true);
    // Every character is switched off first, so that only the current one's panel is on
    // afterwards, whichever was showing before.
    for (const CharactersHandler& character : _CharactersHandler) {
        SetActive(character.CharacterModificationPannel, false);
        SetActive(character.Character, false);
    }
    SetActive(CharacterSelectionPannel, false);
    if (const CharactersHandler* current = FindCurrentCharacter("PlayButton")) {
        SetActive(current->CharacterSelectButton, true);
        SetActive(current->CharacterModificationPannel, true);
    }
    SetActive(CharacterSelectionPannel, true);
    // The model appears after a delay, whereas its panel is already on. ShowAdd starts its own
    // timer chain, which runs alongside this one.
    Invoke("EnableCharacter", kEnableCharacterSeconds);
    ShowAdd();
}

// First of three timed steps: the loading panel and medium banner come up here, Interstialdelay
// swaps the banner for an interstitial, and LoadingPannelDIsable clears the panel.
void MainMenuHandler::ShowAdd() {
    SetActive(LoadingPannel, true);
    // The timer is set outside the ad check. With ads off or no wrapper the chain still runs, and
    // the loading panel still goes away.
    Invoke("Interstialdelay", kInterstitialDelaySeconds);
    if (AdsManagerWrapper* ads = FindAdsUnlessOff()) {
        ads->ShowMediumBanner();
    }
}

void MainMenuHandler::Interstialdelay() {
    // Counts from this step and not from ShowAdd, so the panel stays up for
    // kInterstitialDelaySeconds plus kLoadingPanelOffSeconds.
    Invoke("LoadingPannelDIsable", kLoadingPanelOffSeconds);
    if (AdsManagerWrapper* ads = FindAdsUnlessOff()) {
        ads->HideMediumBanner();
        ads->ShowInterstitial();
    }
}

void MainMenuHandler::LoadingPannelDIsable() {
    SetActive(LoadingPannel, false);
    if (AdsManagerWrapper* ads = FindAdsUnlessOff()) {
        ads->ShowSmallBanner();
        // Requests the next interstitial, since the step before this one has asked for the last to
        // be shown.
        ads->LoadInterstitial();
        ads->HideMediumBanner();
    }
}

void MainMenuHandler::EnableCharacter() {
    // The character is looked up when the timer fires, not when PlayButton set it, so a selection
    // changed in between is the one that appears.
    if (const CharactersHandler* current = FindCurrentCharacter("EnableCharacter")) {
        SetActive(current->Character, true);
    }
}

void MainMenuHandler::EnableCharacterPannel(bool show) {
    SetActive(CharacterSelectionPannel, show);
}

// The exit question brings an MREC up even when ads are switched off: the wrapper's own gates still apply.
void MainMenuHandler::EnableExitPannel(bool show) {
    SetActive(ExitGamePannel, show);
    // The menu and its camera are the inverse of the exit panel, and the selection camera takes
    // over while the question is open. One call with true and one with false therefore restore the
    // main menu view.
    SetActive(MainMenuPannel, !show);
    SetActive(MainMenuCamera, !show);
    SetActive(CharacterSelectionCamera, show);
    AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve();
    if (ads == nullptr) {
        return;
    }
    if (show) {
        ads->ShowMediumBanner();
    } else {
        ads->HideMediumBanner();
    }
}

void MainMenuHandler::EnableMainMenuPannel(bool show) {
    SetActive(MainMenuPannel, show);
    SetActive(MainMenuCamera, show);
    SetActive(CharacterSelectionCamera, !show);
    AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve();
    if (ads == nullptr) {
        return;
    }
    // Coming back to the menu shows an interstitial; leaving it loads one, ready for the next
    // return.
    if (show) {
        ads->ShowInterstitial();
    } else {
        ads->LoadInterstitial();
    }
}

// Starts the way into the game scene. The scene loads after kWaitingSceneLoadSeconds plus
// kSceneLoadSeconds, with the loading panel up from the first step.
void MainMenuHandler::LoadGamePlay() {
    SetActive(LoadingPannel, true);
    Invoke("WaitingSceneLoad", kWaitingSceneLoadSeconds);
    if (AdsManagerWrapper* ads = FindAdsUnlessOff()) {
        ads->ShowMediumBanner();
    }
}

void MainMenuHandler::WaitingSceneLoad() {
    // Queued before the wrapper is looked up, because the early return below must not stop the
    // scene from loading.
    Invoke("LoadScene", kSceneLoadSeconds);
    AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve();
    if (ads == nullptr) {
        return;
    }
    // The medium banner is hidden even if ads were switched off after LoadGamePlay showed it; only
    // the interstitial depends on ADsDisable. That is why FindAdsUnlessOff is not used here.
    ads->HideMediumBanner();
    if (!ads->ADsDisable) {
        ads->ShowInterstitial();
    }
}

void MainMenuHandler::LoadScene() {
    SceneManager::LoadScene(kGamePlayScene);
}

void MainMenuHandler::DisableAllPannel() {
    // Only the current character's panel is closed. The lookup may fail with a warning, and the
    // two shared panels are still switched off.
    if (const CharactersHandler* current = FindCurrentCharacter("DisableAllPannel")) {
        SetActive(current->CharacterModificationPannel, false);
    }
    SetActive(CharacterSelectionPannel, false);
    SetActive(MainMenuPannel, false);
}

void MainMenuHandler::PrivacyPolicy() {
    OpenLink("PrivacyPolicy", privacyPolicyUrl_);
}

void MainMenuHandler::MoreGaems() {
    OpenLink("MoreGaems", moreGamesUrl_);
}

void MainMenuHandler::Rateus() {
    OpenLink("Rateus", rateUsUrl_);
}

void MainMenuHandler::QuitGame() {
    Debug::Log("MainMenuHandler.QuitGame: the player asked to quit");
}

void MainMenuHandler::MegaOffer() {}

// Opens a link from the settings, or logs why it cannot. The operation name serves only to tell
// the buttons apart in the log.
void MainMenuHandler::OpenLink(std::string_view operation, const std::string& url) {
    if (url.empty()) {
        Debug::LogWarning("MainMenuHandler.{}: no address in settings/{}.json", operation, kLinksSettings);
        return;
    }
    // Both checks come before the foreground flag below is set, so a refused link does not
    // suppress an app-open ad for a trip that never happened.
    if (!WebUrl::TryParse(url)) {
        Debug::LogWarning("MainMenuHandler.{}: the address in settings/{}.json is not an http or https link", operation,
                          kLinksSettings);
        return;
    }

    // Leaving for the browser is our own doing: the return must not bring an app-open ad.
    AdsManagerWrapper::ForeGroundedAD = true;
    Application::OpenURL(url);
}

// Returns the selected character's record, or null with a warning that names the calling
// operation. An empty list always gives null, so callers have to test the result.
MainMenuHandler::CharactersHandler* MainMenuHandler::FindCurrentCharacter(std::string_view operation) {
    if (!IsIndexValid(CharacterCounter, _CharactersHandler.size())) {
        Debug::LogWarning("MainMenuHandler.{}: character {} is not one of the {} characters", operation,
                          CharacterCounter, _CharactersHandler.size());
        return nullptr;
    }
    // Points into the vector itself: changes made through it are kept, but the pointer must not
    // outlive a resize of _CharactersHandler.
    return &_CharactersHandler[static_cast<std::size_t>(CharacterCounter)];
}

// A reference that does not resolve is skipped silently, so a menu scene may leave out panels,
// cameras or buttons without each caller testing for them.
void MainMenuHandler::SetActive(Ref<GameObject> object, bool active) {
    if (GameObject* resolved = object.Resolve()) {
        resolved->SetActive(active);
    }
}

// Gives null both when there is no wrapper and when ADsDisable is set, so one test at the call
// site covers both. It resolves afresh on each call, so a change of the flag in the middle of a
// timer chain counts from the next step.
AdsManagerWrapper* MainMenuHandler::FindAdsUnlessOff() {
    AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve();
    return ads != nullptr && !ads->ADsDisable ? ads : nullptr;
}

// Publishes fields and operations under their exact member names. The methods started through
// Invoke are among the operations, so a rename has to be carried through the method, its string
// here and the Invoke call.
void MainMenuHandler::Describe(TypeTable<MainMenuHandler>& table) {
    table.Field("_CharactersEnum", &MainMenuHandler::_CharactersEnum);
    table.Field("MainMenuPannel", &MainMenuHandler::MainMenuPannel);
    table.Field("MainMenuCamera", &MainMenuHandler::MainMenuCamera);
    table.Field("ExitGamePannel", &MainMenuHandler::ExitGamePannel);
    table.Field("CharacterSelectionPannel", &MainMenuHandler::CharacterSelectionPannel);
    table.Field("CharacterSelectionCamera", &MainMenuHandler::CharacterSelectionCamera);
    table.Field("LoadingPannel", &MainMenuHandler::LoadingPannel);
    // Stored as a list of whole character records, each converted by the FieldCodec specialization
    // above.
    table.Field("_CharactersHandler", &MainMenuHandler::_CharactersHandler);
    table.Field("CharacterCounter", &MainMenuHandler::CharacterCounter);
    table.Field("SkinCounter", &MainMenuHandler::SkinCounter);
    table.Field("HairCounter", &MainMenuHandler::HairCounter);
    table.Field("HelmetCounter", &MainMenuHandler::HelmetCounter);
    table.Field("SubCharcterCounter", &MainMenuHandler::SubCharcterCounter);
    table.Field("SelectButtonCounter", &MainMenuHandler::SelectButtonCounter);
    table.Operation("UnlockSkinVideoButton", &MainMenuHandler::UnlockSkinVideoButton);
    table.Operation("PlayButton", &MainMenuHandler::PlayButton);
    table.Operation("ShowAdd", &MainMenuHandler::ShowAdd);
    table.Operation("Interstialdelay", &MainMenuHandler::Interstialdelay);
    table.Operation("LoadingPannelDIsable", &MainMenuHandler::LoadingPannelDIsable);
    table.Operation("EnableCharacter", &MainMenuHandler::EnableCharacter);
    table.Operation("EnableCharacterPannel", &MainMenuHandler::EnableCharacterPannel);
    table.Operation("EnableExitPannel", &MainMenuHandler::EnableExitPannel);
    table.Operation("EnableMainMenuPannel", &MainMenuHandler::EnableMainMenuPannel);
    table.Operation("SelectCharacterButton", &MainMenuHandler::SelectCharacterButton);
    table.Operation("SelectCharacterBack", &MainMenuHandler::SelectCharacterBack);
    table.Operation("SelectSkinsBack", &MainMenuHandler::SelectSkinsBack);
    table.Operation("AbilititesBackButton", &MainMenuHandler::AbilititesBackButton);
    table.Operation("SelectCharacter", &MainMenuHandler::SelectCharacter);
    table.Operation("SelectSkinPannel", &MainMenuHandler::SelectSkinPannel);
    table.Operation("SelectHairPannel", &MainMenuHandler::SelectHairPannel);
    table.Operation("SelectHelmetPannel", &MainMenuHandler::SelectHelmetPannel);
    table.Operation("SelectSkin", &MainMenuHandler::SelectSkin);
    table.Operation("SelectSkinRewarded", &MainMenuHandler::SelectSkinRewarded);
    table.Operation("SelectHair", &MainMenuHandler::SelectHair);
    table.Operation("SlectHairRewarded", &MainMenuHandler::SlectHairRewarded);
    table.Operation("SelectHelmet", &MainMenuHandler::SelectHelmet);
    table.Operation("SelectHelmetRewarde", &MainMenuHandler::SelectHelmetRewarde);
    table.Operation("SelectFinalCharacter", &MainMenuHandler::SelectFinalCharacter);
    table.Operation("ShowRewardGameLoad", &MainMenuHandler::ShowRewardGameLoad);
    table.Operation("LoadGamePlay", &MainMenuHandler::LoadGamePlay);
    table.Operation("WaitingSceneLoad", &MainMenuHandler::WaitingSceneLoad);
    table.Operation("LoadScene", &MainMenuHandler::LoadScene);
    table.Operation("DisableAllPannel", &MainMenuHandler::DisableAllPannel);
    table.Operation("PrivacyPolicy", &MainMenuHandler::PrivacyPolicy);
    table.Operation("MoreGaems", &MainMenuHandler::MoreGaems);
    table.Operation("Rateus", &MainMenuHandler::Rateus);
    table.Operation("QuitGame", &MainMenuHandler::QuitGame);
    table.Operation("MegaOffer", &MainMenuHandler::MegaOffer);
}
