// The selected character, skin and hair: read from the store, checked against the scene, and applied.
#include "gameplay/PlayerSkinsHandler.h"

#include "addon/core/qvThirdPersonMotor.h"
#include "addon/vehicles/qvMotorcycleRiderShooter.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "gameplay/CheckDistance.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/minimap/bl_MiniMap.h"
#include "packages/thirdperson/vCheckItemIsEquipped.h"
#include "packages/thirdperson/vGenericAnimation.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "packages/thirdperson/vThirdPersonController.h"
#include "packages/thirdperson/vThirdPersonInput.h"
#include "packages/traffic/TrafficFollower.h"
#include "world/PedestrianManager.h"
#include "world/UIManager.h"
#include "world/VehicleSpawner.h"

#include <string>

using namespace engine;

// The character has to be read and checked first, because its number becomes part of the keys for
// skin and hair. The counters set here are what SelectedPLayer, SelectedSkin and SelectedHair
// later index with.
void PlayerSkinsHandler::ReadStoredSelection() {
    CharacterCounter = PlayerPrefs::GetInt("CharacterCounter");
    // The plain keys are read and then replaced by the selected character's own keys, as the menu writes those.
    SkinCounter = PlayerPrefs::GetInt("SkinCounter");
    HairCounter = PlayerPrefs::GetInt("HairCounter");
    // With 3 characters, a stored 7 becomes 0, and the keys built below then start with 0 and not
    // with 7.
    CharacterCounter = CheckedStoredIndex("CharacterCounter", CharacterCounter, _PlayerHandler.size());

    // The per-character keys are those of the character actually shown, so a stale character number that fell
    // back to 0 does not bring another character's skin along.
    const std::string character = std::to_string(CharacterCounter);
    // For character 2 the keys are "2SkinCounter" and "2HairCounter".
    SkinCounter = PlayerPrefs::GetInt(character + "SkinCounter");
    HairCounter = PlayerPrefs::GetInt(character + "HairCounter");
    // With an empty character list there is no handler and the two counters stay as read. They are
    // not used as indexes then, since SelectedSkin and SelectedHair look up the same handler and
    // return.
    if (const PlayerHandler* handler = GetSelectedHandler()) {
        SkinCounter = CheckedStoredIndex(character + "SkinCounter", SkinCounter, handler->Skins.size());
        HairCounter = CheckedStoredIndex(character + "HairCounter", HairCounter, handler->Hair.size());
    }
    // Attack and ability are stored once for all characters, so their keys carry no number.
    AttackCounter = PlayerPrefs::GetInt("AttackCount");
    AbilityCounter = PlayerPrefs::GetInt("AbilityCount");
}

// A scene without entries has nothing to index, so 0 is kept quietly; applying it then does nothing.
int PlayerSkinsHandler::CheckedStoredIndex(std::string_view what, int stored, std::size_t count) const {
    // With a count of 3, the values 0 to 2 are kept, while 3 and -1 give the warning and 0. The
    // sign is tested before the cast because -1 would turn into a huge unsigned number. The store
    // itself is not corrected, so the warning returns on the next read until a valid value is
    // saved.
    if (count == 0 || (stored >= 0 && static_cast<std::size_t>(stored) < count)) {
        return count == 0 ? 0 : stored;
    }
    // The count is at least 1 here, so count - 1 cannot wrap around.
    Debug::LogWarning("PlayerSkinsHandler.Awake: stored {} {} is outside 0..{} on '{}'; using 0", what, stored,
                      count - 1, GetGameObject().GetName());
    return 0;
}

// Returns null when the index does not fit the list. The pointer leads into _PlayerHandler itself,
// so fetch it anew after the list changes and do not keep it.
PlayerSkinsHandler::PlayerHandler* PlayerSkinsHandler::GetSelectedHandler() {
    if (CharacterCounter < 0 || static_cast<std::size_t>(CharacterCounter) >= _PlayerHandler.size()) {
        return nullptr;
    }
    return &_PlayerHandler[static_cast<std::size_t>(CharacterCounter)];
}

// Settles which body the player controls, binds its components, applies skin and hair, and then
// turns the camera and the followers to it. It has to run again whenever that body changes, since
// the others hold their own references to it.
void PlayerSkinsHandler::SelectedPLayer() {
    PlayerHandler* handler = GetSelectedHandler();
    if (handler == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.SelectedPLayer: '{}' has no character {}", GetGameObject().GetName(),
                          CharacterCounter);
        return;
    }
    GameObject* character = handler->Players.Resolve();
    if (character == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.SelectedPLayer: character {} has no hero object", CharacterCounter);
        return;
    }

    character->SetActive(true);
    // With the gorilla in use the body is the gorilla, though the hero object has just been
    // activated as well. Skin and hair still go to the hero, because they are applied through the
    // handler.
    SelectedPlayer = GorillaSpawnBool ? InstantiatedGorilla : handler->Players;
    GameObject* selected = SelectedPlayer.Resolve();
    // The hero was already found above, so only the gorilla can be missing here. The components
    // bound earlier then stay as they were.
    if (selected == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.SelectedPLayer: the gorilla body is unset or destroyed");
        return;
    }
    BindBodyComponents(*selected);
    SelectedSkin();
    SelectedHair();
    _UIManager = UIManager::instance;
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        camera->SetMainTarget(Ref<Transform>(selected->GetTransform()));
    }
    PointFollowersAt(&selected->GetTransform());
}

// The hero components the hub drives are those of the body the player controls: the hero, or the gorilla.
void PlayerSkinsHandler::BindBodyComponents(GameObject& body) {
    // All of these fields are assigned anew on each call, so no component of the former body stays
    // bound. A new field of this kind belongs here too, or it would go on driving the old body.
    _SuperHeroController = Ref<SuperHero_CharacterController>(body.GetComponent<SuperHero_CharacterController>());
    _qvThirdPersonMotor = Ref<qvThirdPersonMotor>(body.GetComponent<qvThirdPersonMotor>());
    _vThirdPersonController = Ref<vThirdPersonController>(body.GetComponent<vThirdPersonController>());
    _vThirdPersonAnimator = Ref<vThirdPersonAnimator>(body.GetComponent<vThirdPersonAnimator>());
    cc = Ref<vThirdPersonInput>(body.GetComponent<vThirdPersonInput>());
    _vGenericAnimation = Ref<vGenericAnimation>(body.GetComponent<vGenericAnimation>());
    _qvMotorcycleRiderShooter = Ref<qvMotorcycleRiderShooter>(body.GetComponent<qvMotorcycleRiderShooter>());
    _rigidbody = Ref<Rigidbody>(body.GetComponent<Rigidbody>());
    _qvVehicleRider = Ref<qvVehicleRider>(body.GetComponent<qvVehicleRider>());
    itemManager = Ref<vItemManager>(body.GetComponent<vItemManager>());
    // Has to follow the itemManager assignment above, or the check would be given the former
    // body's items.
    if (vCheckItemIsEquipped* equippedCheck = _vCheckItemIsEquipped.Resolve()) {
        equippedCheck->itemManager = itemManager;
    }
}

// Everything that follows the player's body: traffic, minimap, pedestrians, the marker culling and the
// vehicle spawner.
void PlayerSkinsHandler::PointFollowersAt(Transform* target) {
    // Each follower is optional, and a missing one does not stop the others from being set.
    const Ref<Transform> targetRef(target);
    if (GameObject* traffic = TrafficComponenet.Resolve()) {
        if (TrafficFollower* follower = traffic->GetComponent<TrafficFollower>()) {
            follower->player = targetRef;
        }
    }
    if (bl_MiniMap* minimap = _bl_MiniMap.Resolve()) {
        minimap->SetTarget(targetRef);
    }
    if (PedestrianManager* pedestrians = _PedestrianManager.Resolve()) {
        pedestrians->player = targetRef;
    }
    if (CheckDistance* culling = _CheckDistance.Resolve()) {
        culling->player = targetRef;
    }
    if (VehicleSpawner* spawner = _VehicleSpawner.Resolve()) {
        spawner->player = targetRef;
    }
}

void PlayerSkinsHandler::SelectedSkin() {
    PlayerHandler* handler = GetSelectedHandler();
    // The upper bound is needed even after the stored index was checked: for an empty skin list
    // the counter is 0, which is already out of range.
    if (handler == nullptr || SkinCounter < 0 || static_cast<std::size_t>(SkinCounter) >= handler->Skins.size()) {
        return;
    }

    const Ref<Material> skin = handler->Skins[static_cast<std::size_t>(SkinCounter)];
    if (SkinnedMeshRenderer* body = handler->SkinnedMeshRenderer.Resolve()) {
        body->SetMaterial(skin);
    }
    // The dummy gets the same material as the hero, so the two look alike. Either renderer may be
    // missing without affecting the other.
    if (SkinnedMeshRenderer* dummy = handler->DummySkinnedMeshRenderer.Resolve()) {
        dummy->SetMaterial(skin);
    }
}

void PlayerSkinsHandler::SelectedHair() {
    PlayerHandler* handler = GetSelectedHandler();
    if (handler == nullptr || HairCounter < 0) {
        return;
    }

    // The counter was checked against Hair only, so DummyHair needs its own bound. With 4 styles
    // for the hero and 2 for the dummy, a counter of 3 changes the hero alone.
    const auto hair = static_cast<std::size_t>(HairCounter);
    if (hair < handler->Hair.size()) {
        if (GameObject* style = handler->Hair[hair].Resolve()) {
            // Only switches the chosen style on. A caller that changes hair during play has to
            // hide the previous style itself.
            style->SetActive(true);
        }
    }
    if (hair < handler->DummyHair.size()) {
        if (GameObject* style = handler->DummyHair[hair].Resolve()) {
            style->SetActive(true);
        }
    }
}

void PlayerSkinsHandler::SelectedHelmet() {}
