#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Text;
}  // namespace engine

class PlayerSkinsHandler;
class SuperHero_CharacterController;
class UIManager;
class vThirdPersonCamera;

namespace testing_support {

// The scene of a gameplay start in code: the hub with its UI manager, the followers and modes it points at, the
// third-person camera, a ground box, two selectable heroes (each a full rig: hero controller beside the package
// controller, motor, input and generic animation, rigid body and capsule, animator with Head, Right Hand and Right
// Foot bones under an armature, body and dummy renderers, three skins, three hair styles and their dummy copies,
// an item manager),
// the ability buttons with their charge texts, and the panels the start-up touches.
//
// Build() makes everything inside a loading bracket, so nothing has run yet: change the hub's scene values or the
// store, then Finish() runs the creation steps in execution order, as a scene load does. Start steps run at the
// first Tick.
class GameplaySceneBuilder final {
public:
    struct Options {
        int characters = 2;
        int skinsPerCharacter = 3;
        int hairPerCharacter = 3;
        bool rightFootBone = true;
        bool rightHandBone = true;
        bool itemManager = true;  // each hero carries a vItemManager
        bool analytics = false;   // a Lumeq_AnalyticsHandler in the scene
        bool adWrapper = false;   // an AdsManagerWrapper in the scene
        // First-run values of the six charges, in the order thunder clap, atomic rush, area rage, stone throw,
        // vehicle throw, punch follow.
        std::vector<int> charges{3, 4, 5, 6, 7, 8};
        std::vector<int> abilityPrices{0, 500, 1000};
        std::vector<int> gunPrices{0, 200};
    };

    struct Hero {
        engine::Ref<engine::GameObject> root;
        engine::Ref<SuperHero_CharacterController> controller;
        engine::Ref<engine::GameObject> body;       // carries the skinned mesh renderer
        engine::Ref<engine::GameObject> dummyBody;  // the dummy copy's renderer
        std::vector<engine::Ref<engine::Material>> skins;
        std::vector<engine::Ref<engine::GameObject>> hair;
        std::vector<engine::Ref<engine::GameObject>> dummyHair;
    };

    struct Scene {
        engine::Ref<PlayerSkinsHandler> hub;
        engine::Ref<UIManager> uiManager;
        engine::Ref<vThirdPersonCamera> camera;  // the third-person camera on the main camera
        std::vector<Hero> heroes;
        std::vector<engine::Ref<engine::Text>> chargeTexts;  // in the order of Options::charges
    };

    // Opens a loading bracket and makes the scene's objects; their creation steps wait for Finish.
    [[nodiscard]] static Scene Build(const Options& options);
    [[nodiscard]] static Scene Build() { return Build(Options{}); }
    // Closes the bracket: the creation steps run now.
    static void Finish();
    // Build then Finish.
    [[nodiscard]] static Scene Load(const Options& options);
    [[nodiscard]] static Scene Load() { return Load(Options{}); }
};

}  // namespace testing_support
