/*
 * Turns the virtual axes and the "Shoot" button into body clips, gun clips, muzzle effects and
 * shots. Start pairs each gun with its Animation by index; Update then animates first and handles
 * press, hold and release after that. The two halves meet in isShooting, which the button steps
 * set and Animate reads on the next frame.
 */
#include "world/RobotController.h"

#include "addon/vehicles/qvVWLauncher.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "hero/TouchJoystick.h"
#include "packages/thirdperson/vShooterWeaponBase.h"
#include "world/SceneJoystick.h"

using namespace engine;

namespace {

// An upper limit, as FireGuns also stops at the end of the list: one gun fires one, five guns fire
// the first two.
constexpr std::size_t kFiringGuns = 2;

}  // namespace

void RobotController::Start() {
    if (const GameObject* model = robot.Resolve()) {
        if (robotAnimation.IsValid()) {
            robotAnimation = Ref<Animation>(model->GetComponent<Animation>());
        }
        if (robotAnimatior.IsValid()) {
            robotAnimatior = Ref<Animator>(model->GetComponent<Animator>());
        }
    }
    joystick = TakeSceneJoystick();
    // Effects stay hidden until the first press, whatever state the scene left them in.
    ShowEffects(false);
    // Sized up front so that slot i belongs to guns[i]. A missing gun or clip component leaves an
    // empty slot, which later loops skip, instead of shifting the others.
    gunAnimations.assign(guns.size(), Ref<Animation>());
    for (std::size_t i = 0; i < guns.size(); ++i) {
        const GameObject* gun = guns[i].Resolve();
        if (gun == nullptr) {
            Debug::LogError("Gun GameObject at index {} is not assigned.", i);
            continue;
        }
        gunAnimations[i] = Ref<Animation>(gun->GetComponent<Animation>());
        if (!gunAnimations[i].IsValid()) {
            Debug::LogError("No Animation component found on gun at index {}.", i);
        }
    }
}

// The press fires the guns in its own step and again in the hold step, so guns fire twice that frame (their
// shot interval lets one through); a launcher goes once per press.
void RobotController::Update() {
    // Runs before the button is read, so the press frame still gets its walk or idle step and the
    // gun clips start one frame later. On the release frame it may start a clip that the release
    // step below stops again.
    Animate(CrossPlatformInputManager::GetAxis("Horizontal"), CrossPlatformInputManager::GetAxis("Vertical"));
    if (CrossPlatformInputManager::GetButtonDown("Shoot")) {
        isShooting = true;
        ShowEffects(true);
        if (qvVWLauncher* launcher = weapon.Resolve()) {
            launcher->Shoot();
        } else {
            FireGuns();
        }
    }
    if (CrossPlatformInputManager::GetButton("Shoot")) {
        isShooting = true;
        ShowEffects(true);
        if (!weapon.IsValid()) {
            FireGuns();
        }
    }
    if (CrossPlatformInputManager::GetButtonUp("Shoot")) {
        isShooting = false;
        for (const Ref<Animation>& clips : gunAnimations) {
            if (Animation* gun = clips.Resolve(); gun != nullptr && gun->IsPlaying("Shoot")) {
                gun->Stop("Shoot");
            }
        }
        ShowEffects(false);
    }
}

void RobotController::Animate(float h, float v) {
    // While shooting, the body gets no new clip and "isWalking" keeps its last value; only the
    // guns are animated.
    if (isShooting) {
        for (const Ref<Animation>& clips : gunAnimations) {
            if (Animation* gun = clips.Resolve(); gun != nullptr && !gun->IsPlaying("Shoot")) {
                gun->Play("Shoot");
            }
        }
        return;
    }
    // An exact comparison with no dead zone: h = 0.01 with v = 0 already counts as walking.
    const bool walking = h != 0.0f || v != 0.0f;
    if (Animation* body = robotAnimation.Resolve()) {
        const char* clip = walking ? "Walk" : "Idle";
        // Asked every frame, so the clip is started only when it is not running; otherwise it
        // would be restarted constantly.
        if (!body->IsPlaying(clip)) {
            body->Play(clip);
        }
    }
    if (Animator* body = robotAnimatior.Resolve()) {
        body->SetBool("isWalking", walking);
    }
}

void RobotController::FireGuns() {
    for (std::size_t i = 0; i < kFiringGuns && i < guns.size(); ++i) {
        const GameObject* gun = guns[i].Resolve();
        // The shooter may sit on a child of the gun object. A gun without one is passed over and
        // the next still fires.
        vShooterWeaponBase* shooter = gun != nullptr ? gun->GetComponentInChildren<vShooterWeaponBase>() : nullptr;
        if (shooter != nullptr) {
            shooter->Shoot(Ref<Transform>(GetTransform()));
        }
    }
}

void RobotController::ShowEffects(bool shown) {
    for (const Ref<GameObject>& effect : shootingParticleSystems) {
        if (GameObject* object = effect.Resolve()) {
            object->SetActive(shown);
        }
    }
}

// gunAnimations is left out because Start rebuilds it from guns.
void RobotController::Describe(TypeTable<RobotController>& table) {
    table.Field("robot", &RobotController::robot);
    table.Field("moveSpeed", &RobotController::moveSpeed);
    table.Field("rotationSpeed", &RobotController::rotationSpeed);
    table.Field("robotAnimation", &RobotController::robotAnimation);
    table.Field("robotAnimatior", &RobotController::robotAnimatior);
    table.Field("guns", &RobotController::guns);
    table.Field("joystick", &RobotController::joystick);
    table.Field("shootButtonName", &RobotController::shootButtonName);
    table.Field("shootingParticleSystems", &RobotController::shootingParticleSystems);
    table.Field("isShooting", &RobotController::isShooting);
    table.Field("weapon", &RobotController::weapon);
}
