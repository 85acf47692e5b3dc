#include "frontend/AutoplayScripts.h"

namespace {

constexpr const char* kFire = "VehicleWeaponsCanvas/FireLauncherButton";
constexpr const char* kNext = "VehicleWeaponsCanvas/NextLauncherButton";

}  // namespace

// The weapon car: drive it (its ammunition panel shows), fire each of the bench's five launchers in turn at the
// crates and the wreck down range, come back to the machine gun and leave the car. Then a walk into the rocket
// turret's range, a wait while it fires, and a walk out of it.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetVehicleWeaponsSegment() {
    return {
        AutoplayPlayer::Tap(kGamePlay, "VehicleWeaponsCanvas/DriveWeaponCar", 0.5f),
        AutoplayPlayer::Hold(kGamePlay, kFire, 1.5f, 0.3f),  // machine guns
        AutoplayPlayer::Tap(kGamePlay, kNext, 0.3f),
        AutoplayPlayer::Hold(kGamePlay, kFire, 1.2f, 0.3f),  // grouping gun
        AutoplayPlayer::Tap(kGamePlay, kNext, 0.3f),
        AutoplayPlayer::Hold(kGamePlay, kFire, 1.3f, 0.3f),  // straight rockets
        AutoplayPlayer::Tap(kGamePlay, kNext, 0.3f),
        AutoplayPlayer::Hold(kGamePlay, kFire, 1.3f, 0.3f),  // homing rockets
        AutoplayPlayer::Tap(kGamePlay, kNext, 0.3f),
        AutoplayPlayer::Hold(kGamePlay, kFire, 1.3f, 0.3f),  // predicting rockets
        AutoplayPlayer::Tap(kGamePlay, kNext, 0.3f),         // back to the machine guns
        AutoplayPlayer::Wait(kGamePlay, 2.0f),
        AutoplayPlayer::Tap(kGamePlay, "VehicleWeaponsCanvas/LeaveWeaponCar", 0.3f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "TurretApproach", 2.0f),
        AutoplayPlayer::Wait(kGamePlay, 3.5f),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "VehicleWeaponsExit", 2.0f),
    };
}
