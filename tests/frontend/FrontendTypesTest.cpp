/*
 * Checks that the frontend components describe themselves correctly to the reflection system,
 * which scene data and name-based calls depend on. A table of cases builds one component per type,
 * and a single test sends each through a field round trip. Two further tests cover the main menu
 * alone: a misspelled member in a character list must be refused without changing the menu, and
 * its operations must be found by name. The names are compared as plain strings, so a renamed
 * field or operation needs the same change here, odd spellings included.
 */
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "frontend/Fps.h"
#include "frontend/GifPlayer.h"
#include "frontend/LoadingBarController.h"
#include "frontend/MainMenuHandler.h"
#include "frontend/ScaleTween.h"
#include "frontend/VideoPlayer.h"
#include "frontend/WebVideoPlayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/IdReferenceResolver.h"
#include "tests/support/JsonValue.h"
#include "tests/support/ReflectionRoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Fields = std::vector<std::string>;

class FrontendTypesTest : public testing_support::EngineFixture {};

// One row of the round-trip test. The name does three jobs: it labels failures, names the object
// and must equal the component's type name.
struct TableCase {
    const char* name;
    // Adds the component with values off their defaults, so the round trip carries real data.
    std::function<Component&(GameObject&)> make;
    // Field names handed to the round-trip check, spelled as the type table spells them.
    Fields fields;
};

// Builds one character entry whose references point at a real child object of the owner, so the
// round trip has live targets to resolve. The model is parented to the owner, and the renderer and
// the button sit on that same model.
MainMenuHandler::CharactersHandler MakeCharacter(GameObject& owner) {
    GameObject& model = GameObject::CreateInactive("Model");
    model.GetTransform().SetParent(&owner.GetTransform(), false);
    MainMenuHandler::CharactersHandler character;
    character.Character = Ref<GameObject>(&model);
    character.CharacterMehsRendere = Ref<SkinnedMeshRenderer>(&model.AddComponent<SkinnedMeshRenderer>());
    character.Skins = {Assets::Find<Material>("RoundTripSkin0"), Assets::Find<Material>("RoundTripSkin1")};
    // The hair list refers to the model itself, so two members of the entry hold a reference to
    // one object and both must come back to it.
    character.Hairs = {Ref<GameObject>(&model)};
    character.CharacterSkinVideoButton = {Ref<Button>(&model.AddComponent<Button>())};
    character.CharacterSkinPrice = {0, 1};
    // The price lists differ in length (two skins, three heads), so a mix-up between the two would
    // show.
    character.CharacterHeadPrice = {0, 1, 1};
    return character;
}

// Returns recipes rather than components: the lambdas run only when the test calls make, at which
// point the engine of the fixture exists. Fields a lambda leaves alone keep the component's own
// start value, as count does for Fps.
std::vector<TableCase> MakeCases() {
    return {
        {"MainMenuHandler",
         [](GameObject& o) -> Component& {
             MainMenuHandler& menu = o.AddComponent<MainMenuHandler>();
             menu._CharactersEnum = CharactersEnum::Brute;
             // The menu refers to the very object it sits on, which covers a reference back to the
             // owner.
             menu.LoadingPannel = Ref<GameObject>(&o);
             // Two calls make two separate children that are both named "Model", so an object's
             // name is not enough to tell the references apart.
             menu._CharactersHandler = {MakeCharacter(o), MakeCharacter(o)};
             menu.HelmetCounter = 2;
             return menu;
         },
         {"_CharactersEnum", "MainMenuPannel", "MainMenuCamera", "ExitGamePannel", "CharacterSelectionPannel",
          "CharacterSelectionCamera", "LoadingPannel", "_CharactersHandler", "CharacterCounter", "SkinCounter",
          "HairCounter", "HelmetCounter", "SubCharcterCounter", "SelectButtonCounter"}},
        {"LoadingBarController",
         [](GameObject& o) -> Component& {
             LoadingBarController& bar = o.AddComponent<LoadingBarController>();
             bar.loadingDuration = 10.0f;
             bar.messages = {"Lift cars.", "Swing on ropes."};
             bar.imageSprites = {Sprite::Create("RoundTripTip")};
             return bar;
         },
         {"loadingBar", "loadingMessage", "loadingImage", "loadingDuration", "imageSprites", "messages",
          "currentProgress", "currentImageIndex", "elapsedTime"}},
        {"Fps",
         [](GameObject& o) -> Component& {
             Fps& fps = o.AddComponent<Fps>();
             fps.guiStyle.fontSize = 20;
             fps.label = "FPS :30";
             return fps;
         },
         {"label", "count", "guiStyle"}},
        {"ScaleTween",
         [](GameObject& o) -> Component& {
             ScaleTween& tween = o.AddComponent<ScaleTween>();
             tween.targetScale = {1.1f, 1.2f, 1.0f};
             tween.duration = 0.8f;
             return tween;
         },
         {"targetScale", "duration", "initialScale"}},
        {"GifPlayer",
         [](GameObject& o) -> Component& {
             GifPlayer& gif = o.AddComponent<GifPlayer>();
             gif.frames = {Sprite::Create("RoundTripFrame0"), Sprite::Create("RoundTripFrame1")};
             gif.spriteRenderer = Ref<Image>(&o.AddComponent<Image>());
             gif.frameTime = 0.2f;
             return gif;
         },
         {"frames", "frameTime", "spriteRenderer", "currentFrameIndex", "timer"}},
        {"VideoPlayer",
         [](GameObject& o) -> Component& {
             VideoPlayer& player = o.AddComponent<VideoPlayer>();
             // The address is set through the setter, while the field list below names the stored
             // member as url.
             player.SetUrl("https://videos.example.com/intro.mp4");
             player.isLooping = true;
             return player;
         },
         {"isLooping", "url"}},
        {"WebVideoPlayer",
         [](GameObject& o) -> Component& {
             WebVideoPlayer& web = o.AddComponent<WebVideoPlayer>();
             web.webVideoId = "dQw4w9WgXcQ";
             // The referenced player is added to the same object, so the reference leads from one
             // component to its neighbour.
             web.videoPlayer = Ref<VideoPlayer>(&o.AddComponent<VideoPlayer>());
             return web;
         },
         {"webVideoId", "videoUrl", "videoPlayer"}},
    };
}

TEST_F(FrontendTypesTest, EveryTableListsItsFieldsAndCarriesThemThroughSceneData) {
    for (const TableCase& c : MakeCases()) {
        // With one loop over the types, a failure would not say which type it belongs to without
        // this trace.
        SCOPED_TRACE(c.name);
        GameObject& object = GameObject::CreateInactive(c.name);
        Component& component = c.make(object);
        // Stops the test on a missing type table, because the next line reads through the pointer.
        ASSERT_NE(component.GetTypeInfo(), nullptr);
        EXPECT_EQ(component.GetTypeInfo()->name, c.name);

        testing_support::ExpectFieldsRoundTrip(component, c.fields);
    }
}

// Feeds a two-element list to the field reader. The first element is valid and the second has one
// unknown key, so the test shows both that the error names the key and that the good first element
// is not kept.
TEST_F(FrontendTypesTest, ACharacterWithAMisspelledMemberIsRefusedByName) {
    GameObject& object = GameObject::CreateInactive("Menu");
    MainMenuHandler& menu = object.AddComponent<MainMenuHandler>();
    const FieldInfo* field = menu.GetTypeInfo()->FindField("_CharactersHandler");
    ASSERT_NE(field, nullptr);
    testing_support::IdReferenceResolver resolver;
    // The resolver is passed by pointer, so it is declared first and outlives the context. The
    // error text starts empty and is filled by the reader.
    FieldContext context{&resolver, {}};

    // "CharacterMeshRenderer" looks right but is not the member's name, which is
    // CharacterMehsRendere. Correcting the spelling in scene data alone would therefore make the
    // list unreadable.
    bool read = field->read(menu, testing_support::ParseJsonValue(R"([{"CharacterSkinPrice": [0, 1]},
                                                                      {"CharacterMeshRenderer": null}])"),
                            context);

    EXPECT_FALSE(read);
    EXPECT_NE(context.error.find("unknown field 'CharacterMeshRenderer' in an object of character members"),
              std::string::npos)
        << context.error;
    EXPECT_TRUE(menu._CharactersHandler.empty()) << "a refused list is not half applied";
}

// Looks for each expected name among the registered operations. The check runs one way: an
// additional operation passes, while a renamed or dropped one fails with its name in the message.
TEST_F(FrontendTypesTest, EveryOperationOfTheMenuIsFoundByItsName) {
    const std::vector<std::string> names = testing_support::GetOperationNames("MainMenuHandler");
    for (const char* expected : {"UnlockSkinVideoButton",
                                 "PlayButton",
                                 "ShowAdd",
                                 "Interstialdelay",
                                 "LoadingPannelDIsable",
                                 "EnableCharacter",
                                 "EnableCharacterPannel",
                                 "EnableExitPannel",
                                 "EnableMainMenuPannel",
                                 "SelectCharacterButton",
                                 "SelectCharacterBack",
                                 "SelectSkinsBack",
                                 "AbilititesBackButton",
                                 "SelectCharacter",
                                 "SelectSkinPannel",
                                 "SelectHairPannel",
                                 "SelectHelmetPannel",
                                 "SelectSkin",
                                 "SelectSkinRewarded",
                                 "SelectHair",
                                 "SlectHairRewarded",
                                 "SelectHelmet",
                                 "SelectHelmetRewarde",
                                 "SelectFinalCharacter",
                                 "ShowRewardGameLoad",
                                 "LoadGamePlay",
                                 "WaitingSceneLoad",
                                 "LoadScene",
                                 "DisableAllPannel",
                                 "PrivacyPolicy",
                                 "MoreGaems",
                                 "Rateus",
                                 "QuitGame",
                                 "MegaOffer"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
}

}  // namespace
