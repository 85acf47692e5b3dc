#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "frontend/CharactersEnum.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Material;
class SkinnedMeshRenderer;
class Sprite;
class Text;
}  // namespace engine

class AdsManagerWrapper;

// The main menu: the second scene of the start-up road. At start it seeds the first-run choices, dresses every
// character model with its saved skin and hair, runs the menu's ads and sends the "MainMenu" event. Its
// operations are bound to the menu's buttons: Play opens character selection under the loading panel, the
// player picks a character, skin, hair and helmet, and the final choice stores them and loads "GamePlay" 14 s
// later, after a medium banner and an interstitial. It also opens the privacy, more-games and rate links.
//
// Saved keys (the gameplay hub reads them): "CharacterCounter", c + "SkinCounter" and c + "HairCounter" for
// character c, "HelmetCounter", "StartGame"; and s + "SkinPrice", h + "HairPrice" once unlocked. The link
// addresses are settings (assets/settings/links.json).
//
// Every delay is a timed invocation on this object, so leaving the scene cancels them. References left empty in
// the scene data are skipped.
class MainMenuHandler final : public engine::Behaviour {
public:
    // One selectable character, as the scene lays it out.
    struct CharactersHandler {
        engine::Ref<engine::GameObject> Character;  // the model
        engine::Ref<engine::GameObject> CharacterParticle;
        engine::Ref<engine::SkinnedMeshRenderer> CharacterMehsRendere;  // spelling fixed by design
        std::vector<engine::Ref<engine::Material>> Skins;               // by skin index
        std::vector<engine::Ref<engine::GameObject>> Hairs;             // one shown at a time
        std::vector<engine::Ref<engine::GameObject>> Helmets;           // one shown at a time
        engine::Ref<engine::GameObject> CharacterPoint;
        engine::Ref<engine::GameObject> CharacterModificationPannel;
        engine::Ref<engine::GameObject> CharacterSkinsPannel;
        engine::Ref<engine::GameObject> CharacterSkinsSelectButton;
        engine::Ref<engine::GameObject> CharacterHairsPannel;
        engine::Ref<engine::GameObject> CharacterHairsButton;
        engine::Ref<engine::GameObject> CharacterDoneButton;
        engine::Ref<engine::GameObject> CharacterHairsSelectButton;
        engine::Ref<engine::GameObject> CharacterHelmetPannel;
        engine::Ref<engine::GameObject> CharacterHelmetSelectButton;
        engine::Ref<engine::GameObject> CharacterSelectButton;
        // One button per skin; its child 1 is the video icon, hidden once the skin is free.
        std::vector<engine::Ref<engine::Button>> CharacterSkinVideoButton;
        std::vector<int> CharacterSkinPrice;  // per skin; 0 = free
        std::vector<engine::Ref<engine::GameObject>> CharacterHeadVideoButton;
        std::vector<int> CharacterHeadPrice;
    };

    // The layout of an abilities screen. The menu holds none and nothing reads one.
    struct AbilitiesHandler {
        std::vector<engine::Ref<engine::GameObject>> AbiltiesButtons;  // spelling fixed by design
        std::vector<engine::Ref<engine::GameObject>> AbilitiesGifs;
        engine::Ref<engine::Image> AbilityImage;
        std::vector<engine::Ref<engine::Sprite>> AbilitySprites;
        engine::Ref<engine::Text> AbilityNameText;
        std::vector<std::string> AbilityName;
        engine::Ref<engine::Text> AbilityDetailText;
        std::vector<std::string> AbilityDetails;
        std::vector<int> AbilityPrice;
        engine::Ref<engine::GameObject> SelectButton;
        engine::Ref<engine::GameObject> DeSelectButton;
        engine::Ref<engine::GameObject> AbilityPannel;
        engine::Ref<engine::GameObject> AbilitySelectButton;
        engine::Ref<engine::GameObject> AttackPannel;
        engine::Ref<engine::GameObject> AttackSelectButton;
        std::vector<engine::Ref<engine::GameObject>> EnableAbilityButton;
        std::vector<engine::Ref<engine::GameObject>> DisableAbilityButton;
    };

    // Design fields.
    CharactersEnum _CharactersEnum = CharactersEnum::Male;
    engine::Ref<engine::GameObject> MainMenuPannel;
    engine::Ref<engine::GameObject> MainMenuCamera;
    engine::Ref<engine::GameObject> ExitGamePannel;
    engine::Ref<engine::GameObject> CharacterSelectionPannel;
    engine::Ref<engine::GameObject> CharacterSelectionCamera;
    engine::Ref<engine::GameObject> LoadingPannel;
    std::vector<CharactersHandler> _CharactersHandler;
    // The current character is _CharactersHandler[CharacterCounter].
    int CharacterCounter = 0;
    int SkinCounter = 0;
    int HairCounter = 0;
    int HelmetCounter = 0;
    int SubCharcterCounter = 0;   // read by nothing
    int SelectButtonCounter = 0;  // read by nothing

    static constexpr float kEnableCharacterSeconds = 11.0f;
    static constexpr float kInterstitialDelaySeconds = 9.0f;
    static constexpr float kLoadingPanelOffSeconds = 1.5f;
    static constexpr float kWaitingSceneLoadSeconds = 9.0f;
    static constexpr float kSceneLoadSeconds = 5.0f;
    static constexpr int kFirstRunSkinOfCharacter0 = 17;
    static constexpr int kFirstRunSkinOfCharacter1 = 20;
    static constexpr std::string_view kCharacterCounterKey = "CharacterCounter";
    static constexpr std::string_view kHelmetCounterKey = "HelmetCounter";
    static constexpr std::string_view kStartGameKey = "StartGame";
    static constexpr std::string_view kGamePlayScene = "GamePlay";
    static constexpr std::string_view kLinksSettings = "links";

    // Saved-key names.
    [[nodiscard]] static std::string SkinCounterKey(int character);
    [[nodiscard]] static std::string HairCounterKey(int character);

    // Operations callable by name (buttons and timed invocations).
    void UnlockSkinVideoButton();
    void PlayButton();
    void ShowAdd();
    void Interstialdelay();  // spelling fixed by design
    void LoadingPannelDIsable();
    void EnableCharacter();
    void EnableCharacterPannel(bool show);
    void EnableExitPannel(bool show);
    void EnableMainMenuPannel(bool show);
    void SelectCharacterButton(int index);
    void SelectCharacterBack();
    void SelectSkinsBack();
    void AbilititesBackButton();
    void SelectCharacter();
    void SelectSkinPannel();
    void SelectHairPannel();
    void SelectHelmetPannel();
    void SelectSkin(int index);
    void SelectSkinRewarded();
    void SelectHair(int index);
    void SlectHairRewarded();
    void SelectHelmet(int index);
    void SelectHelmetRewarde();
    void SelectFinalCharacter();
    void ShowRewardGameLoad();
    void LoadGamePlay();
    void WaitingSceneLoad();
    void LoadScene();
    void DisableAllPannel();
    void PrivacyPolicy();
    void MoreGaems();
    void Rateus();
    // Desktop and headless builds cannot close themselves; the request is only logged.
    void QuitGame();
    void MegaOffer();

    static void Describe(engine::TypeTable<MainMenuHandler>& table);

protected:
    void Awake() override;
    void Start() override;

private:
    // Start-up.
    void ReadSelectedCharacter();
    static void SeedFirstRun();
    void DressCharacter(int character);
    void RunMenuAds();

    // The current character, or nullptr (with a warning naming `operation`) when the list is empty.
    [[nodiscard]] CharactersHandler* FindCurrentCharacter(std::string_view operation);
    // A stored index of character `character` for a list of `count` entries; out of range reads 0, with a warning.
    [[nodiscard]] static int ReadStoredIndex(const std::string& key, int count, int character);
    [[nodiscard]] static bool IsIndexValid(int index, std::size_t count) {
        return index >= 0 && static_cast<std::size_t>(index) < count;
    }
    // The counters may still describe the character dressed last at start; before they are stored for the
    // current character they are read again from what it wears.
    void SyncCountersWithCurrentCharacter();
    void ApplySkin(CharactersHandler& character, int skin);
    static void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& objects, int index);
    static void PlaySpin(const CharactersHandler& character);
    static void HideVideoIcon(CharactersHandler& character, int index);
    void OpenLink(std::string_view operation, const std::string& url);
    static void SetActive(engine::Ref<engine::GameObject> object, bool active);
    // The wrapper when ads may be shown: present and not switched off.
    [[nodiscard]] static AdsManagerWrapper* FindAdsUnlessOff();

    std::string privacyPolicyUrl_;
    std::string moreGamesUrl_;
    std::string rateUsUrl_;
    int skinCounterCharacter_ = -1;  // the character SkinCounter was read or chosen for
    int hairCounterCharacter_ = -1;  // the character HairCounter was read or chosen for
};
