/*
 * Runs the stone power as a timed chain: a key press casts a ray through the crosshair,
 * ExecutePunch stores where the struck object stands and starts animation and sound, SpawnStone
 * follows after stoneFallDelay, and a per-frame routine lowers the stone and then crushes what
 * lies around the landing point. targetPosition carries the aim across the delay, since the call
 * made by name passes no arguments. From the spawn on, the routine works with its own copy, so a
 * later punch does not redirect a falling stone.
 */
#include "hero/PowerStonePunch.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/SuperHero_CharacterController.h"

#include <optional>

using namespace engine;

void PowerStonePunch::Start() {
    audioSource = Ref<AudioSource>(GetComponent<AudioSource>());
    animator = Ref<Animator>(GetComponent<Animator>());
    playerCamera = Ref<Camera>(Camera::main());
}

void PowerStonePunch::Update() {
    if (!Input::GetKeyDown(KeyCode::P)) {
        return;
    }
    // Asked for afresh on each press instead of using playerCamera, so a main camera that changed
    // since Start is the one aimed through.
    const Camera* camera = Camera::main();
    const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    const RectTransform* crosshair = hub != nullptr ? hub->crosshair.Resolve() : nullptr;
    const SuperHero_CharacterController* hero = SuperHero_CharacterController::instance.Resolve();
    if (camera == nullptr || crosshair == nullptr || hero == nullptr) {
        return;
    }

    const Vector2 aim = crosshair->GetScreenRect().center();
    const Ray ray = camera->ScreenPointToRay(Vector3(aim.x, aim.y, 0.0f));
    std::optional<RaycastHit> hit = Physics::Raycast(ray, hero->maxLockDistance, hero->targetLayer.value);
    const Collider* collider = hit ? hit->collider.Resolve() : nullptr;
    if (collider == nullptr) {
        return;
    }
    Debug::Log("On Button DOwnnnnnnnnnnnnnnnn");
    ExecutePunch(Ref<GameObject>(collider->GetGameObject()));
}

void PowerStonePunch::ExecutePunch(Ref<GameObject> selected) {
    Debug::Log("On ExecutePunchhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh");
    const GameObject* target = selected.Resolve();
    if (target == nullptr) {
        return;
    }

    // This is the struck object's own position, not the spot where the ray met its collider. It is
    // fixed now: an object that drives off during the delay is not followed.
    targetPosition = target->GetTransform().GetPosition();
    Animator* player = animator.Resolve();
    if (const AnimationClip* clip = punchAnimation.Resolve(); player != nullptr && clip != nullptr) {
        player->Play(clip->GetName());
    }
    if (AudioSource* source = audioSource.Resolve(); source != nullptr && punchSound.IsValid()) {
        source->PlayOneShot(punchSound);
    }
    // Reached even when animation or sound is absent. The method is named by string, so renaming
    // SpawnStone means changing this text and its entry in Describe too.
    Invoke("SpawnStone", stoneFallDelay);
}

void PowerStonePunch::SpawnStone() {
    const GameObject* prefab = fallingStonePrefab.Resolve();
    if (prefab == nullptr) {
        Debug::LogWarning("PowerStonePunch.SpawnStone: '{}' has no falling stone", GetGameObject().GetName());
        return;
    }

    // With the default height of 10, a target at y = 2 gets its stone at y = 12, straight above.
    GameObject& stone =
        Instantiate(*prefab, targetPosition + Vector3::up * stoneHeightAboveTarget, Quaternion::identity);
    stone.SetActive(true);
    StartRoutine(HandleStoneImpact(Ref<GameObject>(stone), targetPosition));
}

// Each frame the stone covers a share of what is left of its fall; that share never quite reaches the ground,
// so the stone lands once it is within kLandDistance.
Routine PowerStonePunch::HandleStoneImpact(Ref<GameObject> stone, Vector3 target) {
    while (true) {
        // Resolved anew after each wait, because the stone may have been destroyed between frames;
        // the routine then ends without crushing anything.
        GameObject* falling = stone.Resolve();
        if (falling == nullptr) {
            co_return;
        }
        Transform& pose = falling->GetTransform();
        // At or below the target's height counts as landed, which also covers a zero or negative
        // stoneHeightAboveTarget.
        if (pose.GetPosition().y <= target.y) {
            break;
        }
        if (Vector3::Distance(pose.GetPosition(), target) < kLandDistance) {
            pose.SetPosition(target);
            break;
        }
        // At 60 frames per second the share is 5 / 60, about 0.083, so 10 m becomes 9.17 m after
        // one step and drops under 0.05 m after some 61 steps, about a second. For frames of 0.2 s
        // or longer the clamp caps the share at 1, and the stone lands in one step.
        const float share = Mathf::Clamp(Time::deltaTime() * kFallRate, 0.0f, 1.0f);
        pose.SetPosition(Vector3::Lerp(pose.GetPosition(), target, share));
        co_await WaitNextFrame();
    }

    CrushAt(target);
    if (stone.IsValid()) {
        Object::Destroy(Ref<Object>(stone));
    }
}

void PowerStonePunch::CrushAt(Vector3 target) {
    // Works per collider, effects included: two single-collider vehicles in reach give two left
    // stones, two impact effects and two hit sounds.
    for (const Ref<Collider>& found : Physics::OverlapSphere(target, kImpactRadius)) {
        const Collider* collider = found.Resolve();
        if (collider == nullptr) {
            continue;
        }
        GameObject& crushed = collider->GetGameObject();
        if (!crushed.CompareTag("Vehicle") && !crushed.CompareTag("Pedestrian")) {
            continue;
        }
        GameObject* left = nullptr;
        if (const GameObject* prefab = leftStonePrefab.Resolve()) {
            // The left stone stands where the struck collider was, whereas the impact effect below
            // plays at the landing point.
            left = &Instantiate(*prefab, collider->GetTransform().GetPosition(), Quaternion::identity);
            left->SetActive(true);
        }
        Object::Destroy(Ref<Object>(&crushed));
        if (const GameObject* effect = impactEffectPrefab.Resolve()) {
            GameObject& made = Instantiate(*effect, target, Quaternion::identity);
            made.SetActive(true);
            Object::Destroy(Ref<Object>(&made), impactEffectDestroyDelay);
        }
        if (AudioSource* source = audioSource.Resolve(); source != nullptr && hitSound.IsValid()) {
            source->PlayOneShot(hitSound);
        }
        if (left != nullptr) {
            Object::Destroy(Ref<Object>(left), stoneDestroyDelay);
        }
    }
}

void PowerStonePunch::Describe(TypeTable<PowerStonePunch>& table) {
    table.Field("fallingStonePrefab", &PowerStonePunch::fallingStonePrefab);
    table.Field("leftStonePrefab", &PowerStonePunch::leftStonePrefab);
    table.Field("impactEffectPrefab", &PowerStonePunch::impactEffectPrefab);
    table.Field("punchSound", &PowerStonePunch::punchSound);
    table.Field("hitSound", &PowerStonePunch::hitSound);
    table.Field("punchAnimation", &PowerStonePunch::punchAnimation);
    table.Field("stoneFallDelay", &PowerStonePunch::stoneFallDelay);
    table.Field("stoneHeightAboveTarget", &PowerStonePunch::stoneHeightAboveTarget);
    table.Field("impactEffectDestroyDelay", &PowerStonePunch::impactEffectDestroyDelay);
    table.Field("stoneDestroyDelay", &PowerStonePunch::stoneDestroyDelay);
    table.Field("punchForce", &PowerStonePunch::punchForce);
    table.Field("raycastDistance", &PowerStonePunch::raycastDistance);
    table.Field("audioSource", &PowerStonePunch::audioSource);
    table.Field("animator", &PowerStonePunch::animator);
    table.Field("playerCamera", &PowerStonePunch::playerCamera);
    table.Field("targetPosition", &PowerStonePunch::targetPosition);
    // HandleStoneImpact is not listed, as SpawnStone starts it directly as a routine, with
    // arguments.
    table.Operation("ExecutePunch", &PowerStonePunch::ExecutePunch);
    table.Operation("SpawnStone", &PowerStonePunch::SpawnStone);
}
