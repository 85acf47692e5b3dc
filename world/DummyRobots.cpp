/*
 * On each enable, finds the animator under a bull or gorilla marker, stores it in the matching
 * reference and starts that model's animation. Markers of other kinds do nothing here, and their
 * flags are plain data for outside readers. Describe lists the flags and both references by name.
 */
#include "world/DummyRobots.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Passes nullptr on after the warning, so a marker without a model stays usable and OnEnable
// merely skips its Play call.
Animator* FindMarkerAnimator(const GameObject& marker, const char* kind) {
    Animator* animator = marker.GetComponentInChildren<Animator>();
    if (animator == nullptr) {
        Debug::LogWarning("DummyRobots: {} marker '{}' has no animator to show its model with", kind, marker.GetName());
    }
    return animator;
}

}  // namespace

// Starting the animation here rather than once at start means a marker switched off and on again
// gets it restarted.
void DummyRobots::OnEnable() {
    if (BullBool) {
        BullAnimator = Ref<Animator>(FindMarkerAnimator(GetGameObject(), "bull"));
    }
    if (GorillaBool) {
        GorillaAnimator = Ref<Animator>(FindMarkerAnimator(GetGameObject(), "gorilla"));
    }
    // The flag picks the branch, not the animator found: with both flags set the bull's state
    // plays, and a bull marker lacking an animator does not fall back to the gorilla's.
    if (BullBool) {
        if (Animator* animator = BullAnimator.Resolve()) {
            animator->Play("IdleRunAttack");
        }
    } else if (GorillaBool) {
        if (Animator* animator = GorillaAnimator.Resolve()) {
            animator->Play("PunchStand");
        }
    }
}

void DummyRobots::Describe(TypeTable<DummyRobots>& table) {
    table.Field("Count", &DummyRobots::Count);
    table.Field("RobotBool", &DummyRobots::RobotBool);
    table.Field("DinoBool", &DummyRobots::DinoBool);
    table.Field("BullBool", &DummyRobots::BullBool);
    table.Field("GorillaBool", &DummyRobots::GorillaBool);
    table.Field("HelicopterBool", &DummyRobots::HelicopterBool);
    table.Field("CrocodileBool", &DummyRobots::CrocodileBool);
    table.Field("BoatBool", &DummyRobots::BoatBool);
    table.Field("CrocodileMissionBool", &DummyRobots::CrocodileMissionBool);
    table.Field("BottleModeBool", &DummyRobots::BottleModeBool);
    table.Field("CarParkingModeBool", &DummyRobots::CarParkingModeBool);
    table.Field("MegaRampModeBool", &DummyRobots::MegaRampModeBool);
    table.Field("CarMissionBool", &DummyRobots::CarMissionBool);
    table.Field("HeliCopterMissionBool", &DummyRobots::HeliCopterMissionBool);
    table.Field("BoatMissionBool", &DummyRobots::BoatMissionBool);
    table.Field("DuckModeBool", &DummyRobots::DuckModeBool);
    table.Field("FreeHeliCopter", &DummyRobots::FreeHeliCopter);
    table.Field("PickedUp", &DummyRobots::PickedUp);
    table.Field("BullAnimator", &DummyRobots::BullAnimator);
    table.Field("GorillaAnimator", &DummyRobots::GorillaAnimator);
}
