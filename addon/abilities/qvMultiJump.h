#pragma once

#include "addon/core/qvBehaviour.h"
#include "addon/core/qvIntOrigin.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/ui/UIEvent.h"
#include "packages/thirdperson/InputBinding.h"

#include <cstdint>
#include <string>

class qvThirdPersonController;
class qvThirdPersonInput;

// Jumps again in the air, up to a count, through the controller's own jump; a jump while swimming at the surface
// leaves the water. Lives on the hero; while it is there the input leaves the jump button to it, and it reads
// the button after every input step of the frame.
class qvMultiJump : public qvBehaviour {
public:
    InputBinding jumpInput{"Space", "X", "X"};
    qvIntOrigin maxJumpCount{3, 0};  // origin: jumps allowed; current: jumps made since the ground
    std::string chainedAction = "Chained-Actions are provided as an option";
    bool allowFromCrouch = true;
    bool allowFromAboveWater = true;
    float jumpTimerInWater = 0.5f;     // seconds of upward push for a jump out of the water
    float jumpInputDealy = 0.1f;       // spelling fixed by design; seconds after the first jump before input counts
    float oldJumpTimer = 0.0f;         // the controller's own jump timer, saved at start
    engine::UIEvent<int> OnMultiJump;  // before each jump, with the jumps made so far
    bool debugMode = false;

    bool isAvailable = false;
    bool canStartAction = false;
    float jumpInputDealyTimestamp = -1000.0f;  // time of the first jump of the current series

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // True when a jump may start now; with debugMode the first failing rule is logged as a warning.
    [[nodiscard]] virtual bool MultiJumpConditions();
    virtual void Jump();

    static void Describe(engine::TypeTable<qvMultiJump>& table);

protected:
    void Start() override;
    void OnDestroy() override;
    virtual engine::Routine StartAbilityRoutine();
    // After each input step: the ground resets the count, then the button may jump.
    virtual void InputUpdate();

private:
    [[nodiscard]] qvThirdPersonController* Controller() const;
    bool Refuse(const char* reason) const;

    engine::Ref<qvThirdPersonInput> tpInput_;
    std::uint64_t subscription_ = 0;
};
