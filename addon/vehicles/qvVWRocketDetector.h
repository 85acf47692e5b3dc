#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine
class qvVehicleRider;

// Sits on a character that rides vehicles and records the launcher that last fired a rocket at it. Removes
// itself after its first frame when the character has no vehicle rider.
class qvVWRocketDetector : public qvBehaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioClip> warningClip;
    bool debugMode = false;
    engine::Ref<qvVehicleRider> vehicleRider;
    engine::Ref<engine::Transform> targetRocket;  // the launcher that fired last

    virtual void OnDetectedRocketLaunch(engine::Ref<engine::Transform> rocket);

    static void Describe(engine::TypeTable<qvVWRocketDetector>& table);

protected:
    void Start() override;

private:
    engine::Routine FindRiderRoutine();
};
