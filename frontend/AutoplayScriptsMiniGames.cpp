// The mini-game corner. The ranges: from the bottle range's teleport the hero takes the bottle range's marker
// and plays its first level (the mode moves him to the range's teleport, facing the bottles, and the camera turns
// behind him), fires from the hip until every bottle is down and leaves from the success panel; the same for the
// duck range, whose success panel comes a few seconds after the duck falls (a tap waits for its button to show).
// Then the distance mission beside the duck range's teleport: through its popup zone (closed with its button), into the mission
// car, north through the two checkpoints into the finish point, which brakes the car, and out again.
// The missions, later: the destroy mission from its marker a few steps north of the duck range's teleport (the
// helicopter comes up facing north and its gun brings down the target car ahead), then from the phone the shark
// hunt in the boat, which comes up where the helicopter landed and shoots down the shark placed ahead of it, and
// the fish mission as the shark and out again. They come after every segment that walks but that first short walk.
#include "frontend/AutoplayScripts.h"

namespace {

constexpr const char* kShoot = "ItemsCanvas/ShootButton";
constexpr float kLoadingSeconds = 2.5f;  // the level's 2 s loading wait, and a little
constexpr float kCameraSeconds = 2.5f;   // after a teleport the camera turns behind the hero for 2 s

}  // namespace

std::vector<AutoplayScripts::Step> AutoplayScripts::GetMiniGamesSegment() {
    const Step ranges = Travel(kTeleportBottleShooting);
    // The markers are culled while the hero is far away; after the teleport they are still off until the
    // camera's focus ends and the hub switches every culled object back on.
    const Step markersBack = AutoplayPlayer::Wait(kGamePlay, kCameraSeconds);
    std::vector<Step> steps{
        ranges,
        markersBack,
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "BottleShootingMarker", 1.0f, 15.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/BottleMissionPannel/PlayButton", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, kLoadingSeconds + kCameraSeconds),
        AutoplayPlayer::Hold(kGamePlay, kShoot, 2.0f, 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "MiniGamesCanvas/BottleSuccess/LeaveButton", 0.5f),
        ranges,
        markersBack,
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "DuckShootingMarker", 1.0f, 15.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/DuckMissionPannel/PlayButton", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, kLoadingSeconds + kCameraSeconds),
        AutoplayPlayer::Hold(kGamePlay, kShoot, 1.5f, 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "MiniGamesCanvas/DuckSuccess/LeaveButton", 0.5f),
        Travel(kTeleportDuckShooting),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "DistanceMissionZone", 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "MiniGamesCanvas/DistanceMissionPopup/CloseButton", 0.5f),
    };
    Append(steps, GetCarDriveSteps("MiniGamesMissionCar/Door",
                                   {
                                       AutoplayPlayer::Drag(kGamePlay, kCarStick, {0.0f, 90.0f}, 6.0f, 1.0f),
                                       AutoplayPlayer::Wait(kGamePlay, 1.5f),
                                   }));
    steps.push_back(AutoplayPlayer::Wait(kGamePlay, 1.0f));
    return steps;
}

std::vector<AutoplayScripts::Step> AutoplayScripts::GetMiniGameMissionsSegment() {
    return {
        Travel(kTeleportDuckShooting),
        AutoplayPlayer::Wait(kGamePlay, kCameraSeconds),
        AutoplayPlayer::WalkTo(kGamePlay, kStick, "DestroyMissionMarker", 1.0f, 15.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/HeliCopterMissionPannel/PlayButton", 0.5f),
        AutoplayPlayer::Hold(kGamePlay, "HelicopterCanvas/EngineUpButton", 0.2f, 1.0f),
        AutoplayPlayer::Hold(kGamePlay, "HelicopterCanvas/HelicopterShootButton", 1.0f, 1.0f),
        AutoplayPlayer::Wait(kGamePlay, 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "HelicopterCanvas/HelicopterExitButton", 0.5f),
        AutoplayPlayer::Wait(kGamePlay, 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/MobileButton", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/MobileCanvas/BoatApp", 0.5f),
        AutoplayPlayer::Hold(kGamePlay, "DCC_Canvas/CarShootButton", 1.0f, 1.0f),
        AutoplayPlayer::Tap(kGamePlay, "DCC_Canvas/BoatExitButton", 1.0f),
        AutoplayPlayer::Wait(kGamePlay, 1.5f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/MobileButton", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/MobileCanvas/SharkApp", 0.5f),
        AutoplayPlayer::Tap(kGamePlay, "CrocodileCanvas/CrocodileExitButton", 2.0f),
        AutoplayPlayer::Wait(kGamePlay, 1.5f),
    };
}
