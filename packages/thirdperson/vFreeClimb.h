#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/InputBinding.h"

#include <optional>
#include <string>

namespace engine {
struct RaycastHit;
}
class vThirdPersonMotor;

// Climbing on surfaces tagged climbable. Facing one within reach, the enter button takes hold; the stick then
// moves the character over the surface (sideways and up and down), a surface that ends above a ledge is climbed
// over onto it, reaching the ground below steps off, and the exit button lets go. Lives on the character beside
// the controller; the climb moves the body in the fixed step, after the controller's. Others read the holding
// state (the motor, the abilities that interrupt a climb).
class vFreeClimb : public engine::Behaviour {
public:
    // Where the hands hold: the surface point and its normal while holding on.
    struct DragInfo {
        bool inDrag = false;  // holding on to a climbable surface
        engine::Vector3 position;
        engine::Vector3 normal;
    };

    DragInfo dragInfo;

    InputBinding enterInput{"E", "A", "A"};
    InputBinding exitInput{"Space", "X", "X"};
    InputBinding horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
    InputBinding verticalInput{"Vertical", "LeftAnalogVertical", "Vertical"};
    engine::LayerMask draggableWall{1};      // what the reach probes hit
    std::string climbableTag = "FreeClimb";  // only surfaces with this tag are climbed
    float climbSpeed = 1.0f;                 // meters per second at a full stick
    float detectDistance = 1.0f;             // meters from the chest to a surface that can be grabbed
    float wallOffset = 0.35f;                // meters between the surface and the character's centre line while holding
    float chestHeight = 1.2f;                // meters above the feet where the hands hold
    float climbUpHeight = 1.0f;              // meters above the hands a ledge is looked for when the surface ends

    engine::Event<> onEnterClimb;
    engine::Event<> onExitClimb;
    engine::Event<> onClimbUp;  // climbed over a ledge at the top

    // Takes hold of the surface at `position` facing `normal`.
    virtual void EnterClimb(engine::Vector3 position, engine::Vector3 normal);
    // Lets go with the climb-off move.
    virtual void ExitClimb();
    // The climbable surface ahead within reach, if any.
    [[nodiscard]] std::optional<engine::RaycastHit> FindClimbableSurface() const;

    [[nodiscard]] bool IsHoldingOn() const { return dragInfo.inDrag; }

    static void Describe(engine::TypeTable<vFreeClimb>& table);

protected:
    void Update() override;
    void FixedUpdate() override;

    [[nodiscard]] vThirdPersonMotor* GetMotor() const;
    // One step of moving over the surface by the stick.
    virtual void MoveOnSurface(float deltaSeconds);
    // Over the ledge above the hands when there is ground there; true when the character climbed out.
    virtual bool TryClimbUp();

private:
    [[nodiscard]] std::optional<engine::RaycastHit> ProbeSurface(engine::Vector3 chest, engine::Vector3 toward) const;
    [[nodiscard]] bool IsClimbable(const engine::RaycastHit& hit) const;
    void HoldAt(const engine::RaycastHit& hit);

    bool holdingBody_ = false;  // the climb has the motor's body; given back once the drag ends by any road
};
