// What the gameplay scene sets for the grappling hook, the grappling rope, the landing roll, the multi-jump and its wings, and the jump pad.
#include "tests/support/SceneWiring.h"

#include <string>
#include <vector>

namespace {

// Shared by the qvGrapplingRope rows of Hero0 and Hero1, so a field added here applies to both
// heroes at once. The qvGrapplingHook rows keep their own list, which has springRope alone.
const std::vector<std::string> kRopeFields{"springRope", "targetCamera", "crosshairImage", "crosshairSprite",
                                           "RopeImage"};

// Each row gives the scene, the object's path with slashes between parent and child, the component
// type and the names of its fields; an empty list names a component without any field. These are
// plain strings, so renaming an object or a member in C++ or in the scene gives no compile error
// here, and the row has to be edited by hand. Hero0 and Hero1 have matching rows, so a change for
// one hero needs its twin. The two ropes are separate children: HookRope carries qvHookSpringRope,
// GrappleRope carries qvSpringRope.
const testing_support::SceneWiring kAbilitiesWiring{
    "grappling hook, grappling rope, landing roll, multi-jump with wings and jump pad",
    {
        {"GamePlay", "Hero0", "qvGrapplingHook", {"springRope"}},
        {"GamePlay", "Hero1", "qvGrapplingHook", {"springRope"}},
        {"GamePlay", "Hero0", "qvGrapplingRope", kRopeFields},
        {"GamePlay", "Hero1", "qvGrapplingRope", kRopeFields},
        {"GamePlay", "Hero0", "qvLandingRoll", {}},
        {"GamePlay", "Hero1", "qvLandingRoll", {}},
        {"GamePlay", "Hero0", "qvMultiJump", {}},
        {"GamePlay", "Hero1", "qvMultiJump", {}},
        {"GamePlay", "Hero0/Wings", "qvAngelWing", {}},
        {"GamePlay", "Hero1/Wings", "qvAngelWing", {}},
        {"GamePlay", "Hero0/HookRope", "qvHookSpringRope", {}},
        {"GamePlay", "Hero1/HookRope", "qvHookSpringRope", {}},
        {"GamePlay", "Hero0/GrappleRope", "qvSpringRope", {}},
        {"GamePlay", "Hero1/GrappleRope", "qvSpringRope", {}},
        {"GamePlay", "Hero0/Armature/Hips/LeftHand", "Transform", {}},
        {"GamePlay", "Hero1/Armature/Hips/LeftHand", "Transform", {}},
        {"GamePlay", "HookTarget", "qvGrapplingHookTarget", {"hookTargetTransform", "destinationTransform"}},
        {"GamePlay", "HookPickUp", "qvGrapplingHookCollectable", {}},
        {"GamePlay", "RopePickUp", "qvGrapplingRopeCollectable", {}},
        {"GamePlay", "RopeBuilding", "BoxCollider", {}},
        {"GamePlay", "PlayerCanvas/GrapplingHookPanel", "qvGrapplingHookUI", {"background", "amountText"}},
        {"GamePlay", "PlayerCanvas/GrapplingRopePanel", "qvGrapplingRopeUI", {"background", "amountText"}},
        {"GamePlay", "PlayerCanvas/ScreenCrosshair", "qvScreenCrosshair", {"aimCenter", "aimTarget"}},
        {"GamePlay", "JumpPad", "qvJumpForce", {}},
        {"GamePlay", "JumpCrate1", "qvJumpForceTarget", {}},
        {"GamePlay", "JumpCrate2", "qvJumpForceTarget", {}},
        {"GamePlay", "JumpCrate3", "qvJumpForceTarget", {}},
        {"GamePlay", "GamePlay", "PlayerSkinsHandler", {"crosshair", "crosshairImage", "RopeImage", "crosshairSprite"}},
    }};

}  // namespace
