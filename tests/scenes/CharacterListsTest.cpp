#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "frontend/MainMenuHandler.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct CharacterLists {
    std::vector<std::string> skins;  // material names, by skin number
    std::size_t hairs = 0;
    std::size_t dummyHairs = 0;
};

[[nodiscard]] std::vector<std::string> MaterialNames(const std::vector<Ref<Material>>& materials) {
    std::vector<std::string> names;
    for (const Ref<Material>& material : materials) {
        names.push_back(material.IsValid() ? material->GetName() : std::string("(none)"));
    }
    return names;
}

template <typename T>
[[nodiscard]] T* FindFirst() {
    for (const auto& object : World::Current().GetObjects()) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

using CharacterListsTest = testing_support::EngineFixture;

// The menu stores a skin and a hair number per character that the gameplay hub reads back: the two shipped
// scenes must offer the same skins (the same materials, in the same order) and as many hair styles.
TEST_F(CharacterListsTest, TheMenuAndTheGameplaySceneOfferTheSameSkinsAndHairsPerCharacter) {
    SceneManager::LoadScene("MainMenu");
    Tick();
    const MainMenuHandler* menu = FindFirst<MainMenuHandler>();
    ASSERT_NE(menu, nullptr);
    std::vector<CharacterLists> offered;
    for (const MainMenuHandler::CharactersHandler& character : menu->_CharactersHandler) {
        offered.push_back({MaterialNames(character.Skins), character.Hairs.size(), character.Hairs.size()});
    }

    SceneManager::LoadScene("GamePlay");
    Tick();
    const PlayerSkinsHandler* hub = FindFirst<PlayerSkinsHandler>();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(hub->_PlayerHandler.size(), offered.size());
    for (std::size_t c = 0; c < offered.size(); ++c) {
        SCOPED_TRACE("character " + std::to_string(c));
        const PlayerSkinsHandler::PlayerHandler& played = hub->_PlayerHandler[c];
        EXPECT_EQ(MaterialNames(played.Skins), offered[c].skins);
        EXPECT_EQ(played.Hair.size(), offered[c].hairs);
        EXPECT_EQ(played.DummyHair.size(), offered[c].dummyHairs);
    }
}

}  // namespace
