#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Animator;
}

// World marker of an unlockable body or vehicle (robot, dinosaur, bull, gorilla, helicopter, crocodile, boat) or
// of a mode or mission start. Lives on a marker object tagged "Robot" with a trigger; the hero's trigger handler
// and the trigger router read its flags to open the matching panel. A marker is expected to carry one kind flag;
// where several are set, the readers' order decides. The distance culling leaves a marker off while its body or
// vehicle is in use.
class DummyRobots final : public engine::Behaviour {
public:
    int Count = 0;  // the offered item's number within its kind
    bool RobotBool = false;
    bool DinoBool = false;
    bool BullBool = false;
    bool GorillaBool = false;
    bool HelicopterBool = false;
    bool CrocodileBool = false;
    bool BoatBool = false;
    bool CrocodileMissionBool = false;
    bool BottleModeBool = false;
    bool CarParkingModeBool = false;
    bool MegaRampModeBool = false;
    bool CarMissionBool = false;
    bool HeliCopterMissionBool = false;
    bool BoatMissionBool = false;
    bool DuckModeBool = false;
    bool FreeHeliCopter = false;                    // the helicopter spawns at once instead of opening the reward panel
    bool PickedUp = false;                          // its body or vehicle is in use
    engine::Ref<engine::Animator> BullAnimator;     // found when enabled
    engine::Ref<engine::Animator> GorillaAnimator;  // found when enabled

    static void Describe(engine::TypeTable<DummyRobots>& table);

protected:
    // The bull and gorilla models on a marker show their idle attack.
    void OnEnable() override;
};
