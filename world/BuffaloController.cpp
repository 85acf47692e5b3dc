/*
 * Turns stick input, an attack request or a trigger contact into animation, sound and short-lived
 * hit boxes on a bull or a gorilla body. Start builds the boxes on the rig's bones, switched off.
 * Each frame then reads the stick, plays a waiting attack and last looks for the attack key.
 * Requests and playback meet in isAttacking: StartAttack raises it and HandleAnimations plays the
 * attack and lowers it, while a ram does both within the contact call. A rammed traffic car is
 * swapped for a physics copy, which a routine blows up after a delay.
 */
#include "world/BuffaloController.h"

#include "addon/vehicles/qvVWDeadExplosion.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/FootCollider.h"
#include "hero/SuperHero_CharacterController.h"
#include "hero/TouchJoystick.h"
#include "hero/TrafficCarWreck.h"
#include "packages/thirdperson/DamageRecord.h"
#include "packages/thirdperson/MeleeAI.h"
#include "packages/traffic/TrafficVehicle.h"
#include "world/SceneJoystick.h"
#include "world/UIManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Attack numbers are positions in attackAnimations, so reordering that list changes which limb
// hits and for how long.
constexpr int kFootAttack = 3;
constexpr int kLastHandAttack = 4;
constexpr int kHeadLayer = 8;
constexpr float kRunDeflection = 0.5f;
const Vector3 kHeadBox(1.0f, 1.0f, 1.0f);
const Vector3 kLimbBox(0.7f, 0.5f, 0.7f);

// The hit window of each gorilla attack that has a volume: 0..2 and 4 the right hand, 3 the right foot.
[[nodiscard]] float GorillaHitSeconds(int attack) {
    // Attack 3 gets 0.5 s, attack 4 gets 1 s and 0 to 2 get 0.7 s. Numbers above 4 would also fall
    // through to 0.7, so the caller filters them out first.
    if (attack == kFootAttack) {
        return 0.5f;
    }
    return attack == kLastHandAttack ? 1.0f : 0.7f;
}

// A limb hit volume: a child of the bone at its origin with a switched-off trigger box and a FootCollider.
GameObject& MakeVolume(Transform& bone, const char* name, Vector3 size) {
    GameObject& volume = GameObject::Create(name);
    // Passing false keeps the volume's local values instead of its world pose, so it sits in the
    // bone's frame and follows the animation.
    volume.GetTransform().SetParent(&bone, false);
    volume.GetTransform().SetLocalPosition(Vector3::zero);
    BoxCollider& box = volume.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    // The box stays off between attacks, so walking limbs hit nothing; OpenHitWindow switches it
    // on.
    box.SetEnabled(false);
    volume.AddComponent<FootCollider>();
    return volume;
}

// A volume that was never made or has been destroyed is skipped, so callers need not check which
// limbs the rig had.
void SetBoxOn(const Ref<GameObject>& volume, bool on) {
    const GameObject* object = volume.Resolve();
    if (BoxCollider* box = object != nullptr ? object->GetComponent<BoxCollider>() : nullptr) {
        box->SetEnabled(on);
    }
}

// Switches the box on, then hands the window's length to the volume's FootCollider. In this class
// the box is switched off again by DisableFootCollider for the gorilla and by DeactivateAttack for
// the bull.
void OpenHitWindow(const Ref<GameObject>& volume, float seconds) {
    SetBoxOn(volume, true);
    const GameObject* object = volume.Resolve();
    if (FootCollider* hit = object != nullptr ? object->GetComponent<FootCollider>() : nullptr) {
        hit->EnableThis(seconds);
    }
}

}  // namespace

void BuffaloController::Awake() {
    Instance = Ref<BuffaloController>(this);
}

void BuffaloController::Start() {
    InitializeComponents();
    // A source already on the object wins over one set through the table, and one is added if
    // there is none, so audioSource is filled from here on.
    AudioSource* source = GetGameObject().GetComponent<AudioSource>();
    if (source == nullptr) {
        source = &GetGameObject().AddComponent<AudioSource>();
    }
    audioSource = Ref<AudioSource>(source);
}

void BuffaloController::Update() {
    HandleMovement();
    HandleAnimations();
    HandleInput();
}

void BuffaloController::InitializeComponents() {
    joystick = TakeSceneJoystick();
    Animator* animator = BuffaloAnimator.Resolve();
    // Both the model and its animator must be set; otherwise no volumes exist and attacks play
    // without hit boxes.
    if (Buffalo.IsValid() && animator != nullptr) {
        MakeLimbVolumes(*animator);
    }
    if (GameObject* effect = attackParticleSystem.Resolve()) {
        effect->SetActive(false);
    }
}

void BuffaloController::MakeLimbVolumes(Animator& animator) {
    RightHand = Ref<Transform>(animator.GetBoneTransform(HumanBodyBones::RightHand));
    LeftHand = Ref<Transform>(animator.GetBoneTransform(HumanBodyBones::LeftHand));
    RightFoot = Ref<Transform>(animator.GetBoneTransform(HumanBodyBones::RightFoot));
    LeftFoot = Ref<Transform>(animator.GetBoneTransform(HumanBodyBones::LeftFoot));
    // The bull is tested first and leaves this method either way, so a body with both flags set
    // gets only the head volume.
    if (BuffaloBool) {
        Transform* head = headTransform.Resolve();
        if (head == nullptr) {
            Debug::LogError("Head Transform could not be found.");
            return;
        }
        // This FootCollider sits on the head itself and is separate from the one MakeVolume puts
        // on the child; OpenHitWindow drives the child's.
        head->GetGameObject().AddComponent<FootCollider>();
        GameObject& volume = MakeVolume(*head, "HeadCollider", kHeadBox);
        volume.SetLayer(kHeadLayer);
        HeadCollider = Ref<GameObject>(volume);
        return;
    }
    if (!GorillaBool) {
        return;
    }
    // Only the right hand and right foot get volumes, since the gorilla's attacks use no other
    // limb. A bone the rig lacks leaves its volume empty, and that attack then plays without a
    // box.
    if (Transform* hand = RightHand.Resolve()) {
        RightHandCollider = Ref<GameObject>(MakeVolume(*hand, "RightHandCollider", kLimbBox));
    }
    if (Transform* foot = RightFoot.Resolve()) {
        RightFootCollider = Ref<GameObject>(MakeVolume(*foot, "RightFootCollider", kLimbBox));
    }
}

// A slow walk counts as standing: the yell timer keeps running up to a deflection of 0.5.
void BuffaloController::HandleMovement() {
    const float h = CrossPlatformInputManager::GetAxis("Horizontal");
    const float v = CrossPlatformInputManager::GetAxis("Vertical");
    Animator* animator = BuffaloAnimator.Resolve();
    isMoving = h != 0.0f || v != 0.0f;
    if (animator != nullptr) {
        animator->SetBool("isWalking", isMoving);
    }
    // Walking and running are judged apart: h = 0.3 and v = 0.3 give about 0.42, which sets
    // isMoving but not isRunning, while h = 0.6 alone sets both.
    isRunning = std::sqrt(h * h + v * v) > kRunDeflection;

    const bool yelling = animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName("Yell");
    // A playing yell holds the timer at zero, so with the default threshold the next one comes no
    // sooner than 2.5 s after the Yell state ends.
    if (isRunning || yelling) {
        isIdle = false;
        idleTimer = 0.0f;
        return;
    }
    // The first standing frame only arms the timer; its frame time is not counted.
    if (!isIdle) {
        isIdle = true;
        idleTimer = 0.0f;
        return;
    }
    idleTimer += Time::deltaTime();
    if (idleTimer >= idleTimeThreshold) {
        PlayYellAnimation();
        // Cleared here as well, so the next frame cannot yell again even if the animator does not
        // report the Yell state yet.
        idleTimer = 0.0f;
    }
}

// Uses up one attack request, so each request plays once. The bull wins if both flags are set, and
// with neither set the request is dropped silently.
void BuffaloController::HandleAnimations() {
    if (!isAttacking) {
        return;
    }
    if (BuffaloBool) {
        PlayAttackAnimation();
    } else if (GorillaBool) {
        PlayAttackAnimation_Gorilla();
    }
    // Ends the standing spell, so the yell timer starts afresh after an attack.
    isIdle = false;
    isAttacking = false;
}

// Runs after HandleAnimations in Update, so a key press shows the effect now and plays its attack
// in the next frame.
void BuffaloController::HandleInput() {
    if (Input::GetKeyDown(KeyCode::V)) {
        StartAttack();
    }
}

void BuffaloController::StartAttack() {
    isAttacking = true;
    ActivateAttack();
}

void BuffaloController::PlayYellAnimation() {
    if (Animator* animator = BuffaloAnimator.Resolve()) {
        animator->Play("Yell");
    }
    PlayOneShot(yellClip);
}

// Uses isRunning as HandleMovement last left it, because a ram can call this from a contact
// outside Update. The head box opens for one second whichever state plays.
void BuffaloController::PlayAttackAnimation() {
    if (Animator* animator = BuffaloAnimator.Resolve()) {
        animator->Play(isRunning ? "RunAttack" : "IdleAttack");
    }
    PlayOneShot(HitClip);
    if (HeadCollider.IsValid()) {
        OpenHitWindow(HeadCollider, 1.0f);
    }
}

void BuffaloController::PlayAttackAnimation_Gorilla() {
    // The draw below needs at least one entry. Leaving early still uses up the request, because
    // HandleAnimations clears isAttacking afterwards.
    if (attackAnimations.empty()) {
        Debug::LogWarning("BuffaloController.PlayAttackAnimation_Gorilla: '{}' has no attack animations",
                          GetGameObject().GetName());
        return;
    }
    // The upper bound has to be exclusive, since the result indexes attackAnimations. The number
    // is kept in a field because DisableFootCollider later uses it to find the box to close.
    randomIndex = random.Range(0, static_cast<int>(attackAnimations.size()));
    // With six attacks a draw of 5 plays its state but opens no box; 3 opens the foot's for 0.5 s
    // and 4 the hand's for 1 s.
    if (randomIndex <= kLastHandAttack) {
        OpenHitWindow(randomIndex == kFootAttack ? RightFootCollider : RightHandCollider,
                      GorillaHitSeconds(randomIndex));
    }
    if (Animator* animator = BuffaloAnimator.Resolve()) {
        animator->Play(attackAnimations[static_cast<std::size_t>(randomIndex)]);
    }
    PlayOneShot(yellClip);
}

void BuffaloController::ActivateAttack() {
    if (GameObject* effect = attackParticleSystem.Resolve()) {
        effect->SetActive(true);
    }
}

// Closes only the head box; the gorilla's boxes are left to DisableFootCollider. Clearing
// isAttacking also drops a request that has not been played yet.
void BuffaloController::DeactivateAttack() {
    if (GameObject* effect = attackParticleSystem.Resolve()) {
        effect->SetActive(false);
    }
    SetBoxOn(HeadCollider, false);
    isAttacking = false;
}

void BuffaloController::CheckAnimationState() {
    const Animator* animator = BuffaloAnimator.Resolve();
    if (animator == nullptr) {
        return;
    }
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // normalizedTime counts plays of the state, so 1.0 means once through. The names must match
    // those in PlayAttackAnimation; the yell and other states are ignored.
    if ((state.IsName("RunAttack") || state.IsName("IdleAttack")) && state.normalizedTime >= 1.0f) {
        DeactivateAttack();
    }
}

// Attacks past the hand-and-foot table have no volume of their own, so there is nothing to switch off.
void BuffaloController::DisableFootCollider() {
    // Works on the latest draw, so it has to be called before another gorilla attack picks a new
    // number.
    if (randomIndex < 0 || randomIndex > kLastHandAttack) {
        return;
    }
    SetBoxOn(randomIndex == kFootAttack ? RightFootCollider : RightHandCollider, false);
}

void BuffaloController::OnTriggerEnter(Collider& other) {
    if (BuffaloBool) {
        RamEnemy(other);
        RamTrafficCar(other);
        return;
    }
    if (GorillaBool) {
        MarkTrafficCar(other);
    }
}

// Plays the attack inside the contact call instead of waiting for Update. The flag has to be
// raised first, or HandleAnimations returns at once.
void BuffaloController::AttackNow() {
    isAttacking = true;
    ActivateAttack();
    HandleAnimations();
}

void BuffaloController::RamEnemy(Collider& other) {
    GameObject& enemy = other.GetGameObject();
    // Both the tag and the MeleeAI must be on the touched object itself; a collider on a child of
    // the enemy is ignored.
    MeleeAI* ai = enemy.CompareTag("Enemy") ? enemy.GetComponent<MeleeAI>() : nullptr;
    if (ai == nullptr) {
        return;
    }
    DamageRecord damage(kRamEnemyDamage);
    damage.sender = Ref<Transform>(&GetTransform());
    ai->TakeDamage(damage);
    AttackNow();
}

// The copy is pushed away from the bull, not along its facing: a car hit from the side flies sideways.
void BuffaloController::RamTrafficCar(Collider& other) {
    Transform* parent = other.GetTransform().GetParent();
    if (parent == nullptr || !parent->GetGameObject().CompareTag("TrafficCar") ||
        parent->GetGameObject().GetComponent<TrafficVehicle>() == nullptr) {
        return;
    }
    // Comes before the swap, so the bull plays its attack even when no copy can be made.
    AttackNow();
    if (PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        if (SuperHero_CharacterController* hero = hub->_SuperHeroController.Resolve()) {
            hero->currentTarget = Ref<GameObject>(parent->GetGameObject());
        }
    }
    // The body may sit above the collider's parent, so the search climbs from there and falls back
    // to the parent. The vehicle is then looked up from whichever object was found.
    const Rigidbody* carBody = parent->GetGameObject().GetComponentInParent<Rigidbody>();
    const GameObject& from = carBody != nullptr ? carBody->GetGameObject() : parent->GetGameObject();
    TrafficVehicle* vehicle = from.GetComponentInParent<TrafficVehicle>();
    GameObject* copy = vehicle != nullptr ? TrafficCarWreck::SwapForDummy(*vehicle) : nullptr;
    if (copy == nullptr) {
        return;
    }
    heldVehicle = Ref<GameObject>(copy);
    heldVehicles.push_back(heldVehicle);
    if (Rigidbody* body = copy->GetComponent<Rigidbody>()) {
        const Vector3 away = other.GetTransform().GetPosition() - GetTransform().GetPosition();
        // Coinciding centres give no direction, which leaves only the lift. A car 3 m along +x at
        // the same height gets the impulse (15000, 1000, 0), and the distance does not change the
        // strength.
        const Vector3 direction = away.magnitude() > 0.00001f ? away.normalized() : Vector3::zero;
        body->AddForce(direction * kRamPush + Vector3::up * kRamLift, ForceMode::Impulse);
    }
    // The routine gets its own reference to this copy, so a second ram that overwrites heldVehicle
    // does not redirect it.
    StartRoutine(DestroyHeldVehicleAfterSeconds(heldVehicle, kRammedCarSeconds));
}

void BuffaloController::MarkTrafficCar(Collider& other) {
    // Here the tag is expected on the collider's own object, while RamTrafficCar expects it on the
    // parent. The parent is what gets stored, even when the TrafficVehicle sits higher up.
    if (!other.GetGameObject().CompareTag("TrafficCar")) {
        return;
    }
    Transform* parent = other.GetTransform().GetParent();
    if (parent == nullptr || parent->GetGameObject().GetComponentInParent<TrafficVehicle>() == nullptr) {
        return;
    }
    Debug::Log("SelectedPlayerrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr{}", parent->GetGameObject().GetName());
    SelectedPlayer = Ref<GameObject>(parent->GetGameObject());
}

Routine BuffaloController::DestroyHeldVehicleAfterSeconds(Ref<GameObject> vehicle, float seconds) {
    co_await WaitSeconds(seconds);
    // Searched only after the wait, because other rams may have grown or shrunk the list meanwhile
    // and an earlier iterator would be invalid.
    const auto held = std::find(heldVehicles.begin(), heldVehicles.end(), vehicle);
    if (GameObject* copy = vehicle.Resolve(); copy != nullptr && held != heldVehicles.end()) {
        // The explosion is placed from the copy's transform, so it has to be spawned before the
        // copy is destroyed.
        TrafficCarWreck::SpawnExplosion(*copy, copy->GetTransform());
        heldVehicles.erase(held);
        Object::Destroy(Ref<Object>(copy));
    } else if (held != heldVehicles.end()) {
        heldVehicles.erase(held);  // destroyed meanwhile: nothing left to blow up
    }
    // The enter buttons are hidden whether or not the copy lasted until now.
    if (const UIManager* cars = UIManager::instance.Resolve()) {
        for (const Ref<GameObject>& button : {cars->TraficCarEnterButton, cars->DCCCarEnterButton}) {
            if (GameObject* object = button.Resolve()) {
                object->SetActive(false);
            }
        }
    }
}

Routine BuffaloController::CameraShake() {
    Transform* shaken = cameraTransform.Resolve();
    if (shaken == nullptr) {
        co_return;
    }
    const Vector3 rest = shaken->GetLocalPosition();
    float elapsed = 0.0f;
    while (elapsed < shakeDuration) {
        // Resolved again each frame, because the camera may be destroyed while the routine is
        // suspended.
        if (Transform* camera = cameraTransform.Resolve()) {
            camera->SetLocalPosition(Vector3(Random::Range(-1.0f, 1.0f) * shakeMagnitude,
                                             Random::Range(-1.0f, 1.0f) * shakeMagnitude, rest.z));
        }
        elapsed += Time::deltaTime();
        co_await WaitNextFrame();
    }
    if (Transform* camera = cameraTransform.Resolve()) {
        // Puts back the position read at the start, so run one shake at a time: one started
        // mid-shake would take a displaced position as its rest.
        camera->SetLocalPosition(rest);
    }
}

// A missing source or clip means silence, not an error, so bodies can leave clips unset.
void BuffaloController::PlayOneShot(const Ref<AudioClip>& clip) {
    AudioSource* source = audioSource.Resolve();
    if (source != nullptr && clip.IsValid()) {
        source->PlayOneShot(clip);
    }
}

void BuffaloController::Describe(TypeTable<BuffaloController>& table) {
    table.Field("Buffalo", &BuffaloController::Buffalo);
    table.Field("BuffaloAnimator", &BuffaloController::BuffaloAnimator);
    table.Field("attackParticleSystem", &BuffaloController::attackParticleSystem);
    table.Field("isAttacking", &BuffaloController::isAttacking);
    table.Field("isRunning", &BuffaloController::isRunning);
    table.Field("isMoving", &BuffaloController::isMoving);
    table.Field("isIdle", &BuffaloController::isIdle);
    table.Field("idleTimeThreshold", &BuffaloController::idleTimeThreshold);
    table.Field("idleTimer", &BuffaloController::idleTimer);
    table.Field("yellClip", &BuffaloController::yellClip);
    table.Field("HitClip", &BuffaloController::HitClip);
    table.Field("audioSource", &BuffaloController::audioSource);
    table.Field("cameraTransform", &BuffaloController::cameraTransform);
    table.Field("shakeDuration", &BuffaloController::shakeDuration);
    table.Field("shakeMagnitude", &BuffaloController::shakeMagnitude);
    table.Field("joystick", &BuffaloController::joystick);
    table.Field("headTransform", &BuffaloController::headTransform);
    table.Field("RightHand", &BuffaloController::RightHand);
    table.Field("LeftHand", &BuffaloController::LeftHand);
    table.Field("RightFoot", &BuffaloController::RightFoot);
    table.Field("LeftFoot", &BuffaloController::LeftFoot);
    table.Field("BuffaloBool", &BuffaloController::BuffaloBool);
    table.Field("GorillaBool", &BuffaloController::GorillaBool);
    table.Field("attackAnimations", &BuffaloController::attackAnimations);
    table.Field("randomIndex", &BuffaloController::randomIndex);
    table.Field("heldVehicle", &BuffaloController::heldVehicle);
    table.Field("heldVehicles", &BuffaloController::heldVehicles);
    table.Field("SelectedPlayer", &BuffaloController::SelectedPlayer);
    table.Operation("StartAttack", &BuffaloController::StartAttack);
    table.Operation("DisableFootCollider", &BuffaloController::DisableFootCollider);
    table.Operation("CheckAnimationState", &BuffaloController::CheckAnimationState);
}
