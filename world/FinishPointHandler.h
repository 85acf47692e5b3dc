#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class GameObject;
}

// The finish trigger of the mega-ramp and car-parking runs: swaps the car view for its own camera and confetti
// and shows the run's success panel a moment later. Lives on the finish object (tagged "FinishPoint").
class FinishPointHandler final : public engine::Behaviour {
public:
    static constexpr float kMegaRampPanelDelay = 2.0f;    // seconds
    static constexpr float kCarParkingPanelDelay = 3.0f;  // seconds

    engine::Ref<engine::GameObject> FinishPointCamera;
    std::vector<engine::Ref<engine::GameObject>> FinishPointConfetti;

    void FinishPoint();
    void EnableFInsihPointPannel();  // spelling fixed by design
    void FinishPointCarParking();
    void EnableFInsihPointPannelCarParking();  // spelling fixed by design

    static void Describe(engine::TypeTable<FinishPointHandler>& table);

private:
    void ShowFinish();
};
