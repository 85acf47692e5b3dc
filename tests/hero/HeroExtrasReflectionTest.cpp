/*
 * Checks that hero components can be created by name, that their listed fields survive a trip
 * through scene data, and that their listed operations are registered. A table supplies the names
 * as plain strings and one test walks it, so covering another component means adding a row.
 */
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReflectionRoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

using HeroExtrasReflectionTest = testing_support::EngineFixture;
using Names = std::vector<std::string>;

// The names are looked up at run time, so a renamed field or operation shows up as a failing test
// and not as a build error.
struct TableCase {
    const char* TypeName;
    Names Fields;
    Names Operations;
};

// An empty operation list only means that none are checked for that type.
const TableCase kTables[] = {
    {"SwingingDone",
     {"lr",
      "gunTip",
      "player",
      "rb",
      "whatIsGrappleable",
      "maxSwingDistance",
      "XrotationAngle",
      "YrotationAngle",
      "swingPoint",
      "joint",
      "swinging",
      "horizontalThrustForce",
      "forwardThrustForce",
      "extendCableSpeed",
      "swingKey",
      "specialInputDuration",
      "currentSpecialInputTime",
      "isSpecialInputActive",
      "currentGrapplePosition",
      "playerHeight",
      "whatIsGround",
      "grounded",
      "jumpForce",
      "jumpCooldown",
      "readyToJump",
      "swingCooldownTime",
      "isSwingOnCooldown",
      "activeGrapple",
      "sprintSpeed",
      "moveSpeed"},
     {"StartSwing", "StopSwing", "CheckForSwingPoints", "SwingGearMovement", "ResetJumpKey", "MyInput", "Jump",
      "ResetJump", "ResetRestrictions", "DoFov", "SwingCooldown"}},
    {"TornadoAbility",
     {"pullRadius", "pullForce", "liftForce", "spinForce", "spinDuration", "maxHeight", "pushForce", "TrafficCarTag",
      "radiusCurve", "vehicles"},
     {"PullVehicles"}},
    {"WallRun",
     {"wallRunForce", "verticalWallRunForce", "maxWallRunTime", "jumpForce", "joystick", "isWallRunning",
      "wallRunTimer", "rb"},
     {"Jump", "StartWallRun", "StopWallRun"}},
    {"PlayerWallRun",
     {"moveSpeed", "jumpForce", "buildingLayer", "canMove", "isGrounded", "detectedBuilding", "currentMovementState",
      "rb"},
     {}},
    {"CameraControll",
     {"target", "cam", "distance", "minDistance", "maxDistance", "cameraSpeed", "xSpeed", "ySpeed", "yMinLimit",
      "yMaxLimit", "x", "y"},
     {}},
    {"PlayerIKController",
     {"animator", "rightHandTarget", "leftHandTarget", "rightFootTarget", "leftFootTarget", "handIKWeight",
      "footIKWeight"},
     {}},
    {"PlayerRotation", {"rotationSpeed"}, {}},
};

TEST_F(HeroExtrasReflectionTest, EveryTableCarriesAFreshComponentThroughSceneDataAndNamesItsOperations) {
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.TypeName);
        GameObject& object = GameObject::CreateInactive(c.TypeName);
        // The type must be registered under exactly this name. A null result ends the whole test
        // at the next line, so the rows after it are not checked.
        Component* component = object.AddComponentByName(c.TypeName);
        ASSERT_NE(component, nullptr);
        // No frame has run yet, so the component still holds the values it was created with.
        testing_support::ExpectFieldsRoundTrip(*component, c.Fields);
        Names operations = testing_support::GetOperationNames(c.TypeName);
        for (const std::string& operation : c.Operations) {
            // Checks one direction only: a listed name that is absent fails and is printed, while
            // an extra registered operation passes. The loop goes on after a failure, so one run
            // reports every absent name of a type.
            EXPECT_NE(std::find(operations.begin(), operations.end(), operation), operations.end()) << operation;
        }
    }
}

}  // namespace
