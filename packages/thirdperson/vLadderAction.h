#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/InputBinding.h"

namespace engine {
class Collider;
}
class vThirdPersonMotor;
class vTriggerLadderAction;

// The character's climbing of ladders: in a ladder's trigger the enter button takes hold at the ladder's match
// target; the vertical stick then climbs up and down; at the top the character climbs out onto the top exit
// point, at the bottom it steps off, and the exit button lets go. Lives on the character beside its motor; the
// climb moves the body in the fixed step, after the controller's.
class vLadderAction : public engine::Behaviour {
public:
    // How a climb ends.
    enum class LadderExit { Top, Bottom, LetGo };

    InputBinding enterInput{"E", "A", "A"};
    InputBinding exitInput{"Space", "X", "X"};
    InputBinding verticalInput{"Vertical", "LeftAnalogVertical", "Vertical"};
    float climbSpeed = 1.5f;  // meters per second at a full stick

    bool isUsingLadder = false;
    bool enterLadderStarted = false;                        // taking hold; over with the first climbing step
    engine::Ref<vTriggerLadderAction> targetLadderAction;   // the ladder in reach
    engine::Ref<vTriggerLadderAction> currentLadderAction;  // the ladder climbed now

    engine::Event<> OnEnterLadder;
    engine::Event<> OnExitLadder;

    // Each frame off the ladder: takes hold of the ladder in reach when its button went down and the character
    // may (not in another action, not already climbing, the ladder not an automatic one).
    virtual void EnterLadderInput();
    // Takes hold of the ladder in reach at its match target.
    virtual void TriggerEnterLadder();
    virtual void ExitLadder(LadderExit exit);

    [[nodiscard]] bool IsUsingLadder() const { return isUsingLadder; }

    static void Describe(engine::TypeTable<vLadderAction>& table);

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    [[nodiscard]] vThirdPersonMotor* GetMotor() const;

private:
    void Climb(float deltaSeconds);
};
