// What the gameplay scene sets for the harbour: swimming on both heroes, the water and its volumes, the ambience
// on the camera, and the wall run.
#include "tests/support/SceneWiring.h"

#include <string>
#include <vector>

namespace {

// Both hero rows below share this list, so the two heroes are held to the same fields. The scene
// walk looks each name up as a field of qvSwimmingShooter: an unknown name is reported as no such
// field, a null or empty value as not set, so renaming a field means changing it here too.
const std::vector<std::string> kSwimmerFields{"waterSurfaceTarget", "oxygenSlider", "mouthBubbleFX",
                                              "divingWaterSplashFXPrefab", "swimWaterSplashFXPrefab"};

// Each row gives scene, object path, component and the fields that must be filled. An empty field
// list still asks that the object exists and carries the component. In a path such as
// "Hero0/MouthBubbles" the part before the first slash must name a root object.
const testing_support::SceneWiring kWaterWiring{
    "harbour, swimming and the wall run",
    {
        {"GamePlay", "Hero0", "qvSwimmingShooter", kSwimmerFields},
        {"GamePlay", "Hero1", "qvSwimmingShooter", kSwimmerFields},
        {"GamePlay", "Hero0", "qvWallRun", {}},
        {"GamePlay", "Hero1", "qvWallRun", {}},
        {"GamePlay", "Hero0", "qvRagdollWaterResistance", {}},
        {"GamePlay", "Hero1", "qvRagdollWaterResistance", {}},
        {"GamePlay", "Hero0/MouthBubbles", "qvParticleEmitter", {"particleSystems"}},
        {"GamePlay", "Hero1/MouthBubbles", "qvParticleEmitter", {"particleSystems"}},
        {"GamePlay", "Main Camera", "qvWaterAmbient", {"aboveWaterAudioSource", "underWaterAudioSource"}},
        {"GamePlay", "Main Camera/AboveWaterAmbient", "AudioLowPassFilter", {}},
        {"GamePlay", "PlayerCanvas/OxygenBar", "Slider", {"fillRect"}},
        {"GamePlay", "HarbourWater", "BoxCollider", {}},
        {"GamePlay", "HarbourQuay", "BoxCollider", {}},
        {"GamePlay", "QuayRamp", "BoxCollider", {}},
        {"GamePlay", "HarbourBeach", "BoxCollider", {}},
        {"GamePlay", "DivingEdge", "qvMSwimmingDivingTrigger", {}},
        {"GamePlay", "BeachExit", "qvMSwimmingExitWaterTrigger", {}},
        {"GamePlay", "OxygenBubble", "qvOxygenItem", {}},
        {"GamePlay", "HarbourBuoy", "qvWaveObjectBuoyancy", {}},
        {"GamePlay", "HarbourRunWall", "BoxCollider", {}},
        {"GamePlay", "WaterCameraStates", "ThirdPersonCameraStateSet", {"targetCamera", "cameraStates"}},
    }};

}  // namespace
