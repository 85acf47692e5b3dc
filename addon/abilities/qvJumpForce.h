#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

#include <vector>

class qvJumpForceTarget;

// A jump pad: pushes the marked physics objects (qvJumpForceTarget) near it away from itself, once or every
// continuousForceDelay seconds. Scene events call its operations.
class qvJumpForce final : public qvBehaviour {
public:
    bool usePhysicalForce = false;  // nothing happens without it
    float forceRadius = 2.0f;       // meters
    int maxForceTargets = 10;
    float force = 300.0f;                       // newtons
    float continuousForceDelay = 1.0f;          // seconds between pushes
    engine::LayerMask forceTargetLayerMaks{1};  // spelling fixed by design
    int defaultForceTargetCount = 20;           // size of the overlap buffer
    std::vector<engine::Ref<qvJumpForceTarget>> forceTargetList;
    float originalForce = 0.0f;
    int originalMaxForceTargets = 0;

    void SetForceMultiplier(float multiplier);
    void ResetForce();
    void SetMaxForceTargetsMultiplier(float multiplier);
    void ResetMaxForceTargets();
    // `fromGround` is for the scene's own use; the pad does not read it.
    void StartOneTimeForce(bool fromGround);
    void StartContinuousForce(bool fromGround);
    void StopWindForce();

    static void Describe(engine::TypeTable<qvJumpForce>& table);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine ContinuousForceRoutine();
    // Fills forceTargetList from an overlap around the pad; true when it holds any.
    bool FindTargets();
    void Push();

    engine::RoutineHandle routine_;
};
