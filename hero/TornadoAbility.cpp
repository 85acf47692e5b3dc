/*
 * Scans a sphere around the tornado every frame and starts one routine for each tagged car not yet
 * in the vehicles list. Each routine then steers its car alone, frame by frame, through approach,
 * whirl and throw, while the scan goes on finding others. The list is what joins the two: a
 * routine enters its car at the start and removes it on every way out, and the scan skips whatever
 * is listed.
 */
#include "hero/TornadoAbility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "packages/traffic/TrafficVehicle.h"

#include <algorithm>

using namespace engine;

void TornadoAbility::Update() {
    PullVehicles();
}

void TornadoAbility::PullVehicles() {
    const std::vector<Ref<Collider>> found = Physics::OverlapSphere(GetTransform().GetPosition(), pullRadius);
    for (const Ref<Collider>& ref : found) {
        const Collider* collider = ref.Resolve();
        if (collider == nullptr || !collider->CompareTag(TrafficCarTag)) {
            continue;
        }
        // The body is looked up through the parents because a car's colliders may sit on child
        // objects; all of them then lead to the one body that the list is checked for.
        Rigidbody* body = collider->GetGameObject().GetComponentInParent<Rigidbody>();
        if (body == nullptr || IsHandling(Ref<Rigidbody>(body))) {
            continue;
        }
        // The routine enters the car into `vehicles` before it first waits, so the car's other colliders in
        // this same pass are skipped.
        StartRoutine(HandleVehicle(Ref<Rigidbody>(body)));
    }
}

// Every wait ends a frame in which the car may have been destroyed (blown up, taken out of traffic): it is looked
// up again after each, and a car that is gone ends its routine and leaves the list.
Routine TornadoAbility::HandleVehicle(Ref<Rigidbody> vehicle) {
    Rigidbody* body = vehicle.Resolve();
    if (body == nullptr) {
        co_return;
    }
    vehicles.push_back(vehicle);
    // The component is optional: a tagged car without it is still pulled in, with no driving to
    // stop.
    if (TrafficVehicle* traffic = body->GetGameObject().GetComponentInParent<TrafficVehicle>()) {
        traffic->StopDriving();
    }

    // The approach has no time limit and does not check pullRadius again; it ends when the car
    // comes within kWhirlStartDistance or is destroyed.
    while (true) {
        body = vehicle.Resolve();
        if (body == nullptr) {
            ForgetVehicle(vehicle);
            co_return;
        }
        const Vector3 toCentre = GetTransform().GetPosition() - body->GetPosition();
        if (toCentre.magnitude() <= kWhirlStartDistance) {
            break;
        }
        const float deltaTime = Time::deltaTime();
        // Acceleration mode ignores mass, so light and heavy cars are drawn in alike.
        body->AddForce(toCentre.normalized() * (pullForce * deltaTime), ForceMode::Acceleration);
        body->AddForce(Vector3::up * (liftForce * deltaTime), ForceMode::Acceleration);
        co_await WaitNextFrame();
    }

    const float whirlStart = Time::time();
    // A spinDuration of 0 skips the loop, which also keeps the division below from ever seeing a
    // zero.
    while (Time::time() - whirlStart < spinDuration) {
        body = vehicle.Resolve();
        if (body == nullptr) {
            ForgetVehicle(vehicle);
            co_return;
        }
        const float t = Mathf::Clamp01((Time::time() - whirlStart) / spinDuration);
        const float deltaTime = Time::deltaTime();
        const Vector3 centre = GetTransform().GetPosition();
        // Crossed with up, this gives a horizontal direction at right angles to the line to the
        // centre, which drives the car around instead of inward.
        const Vector3 inward = (centre - body->GetPosition()).normalized();
        body->AddForce(Vector3::Cross(inward, Vector3::up).normalized() * (spinForce * deltaTime),
                       ForceMode::Acceleration);
        // The target climbs with time: halfway through a 3 second whirl t is 0.5, so with a
        // maxHeight of 20 it hangs 10 meters above the centre. The centre is read each frame, so a
        // moving tornado takes its cars along.
        const Vector3 spinPoint = centre + Vector3::up * (maxHeight * t);
        body->AddForce((spinPoint - body->GetPosition()).normalized() * (pullForce * deltaTime),
                       ForceMode::Acceleration);
        co_await WaitNextFrame();
    }

    body = vehicle.Resolve();
    if (body != nullptr) {
        // The direction includes height, so a car high above the centre is thrown mostly upward.
        // As an impulse it depends on mass: 50 changes the speed of a 100 kg body by 0.5 m/s.
        const Vector3 outward = (body->GetPosition() - GetTransform().GetPosition()).normalized();
        body->AddForce(outward * pushForce, ForceMode::Impulse);
    }
    // Reached whether or not the car survived its last wait. Once off the list, a car still inside
    // pullRadius is caught again by the next scan.
    ForgetVehicle(vehicle);
}

bool TornadoAbility::IsHandling(Ref<Rigidbody> vehicle) const {
    return std::find(vehicles.begin(), vehicles.end(), vehicle) != vehicles.end();
}

void TornadoAbility::ForgetVehicle(Ref<Rigidbody> vehicle) {
    vehicles.erase(std::remove(vehicles.begin(), vehicles.end(), vehicle), vehicles.end());
}

void TornadoAbility::Describe(TypeTable<TornadoAbility>& table) {
    table.Field("pullRadius", &TornadoAbility::pullRadius);
    table.Field("pullForce", &TornadoAbility::pullForce);
    table.Field("liftForce", &TornadoAbility::liftForce);
    table.Field("spinForce", &TornadoAbility::spinForce);
    table.Field("spinDuration", &TornadoAbility::spinDuration);
    table.Field("maxHeight", &TornadoAbility::maxHeight);
    table.Field("pushForce", &TornadoAbility::pushForce);
    table.Field("TrafficCarTag", &TornadoAbility::TrafficCarTag);
    table.Field("radiusCurve", &TornadoAbility::radiusCurve);
    table.Field("vehicles", &TornadoAbility::vehicles);
    table.Operation("PullVehicles", &TornadoAbility::PullVehicles);
}
