#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// How the device reaches the internet, as the platform reports it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// The internet reachability of the running engine. A desktop or headless run reports a local area network
// unless told otherwise; tests and the runner switch it with Set to play a device that is offline or on
// carrier data. The value belongs to the engine that is running, so each new engine starts online again.
class Reachability final : public EngineSystem {
public:
    [[nodiscard]] static NetworkReachability Get();
    // Adds itself to the current engine the first time it is set.
    static void Set(NetworkReachability reachability);
    // Carrier data or a local area network; anything else counts as offline.
    [[nodiscard]] static bool IsOnline();

private:
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace engine
