// The alternative bodies: the robot, dino and bull mounted on the player's body, and the gorilla that replaces
// the hero as the player's body.
#include "gameplay/PlayerSkinsHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "gameplay/HubSwitches.h"
#include "hero/FootCollider.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/minimap/bl_MiniMap.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "world/UIManager.h"

#include <initializer_list>
#include <string>

using namespace engine;
using hub_switches::EntryAt;
using hub_switches::SetShown;

namespace {

constexpr float kBodyCameraDelay = 0.5f;    // seconds after a spawn
constexpr float kBodyParticleDelay = 2.0f;  // seconds the change-over particle shows
constexpr float kSpawnBikeButtonDelay = 3.0f;
constexpr int kFootAttack = 3;
constexpr int kHeavyHandAttack = 4;
constexpr float kFootAttackWindow = 0.25f;      // seconds
constexpr float kHeavyHandAttackWindow = 0.5f;  // seconds
constexpr float kHandAttackWindow = 0.35f;      // seconds
constexpr const char* kNoGorillaAttackButton = "RB";

// Does nothing when the volume is unset or has no BoxCollider, so callers need not check the limb
// first.
void SetBoxEnabled(const Ref<GameObject>& volume, bool enabled) {
    const GameObject* object = volume.Resolve();
    if (object == nullptr) {
        return;
    }
    if (BoxCollider* box = object->GetComponent<BoxCollider>()) {
        box->SetEnabled(enabled);
    }
}

// Switches the box on and hands the duration to the limb's FootCollider. This function has no
// timer of its own; DisableFootCollider is the explicit way to switch the box off again.
void OpenHitWindow(const Ref<GameObject>& volume, float seconds) {
    SetBoxEnabled(volume, true);
    const GameObject* object = volume.Resolve();
    if (object == nullptr) {
        return;
    }
    if (FootCollider* limb = object->GetComponent<FootCollider>()) {
        limb->EnableThis(seconds);
    }
}

}  // namespace

// The reward gate comes first: without it only the panel opens and RewardCount becomes 2. The
// template and the already-active flag are checked next, before anything is ended, so a bad
// RobotCount or a repeated press leaves the current body untouched.
void PlayerSkinsHandler::SpawnRobot() {
    if (!RewardVideo_SpawnRobot) {
        SetShown(RobotRewardPannel, true);
        RewardCount = 2;
        if (Text* bullets = BulletText.Resolve()) {
            bullets->text = "100";
        }
        return;
    }
    const Ref<GameObject> bodyTemplate = EntryAt(Robots, RobotCount);
    if (!bodyTemplate) {
        Debug::LogWarning("PlayerSkinsHandler.SpawnRobot: robot {} is outside the {} robots or unset", RobotCount,
                          Robots.size());
        return;
    }
    if (SpwanRobotBool) {
        return;  // one robot at a time: a second copy would be left behind unowned
    }

    // The other bodies give up their canvases and markers before the new one claims its own.
    // EndMount returns at once for a mount that is not active, so both calls can be made without
    // asking which one is on.
    EndGorillaForMount();
    EndMount(InstantiatedBuffalo, BuffaloSpawnBool, BuffaloCanvas, SpwanBullButton, EnviormentBull);
    EndMount(InstantiatedDino, SpwanDinoBool, DinoCanvas, SpwanDinoButton, EnviormentDino);
    if (!MountBody(bodyTemplate, InstantiatedRobot, "EnableRobotParticle")) {
        return;
    }
    SetShown(SpwanRobotButton, false);
    // Set only once MountBody has succeeded; after a failed mount the flag stays false and the
    // next press can try again.
    SpwanRobotBool = true;
    FinishRobotOrDinoSpawn(InstantiatedRobot, EnviormentRobot, "SpawnRobotCamera");
    SendHubEvent("Robot" + std::to_string(RobotCount));
}

// The dino leaves an active robot on.
void PlayerSkinsHandler::SpawnDino() {
    if (!RewardVideo_SpawnDino) {
        SetShown(DinoRewardPannel, true);
        RewardCount = 17;
        return;
    }
    const Ref<GameObject> bodyTemplate = EntryAt(Dinos, DinoCount);
    if (!bodyTemplate) {
        Debug::LogWarning("PlayerSkinsHandler.SpawnDino: dino {} is outside the {} dinos or unset", DinoCount,
                          Dinos.size());
        return;
    }
    if (SpwanDinoBool) {
        return;  // one dino at a time
    }

    EndGorillaForMount();
    EndMount(InstantiatedBuffalo, BuffaloSpawnBool, BuffaloCanvas, SpwanBullButton, EnviormentBull);
    if (!MountBody(bodyTemplate, InstantiatedDino, "EnableDinoParticle")) {
        return;
    }
    SetShown(SpwanDinoButton, false);
    // From here a second press returns early, until EndMount or DisableSpwanDino clears the flag.
    SpwanDinoBool = true;
    FinishRobotOrDinoSpawn(InstantiatedDino, EnviormentDino, "SpawnDinoCamera");
    SetShown(DinoRewardPannel, false);
    SendHubEvent("Dino" + std::to_string(DinoCount));
}

// Follows the same steps as the robot, but there is a single bull template, so no index is
// involved, and the camera and speed values are applied at once instead of half a second later.
void PlayerSkinsHandler::SpawnBull() {
    if (!RewardVideo_SpawnBull) {
        SetShown(BuffaloRewardPannel, true);
        RewardCount = 3;
        PlayNextAudio();
        return;
    }
    if (!Buffalo) {
        Debug::LogWarning("PlayerSkinsHandler.SpawnBull: Buffalo is unset or destroyed");
        return;
    }
    if (BuffaloSpawnBool) {
        return;  // one bull at a time
    }

    EndGorillaForMount();
    EndMount(InstantiatedRobot, SpwanRobotBool, RobotCanvas, SpwanRobotButton, EnviormentRobot);
    EndMount(InstantiatedDino, SpwanDinoBool, DinoCanvas, SpwanDinoButton, EnviormentDino);
    if (!MountBody(Buffalo, InstantiatedBuffalo, "EnableBuffaloParticle")) {
        return;
    }
    SetShown(SpwanBullButton, false);
    BuffaloSpawnBool = true;

    // The bull is the mount that asks for true here; DisableSpwanBull undoes it on the camera
    // directly.
    SetCameraLockAndStartSmooth(true);
    PlayerCameraValues({5.0f, 5.0f, 5.0f, 3.0f, 3.0f, rotationOffSet, forward, right, Current_right});
    PlayerLocomotionSpeed({5.0f, 0.2f, 2.0f, 6.0f, 12.0f, 2.0f});
    SetFreeClimbEnabled(false);
    TakeMarker(EnviormentBull);
    SetShown(MotorCycleSpwanButton, false);
    SetShown(PlayerJoystick, true);
    PlayNextAudio();
    if (GameObject* bull = InstantiatedBuffalo.Resolve()) {
        // The followers now hold the bull's transform, which is destroyed with the copy, so
        // DisableSpwanBull must point them back at the selected body.
        PointBodyFollowersAt(&bull->GetTransform());
    }
    SendHubEvent("Bull");
}

// Unlike the mounts, the gorilla is not copied: the scene's own object takes the hero's place as
// SelectedPlayer, and the hero is switched off and carried along as its child. DisableSpwanGorilla
// reverses this, so the two must be changed together.
void PlayerSkinsHandler::SpawnGorilla() {
    if (!RewardVideo_SpawnGorilla) {
        SetShown(GorillaRewardPannel, true);
        RewardCount = 4;
        return;
    }
    GameObject* gorilla = Gorilla.Resolve();
    GameObject* hero = SelectedPlayer.Resolve();
    if (gorilla == nullptr || hero == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.SpawnGorilla: the gorilla or the selected body is unset or destroyed");
        return;
    }
    if (GorillaSpawnBool) {
        return;  // already the body
    }

    // All three mounts end while the hero is still the body, because their copies sit on the
    // hero's RobotPosition.
    EndMount(InstantiatedRobot, SpwanRobotBool, RobotCanvas, SpwanRobotButton, EnviormentRobot);
    EndMount(InstantiatedBuffalo, BuffaloSpawnBool, BuffaloCanvas, SpwanBullButton, EnviormentBull);
    EndMount(InstantiatedDino, SpwanDinoBool, DinoCanvas, SpwanDinoButton, EnviormentDino);
    PutGunAway(MeleeControls::Show);

    hero->SetActive(false);
    const SuperHero_CharacterController* heroController = _SuperHeroController.Resolve();
    if (heroController != nullptr) {
        // A mount hides the hero's model and EndMount does not bring it back, so it is restored
        // here, ready for the hero's return.
        SetShown(heroController->PlayerFbx, true);
    }
    // Refers to the same object as Gorilla, which is why leaving the gorilla deactivates it and
    // does not destroy it.
    InstantiatedGorilla = Gorilla;
    Transform& heroPose = hero->GetTransform();
    // The gorilla takes the hero's pose before the hero becomes its child. In the other order,
    // moving the gorilla would move the hero with it.
    gorilla->GetTransform().SetPositionAndRotation(heroPose.GetPosition(), heroPose.GetRotation());
    heroPose.SetParent(&gorilla->GetTransform());
    if (heroController != nullptr) {
        SetShown(heroController->ParticleInstantiatedRobot, true);
    }
    SelectedPlayer = Gorilla;
    gorilla->SetActive(true);
    Invoke("EnableGorillaParticle", kBodyParticleDelay);

    SetShown(ThirdPersonControls, true);
    SetShown(GorillaButton, false);
    GorillaSpawnBool = true;
    TakeMarker(EnviormentGorilla);
    SetShown(MotorCycleSpwanButton, false);
    SetShown(PlayerJoystick, true);

    // Done after SelectedPlayer has changed and the gorilla is active, so the components bound are
    // those of the new body. The camera, minimap and followers are moved over next.
    BindBodyComponents(*gorilla);
    FollowWithMiniMapAndCamera(gorilla->GetTransform());
    SetCameraLockAndStartSmooth(false);
    Invoke("SpawnGorillaCamera", kBodyCameraDelay);
    PointBodyFollowersAt(&gorilla->GetTransform());
    PlayNextAudio();
    SendHubEvent("Gorilla");
}

// Hands the robot's own fields to the shared exit by reference, so the live copy, the active flag
// and the reward flag are all cleared in this object. The next robot then has to pass the reward
// gate again.
void PlayerSkinsHandler::DisableSpwanRobot() {
    DespawnRobotOrDino(InstantiatedRobot, SpwanRobotBool, RobotCanvas, SpwanRobotButton, EnviormentRobot,
                       RewardVideo_SpawnRobot, "DisableRobotParticle");
}

void PlayerSkinsHandler::DisableSpwanDino() {
    DespawnRobotOrDino(InstantiatedDino, SpwanDinoBool, DinoCanvas, SpwanDinoButton, EnviormentDino,
                       RewardVideo_SpawnDino, "DisableDinoParticle");
}

void PlayerSkinsHandler::DisableSpwanBull() {
    LeaveMount(InstantiatedBuffalo, BuffaloSpawnBool, BuffaloCanvas, SpwanBullButton, EnviormentBull,
               "DisableBuffaloParticle");
    SetShown(BuffaloCanvas, false);
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        // Releases the lock that SpawnBull set. It happens before RestoreAfterMount, which may set
        // the camera up again for a gorilla.
        camera->lockCamera = false;
        camera->startSmooth = false;
        camera->startSmoothFactor = 1.0f;
    }
    Invoke("SpwanBikeButtonDelay", kSpawnBikeButtonDelay);
    // These speeds count only when the hero is the body; with the gorilla active,
    // RestoreAfterMount ignores them and uses the gorilla's.
    RestoreAfterMount({8.0f, 0.1f, 10.0f, 2.0f, 4.0f, 2.0f});
    RewardVideo_SpawnBull = false;
    PointBodyFollowersAt(GetSelectedTransform());
}

// Hides the gorilla, clears its state and then puts the selected character's hero where the
// gorilla stood. Calling it without an active gorilla changes nothing.
void PlayerSkinsHandler::DisableSpwanGorilla() {
    GameObject* gorilla = InstantiatedGorilla.Resolve();
    if (!GorillaSpawnBool || gorilla == nullptr) {
        return;  // the hero is the body already
    }
    HideBodyCanvases();
    PutGunAway(MeleeControls::Show);
    if (const SuperHero_CharacterController* controller = _SuperHeroController.Resolve()) {
        SetShown(controller->ParticleInstantiatedRobot, true);
        SetShown(controller->PlayerFbx, true);
    }
    Invoke("DisableGorillaParticle", kBodyParticleDelay);
    SetShown(GorillaCanvas, false);
    SetShown(ThirdPersonControls, true);
    SetShown(GorillaButton, false);
    gorilla->SetActive(false);
    GorillaSpawnBool = false;
    SetCollisionDetectionShown(true);
    ReturnMarker(EnviormentGorilla);
    MotorbikeBool = false;
    Invoke("SpwanBikeButtonDelay", kSpawnBikeButtonDelay);
    RewardVideo_SpawnGorilla = false;

    // Detached before its pose is read, and the object stays alive while switched off, so the hero
    // can still take over that position and rotation below.
    gorilla->GetTransform().SetParent(nullptr);
    const PlayerHandler* handler = GetSelectedHandler();
    GameObject* hero = handler != nullptr ? handler->Players.Resolve() : nullptr;
    if (hero == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.DisableSpwanGorilla: character {} has no hero object to return to",
                          CharacterCounter);
        return;
    }
    SelectedPlayer = handler->Players;
    const Transform& gorillaPose = gorilla->GetTransform();
    // Undoes the parenting from SpawnGorilla before the pose is set, so the hero no longer hangs
    // under an object that has been switched off.
    hero->GetTransform().SetParent(nullptr);
    hero->GetTransform().SetPositionAndRotation(gorillaPose.GetPosition(), gorillaPose.GetRotation());
    hero->SetActive(true);

    BindBodyComponents(*hero);
    FollowWithMiniMapAndCamera(hero->GetTransform());
    PlayerLocomotionSpeed({1.0f, 0.1f, 8.0f, 2.0f, 4.0f, 2.0f});
    Invoke("ResetGorillaCamera", kBodyCameraDelay);
    HideCarEnterButtons();
    PointBodyFollowersAt(&hero->GetTransform());
}

// Started by name from FinishRobotOrDinoSpawn, so a rename must also change the string in
// SpawnRobot. The last four camera values are the current fields passed through; only the first
// five are special to the robot.
void PlayerSkinsHandler::SpawnRobotCamera() {
    PlayerLocomotionSpeed({1.0f, 0.1f, 8.0f, 2.0f, 6.0f, 2.0f});
    PlayerCameraValues({3.0f, 3.0f, 3.0f, 2.3f, 2.3f, rotationOffSet, forward, right, Current_right});
}

void PlayerSkinsHandler::SpawnDinoCamera() {
    PlayerLocomotionSpeed({1.0f, 0.1f, 8.0f, 5.0f, 10.0f, 4.0f});
    PlayerCameraValues({5.0f, 5.0f, 5.0f, 3.0f, 3.0f, rotationOffSet, forward, right, Current_right});
}

// Passes 0 in the place where the robot, dino and bull pass right. RestoreAfterMount repeats these
// camera values for a gorilla that loses its mount, so a change here belongs there too.
void PlayerSkinsHandler::SpawnGorillaCamera() {
    PlayerCameraValues({4.0f, 4.0f, 4.0f, 3.0f, 3.0f, rotationOffSet, forward, 0.0f, Current_right});
    PlayerLocomotionSpeed({4.0f, 0.2f, 3.0f, 6.0f, 10.0f, 4.0f});
}

void PlayerSkinsHandler::ResetGorillaCamera() {
    GetDefaultCameraValues();
}

// Like the other particle methods below, this is reached by name through Invoke, 2 seconds after
// the change-over, so its name must match the string given by the spawn or despawn.
void PlayerSkinsHandler::EnableRobotParticle() {
    ShowBodyCanvasAfterParticle(RobotCanvas, true);
}

void PlayerSkinsHandler::EnableDinoParticle() {
    ShowBodyCanvasAfterParticle(DinoCanvas, true);
}

void PlayerSkinsHandler::EnableBuffaloParticle() {
    ShowBodyCanvasAfterParticle(BuffaloCanvas, true);
}

void PlayerSkinsHandler::EnableGorillaParticle() {
    ShowBodyCanvasAfterParticle(GorillaCanvas, true);
}

void PlayerSkinsHandler::DisableRobotParticle() {
    ShowBodyCanvasAfterParticle(RobotCanvas, false);
}

void PlayerSkinsHandler::DisableDinoParticle() {
    ShowBodyCanvasAfterParticle(DinoCanvas, false);
}

void PlayerSkinsHandler::DisableBuffaloParticle() {
    ShowBodyCanvasAfterParticle(BuffaloCanvas, false);
}

void PlayerSkinsHandler::DisableGorillaParticle() {
    ShowBodyCanvasAfterParticle(GorillaCanvas, false);
}

// Without the gorilla the press is passed on as a full press and release of the "RB" button. With
// it, the attack button is hidden until AttackComplete shows it again.
void PlayerSkinsHandler::GorillaAttack() {
    if (!GorillaSpawnBool) {
        CrossPlatformInputManager::SetButtonDown(kNoGorillaAttackButton);
        CrossPlatformInputManager::SetButtonUp(kNoGorillaAttackButton);
        return;
    }
    GorillaAttackBool = true;
    SetShown(GorillaAttackButton, false);
    if (SuperHero_CharacterController* controller = _SuperHeroController.Resolve()) {
        controller->StopSprint();
    }
    PlayAttackAnimation_Gorilla();
}

// Attacks 0 to 4 have a hit volume (3 the foot, the others the hand); any further attack only plays.
void PlayerSkinsHandler::PlayAttackAnimation_Gorilla() {
    if (attackAnimations.empty()) {
        Debug::LogWarning("PlayerSkinsHandler.PlayAttackAnimation_Gorilla: '{}' has no attack animations",
                          GetGameObject().GetName());
        return;
    }
    SuperHero_CharacterController* controller = _SuperHeroController.Resolve();
    if (controller == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.PlayAttackAnimation_Gorilla: the body has no hero controller");
        return;
    }

    // The result is used directly as an index and kept in a field so that DisableFootCollider can
    // find the same limb. With 6 animations, 3 opens the foot for 0.25 seconds, 4 the hand for
    // 0.5, 0 to 2 the hand for 0.35, and 5 opens nothing and only plays. Reordering
    // attackAnimations therefore changes which limb hits.
    randomIndex = random.Range(0, static_cast<int>(attackAnimations.size()));
    if (randomIndex == kFootAttack) {
        OpenHitWindow(controller->RightFootCollider, kFootAttackWindow);
    } else if (randomIndex == kHeavyHandAttack) {
        OpenHitWindow(controller->RightHandCollider, kHeavyHandAttackWindow);
    } else if (randomIndex < kFootAttack) {
        OpenHitWindow(controller->RightHandCollider, kHandAttackWindow);
    }
    if (Animator* animator = controller->GetGameObject().GetComponent<Animator>()) {
        animator->Play(attackAnimations[static_cast<std::size_t>(randomIndex)]);
    }
}

// Counterpart of GorillaAttack: brings the button back and clears the flag that it set.
void PlayerSkinsHandler::AttackComplete() {
    SetShown(GorillaAttackButton, true);
    SetShown(PlayerJoystick, true);
    GorillaAttackBool = false;
}

// Closes the box of the latest attack by reading randomIndex: 3 closes the foot, 0, 1, 2 and 4 the
// hand, and 5 or more returns because no box was opened.
void PlayerSkinsHandler::DisableFootCollider() {
    if (randomIndex < 0 || randomIndex > kHeavyHandAttack) {
        return;
    }
    const SuperHero_CharacterController* controller = _SuperHeroController.Resolve();
    if (controller == nullptr) {
        return;
    }
    SetBoxEnabled(randomIndex == kFootAttack ? controller->RightFootCollider : controller->RightHandCollider, false);
}

// A mount's start ends the gorilla's canvas and marker only: the gorilla stays the body and carries the mount.
void PlayerSkinsHandler::EndGorillaForMount() {
    if (!GorillaSpawnBool) {
        return;
    }
    ReturnMarker(EnviormentGorilla);
    SetShown(GorillaCanvas, false);
    SetShown(GorillaButton, false);
    PutGunAway(MeleeControls::Show);
}

// The short exit, used when another body is about to take over. It frees the copy, canvas and
// marker but restores neither the hero's model nor its speeds and camera, which the next body sets
// up. The reward flag is also left as it was; only the full DisableSpwan methods clear it.
void PlayerSkinsHandler::EndMount(Ref<GameObject>& live, bool& activeFlag, const Ref<GameObject>& canvas,
                                  const Ref<GameObject>& button, const Ref<GameObject>& marker) {
    if (!activeFlag) {
        return;
    }
    ReturnMarker(marker);
    activeFlag = false;
    SetShown(canvas, false);
    SetShown(button, false);
    if (live) {
        Object::Destroy(Ref<Object>(live.Resolve()));
    }
    // Cleared together with the flag, so the field does not keep pointing at a destroyed copy.
    live.Reset();
}

// Checks everything it needs before changing anything, so false means that the hero looks as
// before and live was not written. On success live holds a new copy that EndMount or LeaveMount
// must destroy.
bool PlayerSkinsHandler::MountBody(const Ref<GameObject>& bodyTemplate, Ref<GameObject>& live,
                                   std::string_view particleCall) {
    SuperHero_CharacterController* controller = _SuperHeroController.Resolve();
    const GameObject* original = bodyTemplate.Resolve();
    Transform* seat = controller != nullptr ? controller->RobotPosition.Resolve() : nullptr;
    if (original == nullptr || seat == nullptr) {
        Debug::LogWarning(
            "PlayerSkinsHandler: the body template or the hero's RobotPosition is unset, so no body "
            "is mounted");
        return false;
    }

    PutGunAway(MeleeControls::Show);
    SetShown(controller->PlayerFbx, false);
    GameObject& copy = Instantiate(*original, seat->GetPosition(), seat->GetRotation());
    SetShown(controller->ParticleInstantiatedRobot, true);
    // The copy is created at the seat's pose and then parented to it, so it starts in place and
    // moves with the body.
    copy.GetTransform().SetParent(seat);
    copy.SetActive(true);
    live = Ref<GameObject>(copy);
    Invoke(particleCall, kBodyParticleDelay);
    SetShown(ThirdPersonControls, false);
    return true;
}

void PlayerSkinsHandler::FinishRobotOrDinoSpawn(const Ref<GameObject>& live, const Ref<GameObject>& marker,
                                                std::string_view cameraCall) {
    // LeaveMount switches the controller and free climbing back on, so these two calls need their
    // counterparts there.
    SetHeroControllerEnabled(false);
    SetFreeClimbEnabled(false);
    TakeMarker(marker);
    SetShown(MotorCycleSpwanButton, false);
    SetShown(PlayerJoystick, true);
    if (const GameObject* body = live.Resolve()) {
        KeepFirstGunOf(*body);
    }
    SetCameraLockAndStartSmooth(false);
    // The caller picks the method, which lets the robot and the dino share this code and still get
    // their own camera and speed values half a second after the spawn.
    Invoke(cameraCall, kBodyCameraDelay);
    PlayNextAudio();
}

// The full exit back to the body underneath. Unlike EndMount it does not test activeFlag: the
// controls, model and marker are restored in any case, and only the destruction depends on a live
// copy. RestoreAfterMount must follow, since speeds and camera are not touched here.
void PlayerSkinsHandler::LeaveMount(Ref<GameObject>& live, bool& activeFlag, const Ref<GameObject>& canvas,
                                    const Ref<GameObject>& button, const Ref<GameObject>& marker,
                                    std::string_view particleCall) {
    HideBodyCanvases();
    SetHeroControllerEnabled(true);
    if (const SuperHero_CharacterController* controller = _SuperHeroController.Resolve()) {
        SetShown(controller->PlayerFbx, true);
        SetShown(controller->ParticleInstantiatedRobot, true);
    }
    Invoke(particleCall, kBodyParticleDelay);

    SetShown(ThirdPersonControls, true);
    SetShown(button, false);
    if (live) {
        Object::Destroy(Ref<Object>(live.Resolve()));
    }
    live.Reset();
    activeFlag = false;
    SetCollisionDetectionShown(true);
    SetShown(canvas, false);
    SetFreeClimbEnabled(true);
    ReturnMarker(marker);
    MotorbikeBool = false;
}

// Chooses by what carried the mount. If the gorilla is still the body, its camera, speeds and
// canvas return and the argument is unused; otherwise the hero gets the given speeds and the
// default camera.
void PlayerSkinsHandler::RestoreAfterMount(const LocomotionValues& withoutGorilla) {
    if (GorillaSpawnBool) {
        PlayerCameraValues({4.0f, 4.0f, 4.0f, 3.0f, 3.0f, rotationOffSet, forward, 0.0f, Current_right});
        PlayerLocomotionSpeed({4.0f, 0.2f, 3.0f, 5.0f, 6.0f, 2.0f});
        // Needed because EndGorillaForMount hid this canvas when the mount began.
        SetShown(GorillaCanvas, true);
        SetShown(InstantiatedGorilla, true);
        SetCameraLockAndStartSmooth(false);
    } else {
        PlayerLocomotionSpeed(withoutGorilla);
        GetDefaultCameraValues();
    }
    SetShown(PlayerJoystick, true);
    HideCarEnterButtons();
}

void PlayerSkinsHandler::DespawnRobotOrDino(Ref<GameObject>& live, bool& activeFlag, const Ref<GameObject>& canvas,
                                            const Ref<GameObject>& button, const Ref<GameObject>& marker,
                                            bool& rewardFlag, std::string_view particleCall) {
    LeaveMount(live, activeFlag, canvas, button, marker, particleCall);
    RestoreAfterMount({1.0f, 0.1f, 8.0f, 2.0f, 4.0f, 2.0f});
    // The flag is the caller's own field, passed by reference, so clearing it makes the next spawn
    // open the reward panel again.
    rewardFlag = false;
}

// All bodies share one change-over particle on the hero controller, so hiding it is the same step
// each time and only the canvas differs.
void PlayerSkinsHandler::ShowBodyCanvasAfterParticle(const Ref<GameObject>& canvas, bool shown) {
    if (const SuperHero_CharacterController* controller = _SuperHeroController.Resolve()) {
        SetShown(controller->ParticleInstantiatedRobot, false);
    }
    SetShown(canvas, shown);
}

// The minimap and camera are handled separately, so a scene without one of them still updates the
// other.
void PlayerSkinsHandler::FollowWithMiniMapAndCamera(Transform& body) {
    if (bl_MiniMap* minimap = _bl_MiniMap.Resolve()) {
        minimap->SetTarget(Ref<Transform>(body));
    }
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        camera->SetMainTarget(Ref<Transform>(body));
    }
}
