#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RandomStream.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

class TouchJoystick;

// Drives the bull and the gorilla body from the virtual axes "Horizontal" and "Vertical". Lives on the body the
// hub spawns (the bull under the hero's robot anchor, the gorilla on its own character). Whatever carries the body
// moves it; this only plays its animator (walk, a yell after standing still, attacks), opens the limb hit volumes
// of an attack, and reacts to contacts: the bull rams enemies and traffic cars, the gorilla marks the traffic car
// it touches so its limb hit routine can throw it.
class BuffaloController final : public engine::Behaviour {
public:
    // The newest body controller; empty until one is made.
    static inline engine::Ref<BuffaloController> Instance;

    static constexpr int kRamEnemyDamage = 200;
    static constexpr float kRamPush = 15000.0f;       // impulse away from the bull
    static constexpr float kRamLift = 1000.0f;        // impulse upwards
    static constexpr float kRammedCarSeconds = 1.0f;  // from the ram to the copy's explosion

    engine::Ref<engine::GameObject> Buffalo;               // the body model
    engine::Ref<engine::Animator> BuffaloAnimator;         // the body's animator (humanoid rig)
    engine::Ref<engine::GameObject> attackParticleSystem;  // hidden at start, shown while an attack is on
    bool isAttacking = false;        // an attack was asked for; it plays at the next animation step
    bool isRunning = false;          // stick deflection above 0.5
    bool isMoving = false;           // any stick deflection
    bool isIdle = false;             // standing still: the yell timer runs
    float idleTimeThreshold = 2.5f;  // seconds stood before a yell
    float idleTimer = 0.0f;          // seconds stood so far
    engine::Ref<engine::AudioClip> yellClip;
    engine::Ref<engine::AudioClip> HitClip;
    engine::Ref<engine::AudioSource> audioSource;    // found or added at start
    engine::Ref<engine::Transform> cameraTransform;  // shaken by CameraShake
    float shakeDuration = 0.5f;                      // seconds
    float shakeMagnitude = 0.1f;                     // local units
    engine::Ref<TouchJoystick> joystick;           // the scene's stick, taken at start; the body reads the virtual axes
    engine::Ref<engine::Transform> headTransform;  // the bull's head bone
    engine::Ref<engine::GameObject> HeadCollider;  // made at start on the bull
    engine::Ref<engine::Transform> RightHand;
    engine::Ref<engine::Transform> LeftHand;
    engine::Ref<engine::Transform> RightFoot;
    engine::Ref<engine::Transform> LeftFoot;
    // The gorilla's hand and foot hit volumes, each with its attack box; made by the body itself, never scene data.
    engine::Ref<engine::GameObject> RightHandCollider;
    engine::Ref<engine::GameObject> RightFootCollider;
    engine::Ref<engine::GameObject> LeftHandCollider;           // declared by the design; never made
    engine::Ref<engine::GameObject> LeftFootCollider;           // declared by the design; never made
    bool BuffaloBool = false;                                   // this drives the bull
    bool GorillaBool = false;                                   // this drives the gorilla
    std::vector<std::string> attackAnimations;                  // the gorilla's attack states; at least one
    engine::RandomStream random;                                // picks the gorilla's attack
    int randomIndex = 0;                                        // last gorilla attack; 3 is the foot attack
    engine::Ref<engine::GameObject> heldVehicle;                // the physics copy of the last car the bull rammed
    std::vector<engine::Ref<engine::GameObject>> heldVehicles;  // rammed copies waiting to explode
    engine::Ref<engine::GameObject> SelectedPlayer;             // the traffic car the gorilla touched last

    // Bound to the body's attack button: the attack plays at the next animation step.
    void StartAttack();
    // Switches off the attack box of the last gorilla attack: the foot's for attack 3, the hand's for 0, 1, 2
    // and 4; nothing for any other attack. Called by the limb hit routine when the attack's window ends.
    void DisableFootCollider();
    // Ends a bull attack once its state has played through; the animation data may call it.
    void CheckAnimationState();
    // Shakes cameraTransform for shakeDuration; the animation data may start it.
    engine::Routine CameraShake();

    static void Describe(engine::TypeTable<BuffaloController>& table);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void InitializeComponents();
    void MakeLimbVolumes(engine::Animator& animator);
    void HandleMovement();
    void HandleAnimations();
    void HandleInput();
    void PlayYellAnimation();
    void PlayAttackAnimation();
    void PlayAttackAnimation_Gorilla();
    void ActivateAttack();
    void DeactivateAttack();
    void PlayOneShot(const engine::Ref<engine::AudioClip>& clip);
    void AttackNow();
    void RamEnemy(engine::Collider& other);
    void RamTrafficCar(engine::Collider& other);
    void MarkTrafficCar(engine::Collider& other);
    engine::Routine DestroyHeldVehicleAfterSeconds(engine::Ref<engine::GameObject> vehicle, float seconds);
};
