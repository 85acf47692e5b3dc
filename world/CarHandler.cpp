/*
 * Handles what a driven vehicle touches, along with its track animation and its gun. Collisions
 * push and damage enemies or blow up traffic cars, while triggers report finishes, failures and
 * fish. Run results go through the shared hub, whose mode flags decide which level counter moves
 * and which panel shows. Each frame also scrolls the track texture and answers the shoot button.
 */
#include "world/CarHandler.h"

#include "addon/vehicles/qvVWDeadExplosion.h"
#include "addon/vehicles/qvVWLauncher.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/BoatModeController.h"
#include "gameplay/FishBehavior.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/TrafficCarWreck.h"
#include "packages/car/CarController.h"
#include "packages/thirdperson/DamageDelivery.h"
#include "packages/thirdperson/DamageRecord.h"
#include "packages/traffic/TrafficVehicle.h"
#include "world/FinishPointHandler.h"
#include "world/UIManager.h"

using namespace engine;

namespace {

constexpr float kMinTrackSpeed = 1.0f;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* resolved = object.Resolve()) {
        resolved->SetActive(shown);
    }
}

}  // namespace

void CarHandler::Start() {
    TankPosition = GetTransform().GetPosition();
    TankRotation = GetTransform().GetRotation();
    // May stay empty; TyreMovement and ReachFinish both check for that.
    carController = Ref<CarController>(GetGameObject().GetComponent<CarController>());
}

void CarHandler::Update() {
    if (Tanktyrebool) {
        TyreMovement();
    }
    // A press with no weapon assigned does nothing.
    if (CrossPlatformInputManager::GetButtonDown("Shoot")) {
        if (qvVWLauncher* gun = weapon.Resolve()) {
            gun->Shoot();
        }
    }
}

void CarHandler::TyreMovement() {
    const CarController* car = carController.Resolve();
    Renderer* tracks = TankTyreMaterial.Resolve();
    // The flag is tested again because TyreMovement is also a table operation and can be called
    // without going through Update. At a speed of 1 or less the tracks stand still.
    if (!Tanktyrebool || car == nullptr || tracks == nullptr || car->GetSpeed() <= kMinTrackSpeed) {
        return;
    }
    // Adds to the stored offset so the texture moves on from where it stopped. At speed 10 with an
    // offsetSpeed of 0.1, a 0.02 s frame adds 0.02.
    currentOffset.y += car->GetSpeed() * offsetSpeed * Time::deltaTime();
    if (Material* material = tracks->material().Resolve()) {
        material->SetTextureOffset("_MainTex", currentOffset);
    }
}

// Steps through 0 to last and wraps: with last = 9, 8 gives 9 and 9 gives 0. A count already past
// last also returns to 0.
int CarHandler::NextRunLevel(int count, int last) {
    return count >= last ? 0 : count + 1;
}

void CarHandler::OnCollisionEnter(const Collision& collision) {
    GameObject* hit = collision.gameObject.Resolve();
    if (hit == nullptr) {
        return;
    }
    // Enemies are handled before EnableCollision is looked at, so that switch affects traffic cars
    // only.
    if (hit->CompareTag("Enemy")) {
        RamEnemy(collision);
        return;
    }
    const Collider* collider = collision.collider.Resolve();
    if (EnableCollision && collider != nullptr && hit->CompareTag("TrafficCar")) {
        BlowUpTrafficCar(*hit, *collider);
    }
}

void CarHandler::OnTriggerEnter(Collider& other) {
    GameObject& touched = other.GetGameObject();
    if (touched.CompareTag("FinishPoint")) {
        ReachFinish(touched);
    }
    if (touched.CompareTag("Fail")) {
        ReachFail();
    }
    // Fish are known by component, not by tag, so this test runs whatever the tag tests found. The
    // hunt is told which object was touched.
    if (const FishBehavior* fish = touched.GetComponent<FishBehavior>()) {
        if (BoatModeController* hunt = fish->boatModeController.Resolve()) {
            hunt->OnBoatTriggered(Ref<GameObject>(touched));
        }
    }
}

// The push grows with the distance between the two centres: it is not normalised, so a head-on touch at a
// small distance pushes little while the damage is always full.
void CarHandler::RamEnemy(const Collision& collision) {
    Rigidbody* enemyBody = collision.rigidbody.Resolve();
    const Collider* enemyCollider = collision.collider.Resolve();
    GameObject* enemy = collision.gameObject.Resolve();
    // Overwritten on each enemy hit, and left empty when that enemy has no rigid body.
    vehicleRigidbody = Ref<Rigidbody>(enemyBody);
    if (enemyBody != nullptr && enemyCollider != nullptr) {
        const Vector3 away = enemyCollider->GetTransform().GetPosition() - GetTransform().GetPosition();
        enemyBody->AddForce(away * kRamImpulse, ForceMode::Impulse);
    }
    // Separate from the push, so an enemy without a rigid body still takes the damage.
    if (enemy != nullptr) {
        DamageRecord damage(kRamDamage);
        damage.sender = Ref<Transform>(&GetTransform());
        DamageDelivery::ApplyDamage(*enemy, damage);
    }
}

// Has two ways to wreck a car. In the tank mission, a car carrying qvVWDeadExplosion is replaced
// by an explosion and destroyed here. Any other goes to TrafficCarWreck::BlowUp, provided a
// TrafficVehicle is found on it or above it.
void CarHandler::BlowUpTrafficCar(GameObject& hit, const Collider& collider) {
    const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hit.GetComponent<qvVWDeadExplosion>() != nullptr && hub != nullptr && hub->TankMissionBool) {
        // Spawned while the car still exists, since the explosion is built from it; heldVehicle
        // then refers to the explosion, not the car.
        GameObject* explosion = TrafficCarWreck::SpawnExplosion(hit, collider.GetTransform());
        heldVehicle = Ref<GameObject>(explosion);
        Object::Destroy(Ref<Object>(&hit));
        return;
    }
    TrafficVehicle* vehicle = hit.GetComponentInParent<TrafficVehicle>();
    if (vehicle == nullptr) {
        return;
    }
    heldVehicle = Ref<GameObject>(TrafficCarWreck::BlowUp(*vehicle));
}

// The car is held braking with full steering until the hub ends the run. A finish without a handler still steps
// the level but plays no ending.
void CarHandler::ReachFinish(GameObject& finish) {
    if (CarController* car = carController.Resolve()) {
        car->SetInputs(0.0f, 1.0f, 1.0f);
    }
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    // Without a hub the car is still held, but no level is stepped and no ending plays.
    if (hub == nullptr) {
        return;
    }
    FinishPointHandler* handler = finish.GetComponent<FinishPointHandler>();
    if (hub->MegaRampBool) {
        // The counter moves before the handler runs, so FinishPoint already sees the next level in
        // the hub; after the last level it sees 0.
        hub->MegaRampCount = NextRunLevel(hub->MegaRampCount, kLastMegaRampLevel);
        if (handler != nullptr) {
            handler->FinishPoint();
        }
        Debug::Log("FinishPoint");
    }
    // Tested on its own rather than as an alternative, so with both mode flags set both counters
    // step.
    if (hub->CarParkingBool) {
        hub->CarParkingCount = NextRunLevel(hub->CarParkingCount, kLastCarParkingLevel);
        if (handler != nullptr) {
            handler->FinishPointCarParking();
        }
        Debug::Log("FinishPoint CarParkingBool");
    }
}

// Shows the failure panel of the active mode and leaves the level counters alone, so the same
// level comes up again.
void CarHandler::ReachFail() {
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub != nullptr && hub->MegaRampBool) {
        SetShown(hub->MegaRampFailPannel, true);
        hub->ShowAdd();
    }
    if (hub != nullptr && hub->CarParkingBool) {
        SetShown(hub->CarParkingFailPannel, true);
        hub->ShowAdd();
    }
    // The driving canvas is hidden in any mode, even when there is no hub.
    if (const UIManager* cars = UIManager::instance.Resolve()) {
        SetShown(cars->DCC_Canvas, false);
    }
}

void CarHandler::Describe(TypeTable<CarHandler>& table) {
    table.Field("TankBool", &CarHandler::TankBool);
    table.Field("EnableCollision", &CarHandler::EnableCollision);
    table.Field("Tanktyrebool", &CarHandler::Tanktyrebool);
    table.Field("TankTyreMaterial", &CarHandler::TankTyreMaterial);
    table.Field("offsetSpeed", &CarHandler::offsetSpeed);
    table.Field("currentOffset", &CarHandler::currentOffset);
    table.Field("TankPosition", &CarHandler::TankPosition);
    table.Field("TankRotation", &CarHandler::TankRotation);
    table.Field("BoatBool", &CarHandler::BoatBool);
    table.Field("BoatParticle", &CarHandler::BoatParticle);
    table.Field("EnableWeapon", &CarHandler::EnableWeapon);
    table.Field("weapon", &CarHandler::weapon);
    table.Field("carController", &CarHandler::carController);
    table.Field("heldVehicle", &CarHandler::heldVehicle);
    table.Field("vehicleRigidbody", &CarHandler::vehicleRigidbody);
    table.Operation("TyreMovement", &CarHandler::TyreMovement);
}
