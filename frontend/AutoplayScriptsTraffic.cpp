#include "frontend/AutoplayScripts.h"

std::vector<AutoplayScripts::Step> AutoplayScripts::GetCarDriveSteps(const std::string& door,
                                                                     const std::vector<Step>& drive) {
    std::vector<Step> steps{
        AutoplayPlayer::WalkTo(kGamePlay, kStick, door, 1.0f, 15.0f),
        AutoplayPlayer::Tap(kGamePlay, "CarEntryCanvas/TraficCarEnterButton", 0.3f),
    };
    Append(steps, drive);
    steps.push_back(AutoplayPlayer::Tap(kGamePlay, "CarEntryCanvas/DCCCarExitButton", 0.5f));
    return steps;
}

// North to the traffic loop: the taxi has come down its lane and stopped at the kerb. The hero walks up to its
// door, takes it over with the enter button, drives north across the loop's two lanes (the traffic brakes for
// him) with a bend to the right, brakes, gets out with the exit button and walks back to the street's start.
std::vector<AutoplayScripts::Step> AutoplayScripts::GetTrafficSegment() {
    std::vector<Step> steps{AutoplayPlayer::WalkTo(kGamePlay, kStick, "TrafficStreetStart", 2.0f, 40.0f)};
    Append(steps, GetCarDriveSteps("TrafficTaxi/Door",
                                   {
                                       AutoplayPlayer::Drag(kGamePlay, kCarStick, {0.0f, 90.0f}, 4.0f, 1.0f),
                                       AutoplayPlayer::Drag(kGamePlay, kCarStick, {45.0f, 70.0f}, 2.0f, 0.0f),
                                       AutoplayPlayer::Drag(kGamePlay, kCarStick, {0.0f, -100.0f}, 2.5f, 0.0f),
                                   }));
    Append(steps, {
                      AutoplayPlayer::Wait(kGamePlay, 1.0f),
                      AutoplayPlayer::WalkTo(kGamePlay, kStick, "TrafficStreetStart", 2.0f, 40.0f),
                  });
    return steps;
}
