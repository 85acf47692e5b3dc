/*
 * Runs the shipped main menu scene and checks what the player sees against what PlayerPrefs
 * stores. OpenMenu loads the scene, the tests call the menu's operations directly as buttons
 * would, and small helpers read the result from renderers, active objects and icons instead of
 * trusting the menu's counters. Stored values must be set before OpenMenu, because the menu reads
 * them while it starts. Tests about ads start the wrapper first and then open the menu, and timed
 * transitions are checked just before and just after they are due.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/Application.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "frontend/MainMenuHandler.h"
#include "packages/ads/AdMediationSdk.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "services/AdsManagerWrapper.h"
#include "services/Lumeq_AnalyticsHandler.h"
#include "tests/frontend/FrontendFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// These are positions in _CharactersHandler and also the prefix of the per-character store keys,
// so the male's skin is kept under "0SkinCounter" and the female's under "1SkinCounter".
constexpr int kMale = 0;
constexpr int kFemale = 1;

// The main menu as the game ships it (assets/scenes/MainMenu.json), on a fresh store.
class MainMenuHandlerTest : public testing_support::FrontendFixture {
protected:
    MainMenuHandler& OpenMenu() {
        SceneManager::LoadScene("MainMenu");
        // One frame runs before the menu is looked up, so callers receive it with its stored
        // choices already applied.
        Tick();
        MainMenuHandler* menu = FindObjectOfType<MainMenuHandler>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // Reads the material from the character's renderer, so it reports the skin really worn even
    // when SkinCounter belongs to the other character. Gives an empty string when the renderer or
    // its material is missing.
    [[nodiscard]] static std::string WornSkin(const MainMenuHandler& menu, int character) {
        const SkinnedMeshRenderer* body =
            menu._CharactersHandler[static_cast<std::size_t>(character)].CharacterMehsRendere.Resolve();
        Ref<Material> material = body != nullptr ? body->sharedMaterial() : Ref<Material>();
        return material ? material->GetName() : std::string();
    }

    // Indices of the active objects of a list (hairs, helmets).
    [[nodiscard]] static std::vector<int> Shown(const std::vector<Ref<GameObject>>& objects) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i]->IsActiveSelf()) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    }

    // The icon is the second child of the skin's button, so reordering the button's children in
    // the scene would make this helper read another object. Both indices must lie inside their
    // lists.
    [[nodiscard]] static bool IsVideoIconShown(const MainMenuHandler& menu, int character, int skin) {
        const Button* button = menu._CharactersHandler[static_cast<std::size_t>(character)]
                                   .CharacterSkinVideoButton[static_cast<std::size_t>(skin)]
                                   .Resolve();
        return button->GetTransform().GetChild(1)->GetGameObject().IsActiveSelf();
    }

    [[nodiscard]] static bool IsActive(Ref<GameObject> object) { return object->IsActiveSelf(); }
};

TEST_F(MainMenuHandlerTest, TheFirstRunSeedsTheSkinsOfTheFirstTwoCharactersAndWearsThem) {
    MainMenuHandler& menu = OpenMenu();

    EXPECT_EQ(PlayerPrefs::GetInt("0SkinCounter"), 17);
    EXPECT_EQ(PlayerPrefs::GetInt("1SkinCounter"), 20);
    // This flag marks the first run as done. Tests that want a later start set it to 1 themselves,
    // which keeps the menu from seeding the skins.
    EXPECT_EQ(PlayerPrefs::GetInt("StartGame"), 1);
    EXPECT_EQ(WornSkin(menu, kMale), "MaleSkin17");
    EXPECT_EQ(WornSkin(menu, kFemale), "FemaleSkin20");
    EXPECT_EQ(Shown(menu._CharactersHandler[kMale].Hairs), std::vector<int>{0});
    // The counters are left with the last character dressed.
    EXPECT_EQ(menu.SkinCounter, 20);
    EXPECT_EQ(menu.CharacterCounter, 0);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

TEST_F(MainMenuHandlerTest, ALaterStartKeepsAndWearsWhatThePlayerChose) {
    // Everything is stored before the menu opens, with different values for the two characters, so
    // that a swap between them would be noticed.
    PlayerPrefs::SetInt("StartGame", 1);
    PlayerPrefs::SetInt("CharacterCounter", kFemale);
    PlayerPrefs::SetInt("0SkinCounter", 4);
    PlayerPrefs::SetInt("1SkinCounter", 9);
    PlayerPrefs::SetInt("0HairCounter", 2);
    PlayerPrefs::SetInt("1HairCounter", 3);

    MainMenuHandler& menu = OpenMenu();

    EXPECT_EQ(PlayerPrefs::GetInt("0SkinCounter"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("1SkinCounter"), 9);
    EXPECT_EQ(menu.CharacterCounter, kFemale);
    EXPECT_EQ(WornSkin(menu, kMale), "MaleSkin04");
    EXPECT_EQ(WornSkin(menu, kFemale), "FemaleSkin09");
    EXPECT_EQ(Shown(menu._CharactersHandler[kMale].Hairs), std::vector<int>{2});
    EXPECT_EQ(Shown(menu._CharactersHandler[kFemale].Hairs), std::vector<int>{3});
}

// Skin 0 replaces the seeded 17 in the store. If the second start seeded again, the value would be
// back at 17.
TEST_F(MainMenuHandlerTest, ASkinChosenInOneSessionSurvivesTheNextStartsSeeding) {
    MainMenuHandler& first = OpenMenu();
    first.SelectSkin(0);
    ASSERT_EQ(PlayerPrefs::GetInt("0SkinCounter"), 0);

    MainMenuHandler& second = OpenMenu();

    EXPECT_EQ(PlayerPrefs::GetInt("0SkinCounter"), 0);
    EXPECT_EQ(WornSkin(second, kMale), "MaleSkin00");
}

// Stores four bad values, two just past the end, one negative and one character that does not
// exist. Each must fall back to 0 with its own warning, and nothing else may warn, so the count is
// exactly four.
TEST_F(MainMenuHandlerTest, StoredChoicesOutOfRangeFallBackToTheFirstWithOneWarningEach) {
    PlayerPrefs::SetInt("StartGame", 1);
    PlayerPrefs::SetInt("CharacterCounter", 2);  // there are two characters
    PlayerPrefs::SetInt("0SkinCounter", 18);     // one past the male's 18 skins
    PlayerPrefs::SetInt("1SkinCounter", -1);
    PlayerPrefs::SetInt("1HairCounter", 4);  // one past the female's 4 hairs

    MainMenuHandler& menu = OpenMenu();

    EXPECT_EQ(menu.CharacterCounter, 0);
    EXPECT_EQ(WornSkin(menu, kMale), "MaleSkin00");
    EXPECT_EQ(WornSkin(menu, kFemale), "FemaleSkin00");
    EXPECT_EQ(Shown(menu._CharactersHandler[kFemale].Hairs), std::vector<int>{0});
    EXPECT_EQ(log().Count(LogLevel::Warning), 4) << log().Dump();
    EXPECT_TRUE(log().HasWarning("stored character 2 is outside 0..1"));
    EXPECT_TRUE(log().HasWarning("\"0SkinCounter\" = 18"));
    EXPECT_TRUE(log().HasWarning("\"1SkinCounter\" = -1"));
    EXPECT_TRUE(log().HasWarning("\"1HairCounter\" = 4"));
}

// Samples both sides of the rule: skin 0 and the seeded skins 17 and 20 have no icon, while their
// priced neighbours 3 and 19 keep it.
TEST_F(MainMenuHandlerTest, OnlyFreeSkinsLoseTheirVideoIcon) {
    MainMenuHandler& menu = OpenMenu();

    EXPECT_FALSE(IsVideoIconShown(menu, kMale, 0));
    EXPECT_FALSE(IsVideoIconShown(menu, kMale, 17));
    EXPECT_TRUE(IsVideoIconShown(menu, kMale, 3));
    EXPECT_FALSE(IsVideoIconShown(menu, kFemale, 20));
    EXPECT_TRUE(IsVideoIconShown(menu, kFemale, 19));
}

// Compares two skins on the same path. Skin 3 is priced, so it is worn but the stored value stays
// at the seeded 17, while the free skin 0 reaches the store without a final choice.
TEST_F(MainMenuHandlerTest, PreviewedSkinsAreNotStoredButTheFreeSkinIsAtOnce) {
    MainMenuHandler& menu = OpenMenu();
    menu.PlayButton();
    menu.SelectCharacter();

    menu.SelectSkin(3);
    EXPECT_EQ(WornSkin(menu, kMale), "MaleSkin03");
    menu.SelectSkinsBack();
    EXPECT_EQ(PlayerPrefs::GetInt("0SkinCounter"), 17) << "a preview is not stored";

    menu.SelectSkin(0);
    EXPECT_EQ(PlayerPrefs::GetInt("0SkinCounter"), 0);
}

// One rejected call: the menu operation as a member pointer, the bad index, and the text its
// warning must contain.
struct RejectedChoice {
    const char* name;
    void (MainMenuHandler::*select)(int);
    int index;
    const char* warning;
};

const RejectedChoice kRejectedChoices[] = {
    {"one skin past the male's 18", &MainMenuHandler::SelectSkin, 18, "MainMenuHandler.SelectSkin"},
    {"a negative skin", &MainMenuHandler::SelectSkin, -1, "MainMenuHandler.SelectSkin"},
    {"one hair past the end", &MainMenuHandler::SelectHair, 4, "MainMenuHandler.SelectHair"},
    {"one helmet past the end", &MainMenuHandler::SelectHelmet, 3, "MainMenuHandler.SelectHelmet"},
    {"a character that does not exist", &MainMenuHandler::SelectCharacterButton, 2,
     "MainMenuHandler.SelectCharacterButton"},
};

TEST_F(MainMenuHandlerTest, ChoicesBeyondTheListsAreRejectedAndChangeNothing) {
    MainMenuHandler& menu = OpenMenu();
    // Valid choices other than 0 come first, so a rejected call that reset a counter or an outfit
    // to the first entry would be caught.
    menu.SelectSkin(5);
    menu.SelectHair(1);
    menu.SelectHelmet(1);
    for (const RejectedChoice& c : kRejectedChoices) {
        SCOPED_TRACE(c.name);
        // The cases share one menu and one log. Clearing the log makes sure the expected warning
        // comes from this call and not from the one before.
        log().Clear();

        (menu.*c.select)(c.index);

        ExpectWarning(c.warning);
        EXPECT_EQ(menu.CharacterCounter, kMale);
        EXPECT_EQ(menu.SkinCounter, 5);
        EXPECT_EQ(menu.HairCounter, 1);
        EXPECT_EQ(menu.HelmetCounter, 1);
        EXPECT_EQ(WornSkin(menu, kMale), "MaleSkin05");
        EXPECT_EQ(Shown(menu._CharactersHandler[kMale].Hairs), std::vector<int>{1});
        EXPECT_EQ(Shown(menu._CharactersHandler[kMale].Helmets), std::vector<int>{1});
    }
}

// Index 0 is the bare head. It is shown like a helmet but is not stored, so the store still holds
// 2 afterwards. Unlike skins and hairs, the helmet key has no character prefix.
TEST_F(MainMenuHandlerTest, AHelmetIsWornAndStoredButTakingItOffOnlyShowsTheBareHead) {
    MainMenuHandler& menu = OpenMenu();

    menu.SelectHelmet(2);
    EXPECT_EQ(Shown(menu._CharactersHandler[kMale].Helmets), std::vector<int>{2});
    EXPECT_EQ(PlayerPrefs::GetInt("HelmetCounter"), 2);

    menu.SelectHelmet(0);
    EXPECT_EQ(Shown(menu._CharactersHandler[kMale].Helmets), std::vector<int>{0});
    EXPECT_EQ(PlayerPrefs::GetInt("HelmetCounter"), 2);
}

TEST_F(MainMenuHandlerTest, ChoosingACharacterStoresItMovesTheHighlightAndReportsIt) {
    MainMenuHandler& menu = OpenMenu();
    // Analytics is ready only after the dependency check, so the test waits 0.5 s plus a margin.
    // The assertion after it separates a slow start from an event that was not sent.
    RunFor(kDependencyCheckSeconds + 0.1);
    ASSERT_TRUE(Lumeq_AnalyticsHandler::Instance->analyticsInitialized);

    menu.SelectCharacterButton(kFemale);

    EXPECT_EQ(menu.CharacterCounter, kFemale);
    EXPECT_EQ(PlayerPrefs::GetInt("CharacterCounter"), kFemale);
    EXPECT_FALSE(IsActive(menu._CharactersHandler[kMale].CharacterSelectButton));
    EXPECT_TRUE(IsActive(menu._CharactersHandler[kFemale].CharacterSelectButton));
    // Kept as a reference, so the later look at the last event also sees what was logged after
    // this line.
    const std::vector<AnalyticsEvent>& events = AnalyticsSdk::Get().GetLoggedEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "FB_Select_Character1");

    menu.SelectCharacter();
    RunFrames(2);
    Animator* animator = menu._CharactersHandler[kFemale].Character->GetComponent<Animator>();
    menu.SelectHair(2);
    // The animator needs frames to move into the requested state before it can be read.
    RunFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
    // The first number is the character and the last is the chosen hair, even though the name says
    // Skin.
    EXPECT_EQ(events.back().name, "FB_Select_HairCharacter1Skin2");
}

// Follows a priced choice to its end. Skin 3 and hair 2 are stored for character 0 and marked as
// owned, the skin's price drops to 0 so its video icon disappears, and the loading panel takes
// over until the game scene opens.
TEST_F(MainMenuHandlerTest, TheFinalChoiceOfAPricedSkinStoresSkinAndHairAndLoadsTheGame) {
    MainMenuHandler& menu = OpenMenu();
    menu.PlayButton();
    menu.SelectCharacter();
    menu.SelectSkin(3);
    menu.SelectHair(2);

    menu.SelectFinalCharacter();

    EXPECT_EQ(PlayerPrefs::GetInt("0SkinCounter"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("0HairCounter"), 2);
    // The price keys start with the item's index, not the character's: "3SkinPrice" is for skin 3
    // and "2HairPrice" for hair 2.
    EXPECT_TRUE(PlayerPrefs::HasKey("3SkinPrice"));
    EXPECT_TRUE(PlayerPrefs::HasKey("2HairPrice"));
    EXPECT_EQ(menu._CharactersHandler[kMale].CharacterSkinPrice[3], 0);
    EXPECT_FALSE(IsVideoIconShown(menu, kMale, 3));
    EXPECT_TRUE(IsActive(menu.LoadingPannel));
    EXPECT_FALSE(IsActive(menu.CharacterSelectionPannel));
    EXPECT_FALSE(IsActive(menu._CharactersHandler[kMale].Character));

    // The two checks, at 13.9 s and 14.1 s, pin the scene change to about 14 s after the final
    // choice.
    RunFor(13.9);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    RunFor(0.2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "GamePlay");
}

TEST_F(MainMenuHandlerTest, TheFinalChoiceOfAFreeSkinStoresTheSkinOnly) {
    MainMenuHandler& menu = OpenMenu();
    menu.SelectSkin(1);
    menu.SelectHair(3);

    menu.SelectFinalCharacter();

    EXPECT_EQ(PlayerPrefs::GetInt("0SkinCounter"), 1);
    // Asks for the key itself, because a stored 0 and a hair that was not stored must be told
    // apart.
    EXPECT_FALSE(PlayerPrefs::HasKey("0HairCounter"));
}

// At start the counters hold the last character dressed (the female's skin 20); picking another character and
// going straight to the final choice stores what that character wears, not the female's skin number.
TEST_F(MainMenuHandlerTest, TheFinalChoiceStoresTheCurrentCharactersOwnSkinWhenNoneWasPicked) {
    MainMenuHandler& menu = OpenMenu();
    // Confirms the starting point: without the female's 20 in the counter, the test could pass
    // without proving anything.
    ASSERT_EQ(menu.SkinCounter, 20);
    menu.SelectCharacterButton(kMale);

    menu.SelectFinalCharacter();

    EXPECT_EQ(PlayerPrefs::GetInt("0SkinCounter"), 17);
    // The female's own entry must stay as it was, since the choice was made for the male.
    EXPECT_EQ(PlayerPrefs::GetInt("1SkinCounter"), 20);
    EXPECT_EQ(menu.SkinCounter, 17);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

// Turning ads off does not cover the exit question: the MREC appears when it opens and goes away
// when it closes. The wrapper is started before the scene loads, and its reference is used
// afterwards, so it has to survive the load.
TEST_F(MainMenuHandlerTest, TheExitQuestionShowsAnMrecEvenWhenAdsAreSwitchedOff) {
    AdsManagerWrapper& ads = StartAdsWrapper();
    ads.ADsDisable = true;
    MainMenuHandler& menu = OpenMenu();
    // The MREC must be hidden at first, or the check after opening the question would not show
    // that opening it made the difference.
    ASSERT_FALSE(AdMediationSdk::Get().IsAdViewVisible(ads.RectBannerID));

    menu.EnableExitPannel(true);
    EXPECT_TRUE(AdMediationSdk::Get().IsAdViewVisible(ads.RectBannerID));
    EXPECT_TRUE(IsActive(menu.ExitGamePannel));
    EXPECT_FALSE(IsActive(menu.MainMenuPannel));

    menu.EnableExitPannel(false);
    EXPECT_FALSE(AdMediationSdk::Get().IsAdViewVisible(ads.RectBannerID));
    EXPECT_TRUE(IsActive(menu.MainMenuPannel));
}

TEST_F(MainMenuHandlerTest, WithAdsSwitchedOffPlayShowsNoMrecAndNoInterstitial) {
    AdsManagerWrapper& ads = StartAdsWrapper();
    ads.ADsDisable = true;
    MainMenuHandler& menu = OpenMenu();

    menu.PlayButton();
    // The panel is still open at 10.0 s and closed by 10.6 s. The delay therefore runs its full
    // length even when there is no ad to show.
    RunFor(10.0);

    EXPECT_EQ(AdMediationSdk::Get().CountCalls("ShowMRec"), 0);
    EXPECT_EQ(AdMediationSdk::Get().CountCalls("ShowInterstitial"), 0);
    EXPECT_TRUE(IsActive(menu.LoadingPannel));
    RunFor(0.6);
    EXPECT_FALSE(IsActive(menu.LoadingPannel)) << "the loading panel still closes on time";
}

// One menu link: the operation that opens it and the address the application must have been asked
// for.
struct LinkCase {
    const char* name;
    void (MainMenuHandler::*open)();
    const char* address;
};

const LinkCase kLinkCases[] = {
    {"privacy policy", &MainMenuHandler::PrivacyPolicy, "https://lumeqgames.example.com/privacy-policy"},
    {"more games", &MainMenuHandler::MoreGaems, "https://play.google.com/store/apps/developer?id=Lumeq+Games"},
    {"rate us", &MainMenuHandler::Rateus, "https://play.google.com/store/apps/details?id=com.lumeq.superhero"},
};

TEST_F(MainMenuHandlerTest, LinksOpenTheAddressesOfTheSettingsAndSkipTheNextAppOpenAd) {
    MainMenuHandler& menu = OpenMenu();
    for (const LinkCase& c : kLinkCases) {
        SCOPED_TRACE(c.name);
        // The flag is static and the previous case left it true, so it is cleared here to prove
        // that each link sets it.
        AdsManagerWrapper::ForeGroundedAD = false;

        (menu.*c.open)();

        EXPECT_EQ(Application::GetLastOpenedURL(), c.address);
        EXPECT_TRUE(AdsManagerWrapper::ForeGroundedAD);
    }
}

}  // namespace
