// Character selection and customisation: the menu's operations for characters, skins, hairs and helmets.
#include "frontend/MainMenuHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "services/Lumeq_AnalyticsHandler.h"

using namespace engine;

namespace {

constexpr std::string_view kSpinState = "Spin";
constexpr int kVideoIconChild = 1;

}  // namespace

// The index is checked before anything changes, so a wrong button argument leaves both the current
// and the saved character as they were. A valid choice is stored at once, without waiting for the
// final confirmation.
void MainMenuHandler::SelectCharacterButton(int index) {
    if (!IsIndexValid(index, _CharactersHandler.size())) {
        Debug::LogWarning("MainMenuHandler.SelectCharacterButton: character {} is not one of the {} characters", index,
                          _CharactersHandler.size());
        return;
    }

    CharacterCounter = index;
    for (const CharactersHandler& character : _CharactersHandler) {
        SetActive(character.CharacterSelectButton, false);
    }
    // The loop has just switched off the select buttons of the whole list, this one included, so
    // the chosen button must be switched on after it.
    CharactersHandler& current = _CharactersHandler[static_cast<std::size_t>(CharacterCounter)];
    SetActive(current.CharacterSelectButton, true);
    PlayerPrefs::SetInt(kCharacterCounterKey, CharacterCounter);
    PlaySpin(current);
    if (Lumeq_AnalyticsHandler* analytics = Lumeq_AnalyticsHandler::Instance.Resolve()) {
        analytics->Analytics_ProgressionEvent_Mode("Select_Character", CharacterCounter);
    }
}

// The models are separate objects from the selection panel, so both have to be switched off before
// the main menu returns. The chosen counters are not touched here.
void MainMenuHandler::SelectCharacterBack() {
    for (const CharactersHandler& character : _CharactersHandler) {
        SetActive(character.Character, false);
    }
    SetActive(CharacterSelectionPannel, false);
    EnableMainMenuPannel(true);
}

// Closes the panels across the whole list instead of for the current character, so it needs
// neither a valid CharacterCounter nor a non-empty list.
void MainMenuHandler::SelectSkinsBack() {
    for (const CharactersHandler& character : _CharactersHandler) {
        SetActive(character.CharacterHairsPannel, false);
        SetActive(character.CharacterSkinsPannel, false);
        SetActive(character.CharacterHelmetPannel, false);
    }
    PlayButton();
}

// Returns to the skins panel whichever one was open before, because SelectCharacter rebuilds the
// customisation view from the start.
void MainMenuHandler::AbilititesBackButton() {
    SetActive(CharacterSelectionPannel, true);
    SelectCharacter();
}

// Hides the models and panels of the whole list first and shows the current character afterwards,
// so nothing from an earlier choice stays visible beside it. With an empty list it stops after the
// loop.
void MainMenuHandler::SelectCharacter() {
    // A counter outside the enum's range, as when the scene lists more characters than the enum
    // names, leaves _CharactersEnum at its last value instead of casting to an unnamed one.
    if (CharacterCounter >= static_cast<int>(CharactersEnum::Male) &&
        CharacterCounter <= static_cast<int>(CharactersEnum::Brute)) {
        _CharactersEnum = static_cast<CharactersEnum>(CharacterCounter);
    }
    for (const CharactersHandler& character : _CharactersHandler) {
        SetActive(character.Character, false);
        SetActive(character.CharacterHairsPannel, false);
        SetActive(character.CharacterSkinsPannel, false);
        SetActive(character.CharacterHelmetPannel, false);
        SetActive(character.CharacterModificationPannel, false);
    }
    const CharactersHandler* current = FindCurrentCharacter("SelectCharacter");
    if (current == nullptr) {
        return;
    }
    SetActive(current->Character, true);
    SetActive(current->CharacterModificationPannel, true);
    SelectSkinPannel();
}

// The three panels and their select markers work as an exclusive set: one pair goes on, the other
// two go off. CharacterDoneButton keeps its state here, while the hair and helmet versions switch
// it on.
void MainMenuHandler::SelectSkinPannel() {
    const CharactersHandler* current = FindCurrentCharacter("SelectSkinPannel");
    if (current == nullptr) {
        return;
    }
    SetActive(current->CharacterHairsPannel, false);
    SetActive(current->CharacterHelmetPannel, false);
    SetActive(current->CharacterSkinsPannel, true);
    SetActive(current->CharacterHairsSelectButton, false);
    SetActive(current->CharacterHelmetSelectButton, false);
    SetActive(current->CharacterSkinsSelectButton, true);
}

void MainMenuHandler::SelectHairPannel() {
    const CharactersHandler* current = FindCurrentCharacter("SelectHairPannel");
    if (current == nullptr) {
        return;
    }
    SetActive(current->CharacterHairsPannel, true);
    SetActive(current->CharacterHelmetPannel, false);
    SetActive(current->CharacterSkinsPannel, false);
    SetActive(current->CharacterHairsSelectButton, true);
    SetActive(current->CharacterHelmetSelectButton, false);
    SetActive(current->CharacterSkinsSelectButton, false);
    SetActive(current->CharacterDoneButton, true);
}

// Each of the three panel methods switches the other two pairs off by hand, so a further panel
// would need a line in all of them.
void MainMenuHandler::SelectHelmetPannel() {
    const CharactersHandler* current = FindCurrentCharacter("SelectHelmetPannel");
    if (current == nullptr) {
        return;
    }
    SetActive(current->CharacterHairsPannel, false);
    SetActive(current->CharacterHelmetPannel, true);
    SetActive(current->CharacterSkinsPannel, false);
    SetActive(current->CharacterHairsSelectButton, false);
    SetActive(current->CharacterHelmetSelectButton, true);
    SetActive(current->CharacterSkinsSelectButton, false);
    SetActive(current->CharacterDoneButton, true);
}

// A preview: only skin 0, the free one, is stored at once; any other waits for the final or rewarded choice.
void MainMenuHandler::SelectSkin(int index) {
    CharactersHandler* current = FindCurrentCharacter("SelectSkin");
    if (current == nullptr) {
        return;
    }
    if (!IsIndexValid(index, current->Skins.size())) {
        Debug::LogWarning("MainMenuHandler.SelectSkin: skin {} is not one of the {} skins of character {}", index,
                          current->Skins.size(), CharacterCounter);
        return;
    }

    // The tag records whose skin this is. SyncCountersWithCurrentCharacter then keeps the unsaved
    // preview; with a tag naming another character it would replace the preview with the stored
    // skin.
    SkinCounter = index;
    skinCounterCharacter_ = CharacterCounter;
    if (index == 0) {
        PlayerPrefs::SetInt(SkinCounterKey(CharacterCounter), 0);
    }
    ApplySkin(*current, SkinCounter);
    if (Lumeq_AnalyticsHandler* analytics = Lumeq_AnalyticsHandler::Instance.Resolve()) {
        analytics->Analytics_ProgressionEvent_GamePlay("Select_Skin", CharacterCounter, SkinCounter);
    }
}

// Makes the current skin permanent and starts the game load. For character 1 with skin 4 it stores
// 4 under SkinCounterKey(1) and 0 under "4SkinPrice"; the price key holds no character, so
// characters share it for equal skin indices.
void MainMenuHandler::SelectSkinRewarded() {
    CharactersHandler* current = FindCurrentCharacter("SelectSkinRewarded");
    if (current == nullptr) {
        return;
    }
    // Has to come before the writes below, or a skin index read for another character could be
    // stored under this one's key.
    SyncCountersWithCurrentCharacter();

    PlayerPrefs::SetInt(SkinCounterKey(CharacterCounter), SkinCounter);
    PlayerPrefs::SetInt(std::to_string(SkinCounter) + "SkinPrice", 0);
    // The scene changes only after a delay, so the steps below still act on the live menu.
    LoadGamePlay();
    // The price list is separate from Skins and may be shorter, hence its own check. Clearing the
    // entry lets a later SelectFinalCharacter see the skin as free without reading the saved key.
    if (IsIndexValid(SkinCounter, current->CharacterSkinPrice.size())) {
        current->CharacterSkinPrice[static_cast<std::size_t>(SkinCounter)] = 0;
    }
    HideVideoIcon(*current, SkinCounter);
    ApplySkin(*current, SkinCounter);
    PlaySpin(*current);
}

// A preview only: the hair is shown and tagged with its character, but nothing is saved until
// SlectHairRewarded runs.
void MainMenuHandler::SelectHair(int index) {
    CharactersHandler* current = FindCurrentCharacter("SelectHair");
    if (current == nullptr) {
        return;
    }
    if (!IsIndexValid(index, current->Hairs.size())) {
        Debug::LogWarning("MainMenuHandler.SelectHair: hair {} is not one of the {} hairs of character {}", index,
                          current->Hairs.size(), CharacterCounter);
        return;
    }

    HairCounter = index;
    hairCounterCharacter_ = CharacterCounter;
    ShowOnly(current->Hairs, HairCounter);
    PlaySpin(*current);
    if (Lumeq_AnalyticsHandler* analytics = Lumeq_AnalyticsHandler::Instance.Resolve()) {
        analytics->Analytics_ProgressionEvent_GamePlay("Select_Hair", CharacterCounter, HairCounter);
    }
}

// Stores the hair without starting the load; its callers run SelectSkinRewarded first, which does
// that. Hair 2 writes 0 under "2HairPrice".
void MainMenuHandler::SlectHairRewarded() {
    CharactersHandler* current = FindCurrentCharacter("SlectHairRewarded");
    if (current == nullptr) {
        return;
    }
    SyncCountersWithCurrentCharacter();

    PlayerPrefs::SetInt(HairCounterKey(CharacterCounter), HairCounter);
    PlayerPrefs::SetInt(std::to_string(HairCounter) + "HairPrice", 0);
    // Open question: hairs have no prices or video icons of their own in memory, so the hair's index clears the
    // skin list's entry and icon. Both callers leave the menu right after, so only the stored keys last.
    if (IsIndexValid(HairCounter, current->CharacterSkinPrice.size())) {
        current->CharacterSkinPrice[static_cast<std::size_t>(HairCounter)] = 0;
    }
    HideVideoIcon(*current, HairCounter);
}

// Helmet 0 (none) is only shown; any other helmet is worn and stored at once.
void MainMenuHandler::SelectHelmet(int index) {
    CharactersHandler* current = FindCurrentCharacter("SelectHelmet");
    if (current == nullptr) {
        return;
    }
    if (!IsIndexValid(index, current->Helmets.size())) {
        Debug::LogWarning("MainMenuHandler.SelectHelmet: helmet {} is not one of the {} helmets of character {}", index,
                          current->Helmets.size(), CharacterCounter);
        return;
    }

    // Must be set before the call below, since SelectHelmetRewarde takes no argument and reads the
    // helmet from this field.
    HelmetCounter = index;
    if (index != 0) {
        SelectHelmetRewarde();
    } else {
        ShowOnly(current->Helmets, 0);
    }
    if (Lumeq_AnalyticsHandler* analytics = Lumeq_AnalyticsHandler::Instance.Resolve()) {
        analytics->Analytics_ProgressionEvent_GamePlay("Select_Helmet", CharacterCounter, HelmetCounter);
    }
}

// Can also be called by name, without SelectHelmet before it. HelmetCounter has no character tag,
// so it may come from a character with a longer helmet list; that is why the range is checked
// again.
void MainMenuHandler::SelectHelmetRewarde() {
    CharactersHandler* current = FindCurrentCharacter("SelectHelmetRewarde");
    if (current == nullptr) {
        return;
    }
    if (!IsIndexValid(HelmetCounter, current->Helmets.size())) {
        Debug::LogWarning(
            "MainMenuHandler.SelectHelmetRewarde: helmet {} is not one of the {} helmets of "
            "character {}",
            HelmetCounter, current->Helmets.size(), CharacterCounter);
        return;
    }

    ShowOnly(current->Helmets, HelmetCounter);
    // One key serves all characters, unlike skins and hairs, whose keys include the character.
    PlayerPrefs::SetInt(kHelmetCounterKey, HelmetCounter);
}

// Confirms the choice: hides the selection, brings the counters in line with the current
// character, then saves and starts the load. The hiding comes first, so it happens even when the
// list is empty and the method gives up.
void MainMenuHandler::SelectFinalCharacter() {
    SetActive(CharacterSelectionPannel, false);
    for (const CharactersHandler& character : _CharactersHandler) {
        SetActive(character.Character, false);
    }
    const CharactersHandler* current = FindCurrentCharacter("SelectFinalCharacter");
    if (current == nullptr) {
        return;
    }
    SyncCountersWithCurrentCharacter();

    // Read before SelectSkinRewarded, which sets this price to 0. With prices {0, 500}, skin 1 is
    // priced and skin 0 is not; a skin beyond the end of the price list counts as free.
    bool priced = IsIndexValid(SkinCounter, current->CharacterSkinPrice.size()) &&
                  current->CharacterSkinPrice[static_cast<std::size_t>(SkinCounter)] != 0;
    if (priced) {
        SelectSkinRewarded();
        SlectHairRewarded();
        return;
    }
    PlayerPrefs::SetInt(SkinCounterKey(CharacterCounter), SkinCounter);
    // Needed for a free skin too, because this call starts the load.
    SelectSkinRewarded();
}

// Runs the same pair as the priced branch of SelectFinalCharacter, but without looking at the
// price or hiding the selection.
void MainMenuHandler::ShowRewardGameLoad() {
    SelectSkinRewarded();
    SlectHairRewarded();
}

// Skin and hair carry separate tags because the player may have changed just one of them. If
// character 1 is current, the skin tag is 1 and the hair tag is 2, the previewed skin stays and
// the hair is read again from character 1's key.
void MainMenuHandler::SyncCountersWithCurrentCharacter() {
    CharactersHandler* current = FindCurrentCharacter("SyncCountersWithCurrentCharacter");
    if (current == nullptr) {
        return;
    }
    if (skinCounterCharacter_ != CharacterCounter) {
        SkinCounter = ReadStoredIndex(SkinCounterKey(CharacterCounter), static_cast<int>(current->Skins.size()),
                                      CharacterCounter);
        skinCounterCharacter_ = CharacterCounter;
    }
    if (hairCounterCharacter_ != CharacterCounter) {
        HairCounter = ReadStoredIndex(HairCounterKey(CharacterCounter), static_cast<int>(current->Hairs.size()),
                                      CharacterCounter);
        hairCounterCharacter_ = CharacterCounter;
    }
}

// The silent range check matters for a character with no skins: ReadStoredIndex then yields 0,
// which is not a valid index of an empty list.
void MainMenuHandler::ApplySkin(CharactersHandler& character, int skin) {
    if (!IsIndexValid(skin, character.Skins.size())) {
        return;
    }
    if (SkinnedMeshRenderer* renderer = character.CharacterMehsRendere.Resolve()) {
        renderer->SetMaterial(character.Skins[static_cast<std::size_t>(skin)]);
    }
}

// Switches everything off before switching one on, so the result does not depend on what was
// visible. An index out of range leaves the whole list hidden.
void MainMenuHandler::ShowOnly(const std::vector<Ref<GameObject>>& objects, int index) {
    for (Ref<GameObject> object : objects) {
        SetActive(object, false);
    }
    if (IsIndexValid(index, objects.size())) {
        SetActive(objects[static_cast<std::size_t>(index)], true);
    }
}

// An empty model reference is skipped quietly, but a model without an animator is logged, as it
// cannot show the spin.
void MainMenuHandler::PlaySpin(const CharactersHandler& character) {
    GameObject* model = character.Character.Resolve();
    if (model == nullptr) {
        return;
    }
    Animator* animator = model->GetComponent<Animator>();
    if (animator == nullptr) {
        Debug::LogWarning("MainMenuHandler: character model '{}' has no animator to spin", model->GetName());
        return;
    }
    animator->Play(kSpinState);
}

void MainMenuHandler::HideVideoIcon(CharactersHandler& character, int index) {
    if (!IsIndexValid(index, character.CharacterSkinVideoButton.size())) {
        return;
    }
    Button* button = character.CharacterSkinVideoButton[static_cast<std::size_t>(index)].Resolve();
    // Child indices start at 0, so child 1 exists only with two or more children; a button with
    // one child is left alone.
    if (button == nullptr || button->GetTransform().GetChildCount() <= kVideoIconChild) {
        return;
    }
    button->GetTransform().GetChild(kVideoIconChild)->GetGameObject().SetActive(false);
}
