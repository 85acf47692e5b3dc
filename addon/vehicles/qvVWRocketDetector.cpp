/*
 * Ties the detector to the rider component found on its own object, and drops the detector when
 * there is none. Launchers call in from outside, and each call replaces the stored launcher.
 */
#include "addon/vehicles/qvVWRocketDetector.h"

#include "addon/vehicles/qvVehicleRider.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"

using namespace engine;

void qvVWRocketDetector::Start() {
    StartRoutine(FindRiderRoutine());
}

Routine qvVWRocketDetector::FindRiderRoutine() {
    // The lookup waits for the end of the frame, so a rider added earlier in that frame is still
    // found.
    co_await WaitEndOfFrame();
    qvVehicleRider* rider = GetComponent<qvVehicleRider>();
    if (rider == nullptr) {
        Object::Destroy(Ref<Object>(this));
        co_return;
    }
    vehicleRider = Ref<qvVehicleRider>(rider);
}

void qvVWRocketDetector::OnDetectedRocketLaunch(Ref<Transform> rocket) {
    targetRocket = rocket;
}

void qvVWRocketDetector::Describe(TypeTable<qvVWRocketDetector>& table) {
    table.Base<qvBehaviour>();
    table.Field("audioSource", &qvVWRocketDetector::audioSource);
    table.Field("warningClip", &qvVWRocketDetector::warningClip);
    table.Field("debugMode", &qvVWRocketDetector::debugMode);
}
