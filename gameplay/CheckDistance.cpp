/*
 * Switches listed objects by their distance from one reference body. Start takes the hub's
 * selected player as that body, and StartDelay launches a waiting routine that then starts the
 * endless CheckVehicleDistances loop, whose handle is kept in culling_. Timed passes and
 * CheckDistanceAgain both end in CullOnce, which reads `player` anew, so a change of body counts
 * from the next pass.
 */
#include "gameplay/CheckDistance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "world/DummyRobots.h"

using namespace engine;

void CheckDistance::Awake() {
    Instance = Ref<CheckDistance>(this);
}

void CheckDistance::Start() {
    if (const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        if (GameObject* selected = hub->SelectedPlayer.Resolve()) {
            player = Ref<Transform>(&selected->GetTransform());
        }
    }
    StartDelay();
}

void CheckDistance::StartDelay() {
    StartRoutine(StartCheckDistanceAgain(kStartDelay));
}

// A second start (StartDelay from a scene binding) replaces the running passes rather than adding another loop.
Routine CheckDistance::StartCheckDistanceAgain(float waitSeconds) {
    co_await WaitSeconds(waitSeconds);
    // Checked after the wait, not before it. Two StartDelay calls at 0 s and 2 s wake at 6 s and 8
    // s, and the second then stops the first one's loop, leaving one.
    if (culling_.IsRunning()) {
        StopRoutine(culling_);
    }
    culling_ = StartRoutine(CheckVehicleDistances());
}

Routine CheckDistance::CheckVehicleDistances() {
    while (true) {
        CullOnce();
        // checkInterval is read on each round, so a new value applies once the current wait has
        // ended.
        co_await WaitSeconds(checkInterval);
    }
}

void CheckDistance::EnableVehicle(Ref<GameObject> vehicle) {
    GameObject* object = vehicle.Resolve();
    if (object != nullptr && !object->IsActiveSelf()) {
        object->SetActive(true);
    }
}

void CheckDistance::DisableVehicle(Ref<GameObject> vehicle) {
    GameObject* object = vehicle.Resolve();
    if (object != nullptr && object->IsActiveSelf()) {
        object->SetActive(false);
    }
}

// Looks at neither distance nor PickedUp, so the next pass switches the far objects off again.
void CheckDistance::EnableAllVehicle() {
    for (const Ref<GameObject>& listed : vehicles) {
        EnableVehicle(listed);
    }
}

void CheckDistance::DisableAllVehicle() {
    for (const Ref<GameObject>& listed : vehicles) {
        DisableVehicle(listed);
    }
}

void CheckDistance::CheckDistanceAgain() {
    CullOnce();
}

void CheckDistance::CullOnce() {
    const Transform* body = player.Resolve();
    // Without a body to measure from, the listed objects keep their present state.
    if (body == nullptr) {
        return;
    }
    const Vector3 from = body->GetPosition();
    for (const Ref<GameObject>& listed : vehicles) {
        GameObject* object = listed.Resolve();
        if (object == nullptr) {
            continue;
        }
        if (Vector3::Distance(from, object->GetTransform().GetPosition()) > activationDistance) {
            DisableVehicle(listed);
            continue;
        }
        // A near object with no DummyRobots, or with PickedUp set, is left as it is: a pass can
        // switch it off when far but does not bring it back.
        const DummyRobots* marker = object->GetComponent<DummyRobots>();
        if (marker != nullptr && !marker->PickedUp) {
            EnableVehicle(listed);
        }
    }
}

void CheckDistance::Describe(TypeTable<CheckDistance>& table) {
    table.Field("vehicles", &CheckDistance::vehicles);
    table.Field("player", &CheckDistance::player);
    table.Field("activationDistance", &CheckDistance::activationDistance);
    table.Field("checkInterval", &CheckDistance::checkInterval);
    table.Operation("StartDelay", &CheckDistance::StartDelay);
    table.Operation("StartCheckDistanceAgain", &CheckDistance::StartCheckDistanceAgain);
    table.Operation("CheckVehicleDistances", &CheckDistance::CheckVehicleDistances);
    table.Operation("EnableVehicle", &CheckDistance::EnableVehicle);
    table.Operation("DisableVehicle", &CheckDistance::DisableVehicle);
    table.Operation("EnableAllVehicle", &CheckDistance::EnableAllVehicle);
    table.Operation("DisableAllVehicle", &CheckDistance::DisableAllVehicle);
    table.Operation("CheckDistanceAgain", &CheckDistance::CheckDistanceAgain);
}
