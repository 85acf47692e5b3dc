/*
 * Carries out one melee hit as a timed routine. EnableThis starts Punch, which waits for the
 * wind-up and then hands over to the gorilla's, the bull's or the hero's attack. Each of these
 * finds a struck body, pushes it, waits for it to settle, and then wrecks it if it belongs to a
 * traffic car. The struck body is kept in otherRigidbody, which carries it across the wait to
 * InstantiateDummyCar. Objects can disappear during a wait, so the routines hold references and
 * resolve them again afterwards.
 */
#include "hero/FootCollider.h"

#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "addon/core/qvThirdPersonMotor.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/SuperHero_CharacterController.h"
#include "hero/TrafficCarWreck.h"
#include "packages/traffic/TrafficVehicle.h"
#include "world/BuffaloController.h"
#include "world/UIManager.h"

#include <string>

using namespace engine;

namespace {

constexpr int kFootAttack = 3;
constexpr int kLastAttack = 4;

// Does nothing unless the gorilla body is out, so callers need not check that themselves.
void ShowGorillaCanvas(PlayerSkinsHandler& hub) {
    if (!hub.GorillaSpawnBool) {
        return;
    }
    if (GameObject* canvas = hub.GorillaCanvas.Resolve()) {
        canvas->SetActive(true);
    }
}

// The hub's body operations (attack done, attack box off) arrive with the gorilla and bull bodies; until then
// they are asked for by name and nothing answers.
void AskHub(PlayerSkinsHandler& hub, std::string_view operation) {
    hub.GetGameObject().SendMessage(operation, {}, false);
}

}  // namespace

void FootCollider::EnableThis(float time) {
    isActive = false;
    ActivePunchState(time);
}

// Returns without waiting for the hit; the rest happens in the routine.
void FootCollider::ActivePunchState(float wait) {
    StartRoutine(Punch(wait));
}

Routine FootCollider::Punch(float wait) {
    Debug::Log("Punch");
    co_await WaitSeconds(wait);

    // Looked up after the wait, so the attacker is chosen by the hub's flags at the moment of
    // impact, not when the window opened.
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        Debug::LogWarning("FootCollider.Punch: there is no gameplay hub to report the hit to");
        co_return;
    }
    // Each attacker ends its own attack: the gorilla's hit must not go on into the hero's, which would push and
    // blow up the struck body a second time and spend the hero's punch charge.
    if (hub->GorillaSpawnBool && hub->GorillaAttackBool) {
        co_await GorillaAttack(*hub);
        co_return;
    }
    if (hub->BuffaloSpawnBool) {
        co_await BuffaloAttack(*hub);
        co_return;
    }
    // Reached with GorillaAttackBool set but without the gorilla body. The punch stops here, so no
    // body is pushed and no punch charge is spent.
    if (hub->GorillaAttackBool) {
        ShowGorillaCanvas(*hub);
        co_return;
    }
    co_await HeroAttack();
}

Routine FootCollider::GorillaAttack(PlayerSkinsHandler& startHub) {
    Debug::Log("GorillaBool");
    // The parameter is a plain reference and could dangle once the routine has been suspended.
    // After the wait only hubRef may be used.
    const Ref<PlayerSkinsHandler> hubRef(startHub);
    // The gorilla has no target of its own: it strikes the car recorded in the UI manager for
    // entry, the one the trigger router records at a car door.
    if (const UIManager* cars = UIManager::instance.Resolve()) {
        if (const Transform* car = cars->TraficCarPos.Resolve()) {
            otherRigidbody = Ref<Rigidbody>(car->GetGameObject().GetComponent<Rigidbody>());
        }
    }
    Rigidbody* body = otherRigidbody.Resolve();
    if (body != nullptr) {
        Debug::Log("otherRigidbody");
        const SuperHero_CharacterController* hero = startHub._SuperHeroController.Resolve();
        if (const GameObject* particle = startHub.attackParticleSystem.Resolve();
            particle != nullptr && hero != nullptr) {
            ShowHitParticle(*particle, hero->RightFoot.Resolve(), hero->RightHand.Resolve(), startHub.randomIndex);
        }
        PushStruckBody(*body);
    }

    co_await WaitSeconds(kSettleSeconds);
    PlayerSkinsHandler* hub = hubRef.Resolve();
    if (hub == nullptr) {
        co_return;
    }
    AskHub(*hub, "AttackComplete");
    // The body may have been destroyed during the half second, so it is checked again before the
    // wreck is made.
    if (otherRigidbody.IsValid()) {
        InstantiateDummyCar();
    }
    // Leaves the flag set only for a flying hero. While it is set, the trigger router opens
    // neither the motorbike spot nor a marker.
    hub->MotorbikeBool = hub->Flying;
    AskHub(*hub, "DisableFootCollider");
    if (UIManager* cars = UIManager::instance.Resolve()) {
        cars->TraficCarPos.Reset();
    }
}

Routine FootCollider::BuffaloAttack(PlayerSkinsHandler& startHub) {
    Debug::Log("PlayerSkinsHandler");
    const Ref<PlayerSkinsHandler> hubRef(startHub);
    // The bull is fetched from the hub's InstantiatedGorilla slot, so the component lookup, not
    // the slot's name, tells which body is there. Without a BuffaloController, or with its
    // GorillaBool off, the attack ends without reporting completion.
    const GameObject* body = startHub.InstantiatedGorilla.Resolve();
    _BuffaloController = Ref<BuffaloController>(body != nullptr ? body->GetComponent<BuffaloController>() : nullptr);
    BuffaloController* bull = _BuffaloController.Resolve();
    if (bull == nullptr || !bull->GorillaBool) {
        co_return;
    }
    const GameObject* selected = bull->SelectedPlayer.Resolve();
    // A swing with no target pushes nothing, but still reports the attack as complete one frame
    // later.
    if (selected == nullptr) {
        co_await WaitNextFrame();
        if (PlayerSkinsHandler* hub = hubRef.Resolve()) {
            AskHub(*hub, "AttackComplete");
        }
        co_return;
    }

    Debug::Log("GorillaBool");
    // The selected object may be a child part of what is struck, so the rigidbody is searched for
    // up through its parents.
    otherRigidbody = Ref<Rigidbody>(selected->GetComponentInParent<Rigidbody>());
    if (Rigidbody* struck = otherRigidbody.Resolve()) {
        Debug::Log("otherRigidbody");
        if (const GameObject* particle = bull->attackParticleSystem.Resolve()) {
            ShowHitParticle(*particle, bull->RightFoot.Resolve(), bull->RightHand.Resolve(), bull->randomIndex);
        }
        PushStruckBody(*struck);
        bull->SelectedPlayer.Reset();
    }

    co_await WaitSeconds(kSettleSeconds);
    PlayerSkinsHandler* hub = hubRef.Resolve();
    if (hub == nullptr) {
        co_return;
    }
    AskHub(*hub, "AttackComplete");
    if (otherRigidbody.IsValid()) {
        InstantiateDummyCar();
    }
    hub->MotorbikeBool = hub->Flying;
    // The bull closes its hit volume on its own component, where the gorilla's attack asks the hub
    // by name.
    if (BuffaloController* after = _BuffaloController.Resolve()) {
        after->DisableFootCollider();
    }
}

Routine FootCollider::HeroAttack() {
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    SuperHero_CharacterController* hero = hub != nullptr ? hub->_SuperHeroController.Resolve() : nullptr;
    if (hero == nullptr) {
        Debug::LogWarning("FootCollider.Punch: the hub has no hero to end the attack of");
        co_return;
    }
    const Ref<SuperHero_CharacterController> heroRef(hero);
    // Gives a target one more frame to appear. If none does, the routine still goes on to its end
    // and spends a punch charge.
    if (!hero->currentTarget.IsValid()) {
        co_await WaitNextFrame();
        hero = heroRef.Resolve();
        if (hero == nullptr) {
            co_return;
        }
    }

    if (const GameObject* target = hero->currentTarget.Resolve()) {
        otherRigidbody = Ref<Rigidbody>(target->GetComponent<Rigidbody>());
    }
    Rigidbody* heroBody = hero->_rigidbody.Resolve();
    if (Rigidbody* body = otherRigidbody.Resolve()) {
        if (heroBody != nullptr) {
            // Holds the hero in place while the struck body flies off. After the settle time the
            // constraint is replaced by FreezeRotation, which lets him move again without tipping
            // over.
            heroBody->SetConstraints(RigidbodyConstraints::FreezePosition);
        }
        PushStruckBody(*body);
        hero->currentTarget.Reset();
    }

    co_await WaitSeconds(kSettleSeconds);
    hero = heroRef.Resolve();
    PlayerSkinsHandler* after = PlayerSkinsHandler::Instance.Resolve();
    if (hero == nullptr || after == nullptr) {
        co_return;
    }
    if (Rigidbody* body = hero->_rigidbody.Resolve()) {
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    }
    if (otherRigidbody.IsValid()) {
        InstantiateDummyCar();
    }
    after->MotorbikeBool = after->Flying;
    // Comes after the null checks, so a hero or hub lost during the wait costs no charge.
    SpendPunchCharge(*after);
    ShowGorillaCanvas(*after);
}

// Order matters: the vehicle must stop driving itself, and the body must stop being kinematic,
// before the impulse, because a kinematic body ignores forces.
void FootCollider::PushStruckBody(Rigidbody& body) {
    if (TrafficVehicle* vehicle = body.GetGameObject().GetComponentInParent<TrafficVehicle>()) {
        vehicle->StopDriving();
    }
    body.SetIsKinematic(false);
    // The direction is measured from the attacker's root, so the limb's pose does not skew it. A
    // body 3 m along x and 4 m along z from the root gives (0.6, 0, 0.8), an impulse of (60000,
    // 100, 80000).
    const Vector3 away = (body.GetTransform().GetPosition() - GetTransform().GetRoot().GetPosition()).normalized();
    body.AddForce(away * kPushForce + Vector3::up * kPushUpward, ForceMode::Impulse);
}

// Attack 3 is a kick; 0, 1, 2 and 4 strike with the hand; any other number shows nothing.
void FootCollider::ShowHitParticle(const GameObject& particle, Transform* foot, Transform* hand, int attack) {
    if (attack < 0 || attack > kLastAttack) {
        return;
    }
    Transform* limb = attack == kFootAttack ? foot : hand;
    if (limb == nullptr) {
        return;
    }
    GameObject& made = Instantiate(particle, limb->GetPosition(), Quaternion::identity);
    attackParticleSystem = Ref<GameObject>(made);
    // Destruction is delayed so that the particle can play; attackParticleSystem stops resolving
    // once it is gone.
    Object::Destroy(Ref<Object>(&made), kParticleSeconds);
}

void FootCollider::InstantiateDummyCar() {
    const Rigidbody* body = otherRigidbody.Resolve();
    TrafficVehicle* vehicle = body != nullptr ? body->GetGameObject().GetComponentInParent<TrafficVehicle>() : nullptr;
    if (vehicle == nullptr) {
        // A dummy, an enemy or a crate was struck: nothing to blow up.
        return;
    }

    GameObject* explosion = TrafficCarWreck::BlowUp(*vehicle);
    // Overwritten even when no explosion was made, so heldVehicle never keeps one from an earlier
    // car.
    heldVehicle = explosion != nullptr ? Ref<GameObject>(explosion) : Ref<GameObject>();
}

void FootCollider::EnableControlsInvoke() {
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    SuperHero_CharacterController* hero = hub != nullptr ? hub->_SuperHeroController.Resolve() : nullptr;
    if (hero == nullptr) {
        Debug::LogWarning("FootCollider.EnableControlsInvoke: the hub has no hero");
        return;
    }

    if (qvThirdPersonController* controller = hero->_qvThirdPersonController.Resolve()) {
        controller->SetEnabled(true);
    }
    // The input component is found above this limb, while the controller and motor come from the
    // hub's hero. Each is optional, and a missing one does not stop the others.
    if (qvThirdPersonInput* input = GetComponentInParent<qvThirdPersonInput>()) {
        input->SetEnabled(true);
    }
    if (qvThirdPersonMotor* motor = hero->_qvThirdPersonMotor.Resolve()) {
        motor->freeSpeed.rotateWithCamera = false;
    }
    hero->currentTarget.Reset();
}

void FootCollider::SpendPunchCharge(PlayerSkinsHandler& hub) const {
    // The counter, its saved value and its label change together: from 5, the hub holds 4, the
    // preferences store 4 and the label reads 4.
    hub.PunchFollowCounter -= 1;
    PlayerPrefs::SetInt("PunchFollowCounter", hub.PunchFollowCounter);
    if (Text* shown = hub.PunchFollowText.Resolve()) {
        shown->SetText(std::to_string(hub.PunchFollowCounter));
    }
}

void FootCollider::Describe(TypeTable<FootCollider>& table) {
    table.Field("kickForce", &FootCollider::kickForce);
    table.Field("otherRigidbody", &FootCollider::otherRigidbody);
    table.Field("_BuffaloController", &FootCollider::_BuffaloController);
    table.Field("isActive", &FootCollider::isActive);
    table.Field("heldVehicle", &FootCollider::heldVehicle);
    table.Field("attackParticleSystem", &FootCollider::attackParticleSystem);
    // The operation names are strings that animation events can call, so renaming a method must
    // not change its string here.
    table.Operation("EnableThis", &FootCollider::EnableThis);
    table.Operation("ActivePunchState", &FootCollider::ActivePunchState);
    table.Operation("Punch", &FootCollider::Punch);
    table.Operation("InstantiateDummyCar", &FootCollider::InstantiateDummyCar);
    table.Operation("EnableControlsInvoke", &FootCollider::EnableControlsInvoke);
}
