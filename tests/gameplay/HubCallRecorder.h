#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Answers, by name, the operations the hub calls on itself and on the modes before their own work is in: each
// call is written down in order, so a test sees what the hub asked for.
class HubCallRecorder final : public engine::Behaviour {
public:
    static constexpr std::array<std::string_view, 21> kOperations{
        "AdWaiting",          "ShowAdd",        "LoadingPannelEnable", "MobilePanelOpen",   "SpawnMotorbike",
        "SpawnRobot",         "SpawnBull",      "SpawnGorilla",        "SpawnHelicopter",   "SpawnCrocodile",
        "SpawnBoat",          "SpawnDino",      "StartBottleShooting", "StartDuckShooting", "EnterCarParkingLevel",
        "EnterMegaRampLevel", "ExitMotorCycle", "EnterHelicopterMode", "EnterBoatMode",     "SpawnCrocodileFishes",
        "AcceptLevel"};

    std::vector<std::string> calls;

    template <std::size_t I>
    void Record() {
        calls.emplace_back(kOperations[I]);
    }

    [[nodiscard]] bool WasCalled(std::string_view operation) const;

    static void Describe(engine::TypeTable<HubCallRecorder>& table);
    // Registers the type once per test program.
    static void Register();
};
