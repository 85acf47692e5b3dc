// What the gameplay scene sets for the motorbike the hub hands out.
#include "tests/support/SceneWiring.h"

namespace {

// The two wheels use the same qvMotorcycleWheel but are not interchangeable: the front one lists
// suspension, the rear one rearAxle and rearShockAbsorber. The arm and the shock absorber do not
// hang under the wheel; they sit under Motorbike/Body, each below its own pivot, and have their
// own body and wheelModel fields. Moving either one to another parent changes its path here. The
// grips and footrests of qvMotorcycle, such as ikLeftHand, are listed in kRidersWiring, so that
// component's fields are spread over two tables.
const testing_support::SceneWiring kMotorcycleWiring{
    "motorcycle",
    {
        {"GamePlay", "GamePlay", "PlayerSkinsHandler", {"MotorbikePrefab"}},
        {"GamePlay",
         "Motorbike",
         "qvMotorcycle",
         {"wheelList", "bodyTransform", "centerOfMass", "steeringWheel", "wheelFrictionData", "groundData"}},
        {"GamePlay",
         "Motorbike",
         "qvEngineSound",
         {"idleAudioSource", "lowAudioSource", "midAudioSource", "highAudioSource", "reverseAudioSource",
          "nonSpatialSource", "acEngineStart", "acEngineStop", "acBrake", "acGearShift"}},
        {"GamePlay",
         "Motorbike/FrontWheel",
         "qvMotorcycleWheel",
         {"wheelModel", "skidmarkManagerPrefab", "suspension"}},
        {"GamePlay",
         "Motorbike/RearWheel",
         "qvMotorcycleWheel",
         {"wheelModel", "skidmarkManagerPrefab", "rearAxle", "rearShockAbsorber"}},
        {"GamePlay", "Motorbike/FrontWheel", "WheelCollider", {}},
        {"GamePlay", "Motorbike/Body/RearAxlePivot/RearAxleArm", "qvMotorcycleRearAxle", {"body", "wheelModel"}},
        {"GamePlay", "Motorbike/Body/RearShockPivot/RearShock", "qvMotorcycleShockAbsorber", {"body", "wheelModel"}},
        {"GamePlay", "Motorbike/Body/BoostExplosions", "qvBoostExplostionPlayer", {"boostExplosionPlayers"}},
        {"GamePlay", "Motorbike/Body/HeadLight", "qvHeadLight", {}},
        {"GamePlay", "Motorbike/Body/BrakeLight", "qvBrakeLight", {}},
        {"GamePlay", "Motorbike/Body/Exhaust", "qvExhaustManager", {}},
        {"GamePlay",
         "Motorbike/Speedometer",
         "qvSpeedometer",
         {"speedometerBG", "needleTransform", "speedText", "gearText", "healthSlider", "staminaSlider"}},
    }};

}  // namespace
