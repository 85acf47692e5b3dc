#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/ui/UIEvent.h"

class qvThirdPersonInput;

// The landing roll: a hard fall turns into a roll just before touchdown. It spends stamina, damps the fall and
// plays "LandingRoll"; while it runs the motor ignores damage and active ragdoll as its flags say. Lives on the
// hero; the motor's air-control step starts it, the roll animation ends it (FinishAction).
class qvLandingRoll : public qvBehaviour {
public:
    float maxActionGroundDistance = 2.5f;  // meters above the ground below which a falling hero rolls
    bool noDamageWhileAction = true;
    bool noActiveRagdollWhileAction = true;
    float stamina = 50.0f;  // spent at once per roll
    float staminaRecoveryDelay = 2.5f;
    engine::UIEvent<> OnStartAction;
    engine::UIEvent<> OnFinishAction;
    bool debugMode = false;

    bool isAvailable = false;
    bool isOnAction = false;

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    // Starts the roll; a second start during a roll changes nothing.
    virtual void StartAction();
    // Ends the roll (the roll animation's end calls it).
    virtual void FinishAction();
    // As the roll takes over: a running wall run always ends.
    virtual void CheckChainedAction();

    static constexpr const char* kRollState = "LandingRoll";

    static void Describe(engine::TypeTable<qvLandingRoll>& table);

protected:
    void Start() override;
    virtual engine::Routine StartAbilityRoutine();

private:
    engine::Ref<qvThirdPersonInput> tpInput_;
};
