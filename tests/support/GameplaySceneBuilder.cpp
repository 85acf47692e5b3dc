/*
 * Assembles a gameplay scene in code and wires it into one PlayerSkinsHandler, the hub. Build
 * opens a loading bracket, makes camera, services, ground and heroes, then creates the hub and
 * fills its fields from them; Finish closes the bracket. The order matters: the heroes need the
 * camera, and the hub's handlers need finished heroes. The returned Scene holds references to the
 * same objects the hub points at, so a test can check through it what the hub did. Each Build
 * needs one Finish, which Load supplies itself.
 */
#include "tests/support/GameplaySceneBuilder.h"

#include "addon/core/qvShooterMeleeInput.h"
#include "addon/core/qvThirdPersonCamera.h"
#include "addon/core/qvThirdPersonController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/BoatModeController.h"
#include "gameplay/BottleShootingGameManager.h"
#include "gameplay/CheckDistance.h"
#include "gameplay/DistanceTracker.h"
#include "gameplay/DuckShootingGameManager.h"
#include "gameplay/FishModeController.h"
#include "gameplay/HelicopterModeController.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/SuperHero_CharacterController.h"
#include "hero/TouchJoystick.h"
#include "packages/minimap/bl_MiniMap.h"
#include "packages/thirdperson/vGenericAnimation.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/traffic/TrafficFollower.h"
#include "services/AdsManagerWrapper.h"
#include "services/Lumeq_AnalyticsHandler.h"
#include "tests/support/UiBuilder.h"
#include "world/PedestrianManager.h"
#include "world/UIManager.h"
#include "world/VehicleSpawner.h"

#include <array>
#include <string>

using namespace engine;

namespace testing_support {

namespace {

// Parents without keeping the world position, so the child sits at the parent's origin until it is
// moved. Pass false for active to get a child that is hidden from the start.
GameObject& MakeChild(const std::string& name, GameObject& parent, bool active = true) {
    GameObject& child = active ? GameObject::Create(name) : GameObject::CreateInactive(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

// Gives the component an object of its own at the top level of the scene and returns a reference
// ready to store in a hub or scene field.
template <typename T>
Ref<T> MakeService(const std::string& name) {
    return Ref<T>(GameObject::Create(name).AddComponent<T>());
}

// Makes one complete hero and records the parts a test or MakeHandler needs later. The index only
// goes into names: hero 1 is "Hero1" and its third skin "Hero1_Skin2".
GameplaySceneBuilder::Hero MakeHero(int index, const GameplaySceneBuilder::Options& options) {
    const std::string name = "Hero" + std::to_string(index);
    GameplaySceneBuilder::Hero hero;
    // The root starts inactive, and nothing in this builder activates it. No position is set
    // either, so the heroes share the origin.
    GameObject& root = GameObject::CreateInactive(name);
    root.SetTag("Player");
    hero.root = Ref<GameObject>(root);
    hero.controller = Ref<SuperHero_CharacterController>(root.AddComponent<SuperHero_CharacterController>());
    root.AddComponent<Animator>();
    root.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
    CapsuleCollider& capsule = root.AddComponent<CapsuleCollider>();
    // A centre at height 1 with a total height of 2 makes the capsule span y = 0 to 2, so the
    // root's origin is at the feet and rests on the ground's top.
    capsule.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    capsule.SetHeight(2.0f);
    capsule.SetRadius(0.3f);
    root.AddComponent<qvThirdPersonController>();
    root.AddComponent<qvShooterMeleeInput>();
    root.AddComponent<vGenericAnimation>();
    if (options.itemManager) {
        root.AddComponent<vItemManager>();
    }

    // Bones are found by name below the animator.
    GameObject& armature = MakeChild("Armature", root);
    // Hips is the parent of the head, hand and foot, so these names sit two levels below the
    // armature's parent. Renaming one breaks the lookup by name.
    GameObject& hips = MakeChild("Hips", armature);
    MakeChild("Head", hips);
    // Switching off a bone option leaves the object out altogether, which lets a test run the code
    // that looks for it on a rig without that bone.
    if (options.rightHandBone) {
        MakeChild("RightHand", hips);
    }
    if (options.rightFootBone) {
        MakeChild("RightFoot", hips);
    }
    // These two points are handed to the controller directly, so unlike the bones they do not
    // depend on their names.
    hero.controller->handTransform = Ref<Transform>(MakeChild("HandPoint", hips).GetTransform());
    hero.controller->eyePosition = Ref<Transform>(MakeChild("EyePoint", hips).GetTransform());

    GameObject& body = MakeChild("Body", root);
    body.AddComponent<SkinnedMeshRenderer>();
    hero.body = Ref<GameObject>(body);
    GameObject& dummyBody = MakeChild("DummyBody", root);
    dummyBody.AddComponent<SkinnedMeshRenderer>();
    hero.dummyBody = Ref<GameObject>(dummyBody);
    // A count of 0 leaves the list empty; the same holds for the hair below.
    for (int skin = 0; skin < options.skinsPerCharacter; ++skin) {
        hero.skins.emplace_back(Material::Create(name + "_Skin" + std::to_string(skin)));
    }
    for (int hair = 0; hair < options.hairPerCharacter; ++hair) {
        // Hair and dummy hair are added in the same pass, so one index means the same style in
        // both lists. Each style starts hidden, below the renderer object it belongs to.
        hero.hair.emplace_back(MakeChild("Hair" + std::to_string(hair), body, false));
        hero.dummyHair.emplace_back(MakeChild("DummyHair" + std::to_string(hair), dummyBody, false));
    }
    return hero;
}

// Translates a built hero into the hub's own record. Both renderers are fetched from body and
// dummyBody, so the hero must have come through MakeHero, which adds them. The lists are copied,
// but their references still lead to the same materials and objects as those in the Scene.
PlayerSkinsHandler::PlayerHandler MakeHandler(const GameplaySceneBuilder::Hero& hero) {
    PlayerSkinsHandler::PlayerHandler handler;
    handler.Players = hero.root;
    handler.SkinnedMeshRenderer = Ref<SkinnedMeshRenderer>(hero.body->GetComponent<SkinnedMeshRenderer>());
    handler.DummySkinnedMeshRenderer = Ref<SkinnedMeshRenderer>(hero.dummyBody->GetComponent<SkinnedMeshRenderer>());
    handler.Skins = hero.skins;
    handler.Hair = hero.hair;
    handler.DummyHair = hero.dummyHair;
    return handler;
}

// The hub keeps two fields for each of these buttons: the object goes out through objectField and
// the Button component is the return value, so one call fills both.
Ref<Button> MakeButton(const std::string& name, GameObject& canvas, Ref<GameObject>& objectField) {
    GameObject& object = MakeElement(name, canvas);
    object.AddComponent<Image>();
    objectField = Ref<GameObject>(object);
    return Ref<Button>(object.AddComponent<Button>());
}

void MakeButtons(PlayerSkinsHandler& hub, GameObject& canvas) {
    hub.PickStone_Button = MakeButton("PickStoneButton", canvas, hub.PickStoneButton);
    hub.LazerEye_Button = MakeButton("LazerEyeButton", canvas, hub.LazerEyeButton);
    hub.ThunderClap_Button = MakeButton("ThunderClapButton", canvas, hub.ThunderClapButton);
    hub.AtomicRush_Button = MakeButton("AtomicRushButton", canvas, hub.AtomicRushButton);
    hub.AreaDamage_Button = MakeButton("AreaDamage", canvas, hub.AreaDamage);
    hub.PlayerAbilitites_Button = MakeButton("PlayerAbilititesButton", canvas, hub.PlayerAbilititesButton);
    hub.PlayerGuns_Button = MakeButton("PlayerGunsButton", canvas, hub.PlayerGunsButton);
    hub.MotorCycleSpwan_Button = MakeButton("MotorCycleSpwanButton", canvas, hub.MotorCycleSpwanButton);
    hub.PickVehicle_Button = MakeButton("PickVehicleButton", canvas, hub.PickVehicleButton);
    hub.PunchFollow_Button = MakeButton("PunchFollowButton", canvas, hub.PunchFollowButton);
    // Copies the object references that the calls above filled in, so it has to come after them;
    // earlier, the list would hold empty references.
    hub._AbilitiesButon.AbilititesButtons = {hub.PickStoneButton, hub.LazerEyeButton, hub.ThunderClapButton,
                                             hub.AtomicRushButton, hub.AreaDamage};
    // The buttons a run, a lift or a stone brings up, hidden until then; flying and jumping are on.
    for (auto [name, field] : std::array<std::pair<const char*, Ref<GameObject> PlayerSkinsHandler::*>, 6>{{
             {"CancelPunchButton", &PlayerSkinsHandler::CancelPunchButton},
             {"CancelVehicleButton", &PlayerSkinsHandler::CancelVehicleButton},
             {"ThrowVehicleButton", &PlayerSkinsHandler::ThrowVehicleButton},
             {"DropVehicleButton", &PlayerSkinsHandler::DropVehicleButton},
             {"ThrowStoneButton", &PlayerSkinsHandler::ThrowStoneButton},
             {"DragStoneButton", &PlayerSkinsHandler::DragStoneButton},
         }}) {
        // Each row pairs an object name with a pointer to the hub field it fills, so a further
        // hidden button needs only a new row and a matching array size.
        hub.*field = Ref<GameObject>(MakeElement(name, canvas));
        (hub.*field)->SetActive(false);
    }
    hub.FlyButton = Ref<GameObject>(MakeElement("FlyButton", canvas));
    hub.JumpButton = Ref<GameObject>(MakeElement("JumpButton", canvas));
}

// Creates the six charge labels, stores each in its hub field and returns them in table order.
// That order must stay the same as the counters in SetCharges: index 3 is the stone throw in both,
// so chargeTexts[3] shows the counter set from charges[3].
std::vector<Ref<Text>> MakeChargeTexts(PlayerSkinsHandler& hub, GameObject& canvas) {
    const std::array<std::pair<const char*, Ref<Text> PlayerSkinsHandler::*>, 6> texts{{
        {"ThunderClapText", &PlayerSkinsHandler::ThunderClapText},
        {"AtomicRushText", &PlayerSkinsHandler::AtomicRushText},
        {"AreaRageText", &PlayerSkinsHandler::AreaRageText},
        {"ThrowStoneText", &PlayerSkinsHandler::ThrowStoneText},
        {"ThrowVehicleText", &PlayerSkinsHandler::ThrowVehicleText},
        {"PunchFollowText", &PlayerSkinsHandler::PunchFollowText},
    }};
    std::vector<Ref<Text>> made;
    for (const auto& [name, field] : texts) {
        Ref<Text> text(MakeElement(name, canvas).AddComponent<Text>());
        hub.*field = text;
        made.push_back(text);
    }
    return made;
}

// Copies values by position and stops at the shorter list. With {3, 4} only the thunder clap and
// atomic rush counters are set and the other four keep the hub's own defaults; values past the
// sixth are ignored.
void SetCharges(PlayerSkinsHandler& hub, const std::vector<int>& charges) {
    const std::array<int PlayerSkinsHandler::*, 6> counters{
        &PlayerSkinsHandler::ThunderClapCounter,  &PlayerSkinsHandler::AtomicRushCounter,
        &PlayerSkinsHandler::AreaRageCounter,     &PlayerSkinsHandler::ThrowStoneCounter,
        &PlayerSkinsHandler::ThrowVehicleCounter, &PlayerSkinsHandler::PunchFollowCounter};
    for (std::size_t i = 0; i < counters.size() && i < charges.size(); ++i) {
        hub.*counters[i] = charges[i];
    }
}

// The hub's PlayerCanvas is the canvas itself, while the four panels are made as elements on it.
// They start hidden, so a test that finds one active knows it was switched on after the build.
void MakePanels(PlayerSkinsHandler& hub, GameObject& canvas) {
    hub.PlayerCanvas = Ref<GameObject>(canvas);
    hub.LoadingPannel = Ref<GameObject>(MakeElement("LoadingPannel", canvas));
    hub.LoadingPannel->SetActive(false);
    hub.GorillaCanvas = Ref<GameObject>(MakeElement("GorillaCanvas", canvas));
    hub.GorillaCanvas->SetActive(false);
    hub.VehicleRewardPannel = Ref<GameObject>(MakeElement("VehicleRewardPannel", canvas));
    hub.VehicleRewardPannel->SetActive(false);
    hub.MobileCanvas = Ref<GameObject>(MakeElement("MobileCanvas", canvas));
    hub.MobileCanvas->SetActive(false);
}

// Gives the hub a real component behind each of these references. Traffic differs from the rest:
// the hub field holds the object, not the follower component on it.
void MakeFollowersAndModes(PlayerSkinsHandler& hub) {
    GameObject& traffic = GameObject::Create("TrafficSystem");
    traffic.AddComponent<TrafficFollower>();
    hub.TrafficComponenet = Ref<GameObject>(traffic);
    hub._bl_MiniMap = MakeService<bl_MiniMap>("MiniMap");
    hub._bl_MiniMapCanvas = Ref<Canvas>(MakeCanvas("MiniMapCanvas", 5));
    hub._PedestrianManager = MakeService<PedestrianManager>("PedestrianManager");
    hub._CheckDistance = MakeService<CheckDistance>("CheckDistance");
    hub._VehicleSpawner = MakeService<VehicleSpawner>("VehicleSpawner");
    hub._FishModeController = MakeService<FishModeController>("FishMode");
    hub._BoatModeController = MakeService<BoatModeController>("BoatMode");
    hub._HelicopterModeController = MakeService<HelicopterModeController>("HelicopterMode");
    hub._DistanceTracker = MakeService<DistanceTracker>("DistanceTracker");
    hub._BottleShootingGameManager = MakeService<BottleShootingGameManager>("BottleShooting");
    hub._DuckShootingGameManager = MakeService<DuckShootingGameManager>("DuckShooting");
}

}  // namespace

// Leaves the loading bracket open on return, so the caller must call Finish before ticking the
// engine. Values changed on the hub in between are in place when the creation steps run.
GameplaySceneBuilder::Scene GameplaySceneBuilder::Build(const Options& options) {
    World::Current().BeginLoading();
    Scene scene;
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    // One camera component is shared: the same reference goes to each hero's controller, to the
    // hub and into the returned Scene.
    const Ref<vThirdPersonCamera> heroCamera(camera.AddComponent<qvThirdPersonCamera>());
    if (options.adWrapper) {
        GameObject::Create("AdsManager").AddComponent<AdsManagerWrapper>();
    }
    if (options.analytics) {
        GameObject::Create("Analytics").AddComponent<Lumeq_AnalyticsHandler>();
    }
    scene.uiManager = MakeService<UIManager>("UIManager");
    // The street the heroes stand on: its top is at y = 0.
    GameObject& ground = GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at -0.5 + 0.5 = 0. It reaches 100 to
    // each side of the origin.
    ground.GetTransform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    ground.AddComponent<BoxCollider>().SetSize(Vector3(200.0f, 1.0f, 200.0f));

    // With characters at 0 no hero is made, and the hub's handler list below stays empty as well.
    for (int i = 0; i < options.characters; ++i) {
        scene.heroes.push_back(MakeHero(i, options));
        scene.heroes.back().controller->_vThirdPersonCamera = heroCamera;
    }

    GameObject& hubObject = GameObject::Create("GamePlay");
    PlayerSkinsHandler& hub = hubObject.AddComponent<PlayerSkinsHandler>();
    scene.hub = Ref<PlayerSkinsHandler>(hub);
    // Handlers are added in hero order, so scene.heroes[i] and the hub's _PlayerHandler[i]
    // describe the same character.
    for (const Hero& hero : scene.heroes) {
        hub._PlayerHandler.push_back(MakeHandler(hero));
    }
    GameObject& canvas = MakeCanvas("PlayerCanvas").GetGameObject();
    MakeElement("Joystick", canvas).AddComponent<TouchJoystick>();
    MakeButtons(hub, canvas);
    scene.chargeTexts = MakeChargeTexts(hub, canvas);
    MakePanels(hub, canvas);
    MakeFollowersAndModes(hub);
    // Charges, prices and the timer are written while the bracket is still open, so the hub's
    // creation steps see these values and not the class defaults.
    SetCharges(hub, options.charges);
    hub._AbilitiesButon.AbilititesPrice = options.abilityPrices;
    hub.GunPrice = options.gunPrices;
    hub.InterstitalTimer = 60.0f;
    hub._vThirdPersonCamera = heroCamera;
    scene.camera = heroCamera;
    return scene;
}

// Acts on the current world and takes no Scene, so it closes the bracket of the Build that came
// before it.
void GameplaySceneBuilder::Finish() {
    World::Current().EndLoading();
}

// Leaves no gap between building and the creation steps; a test that must change the hub or the
// store first calls Build and Finish itself.
GameplaySceneBuilder::Scene GameplaySceneBuilder::Load(const Options& options) {
    Scene scene = Build(options);
    Finish();
    return scene;
}

}  // namespace testing_support
