#pragma once

#include "engine/core/Ref.h"
#include "packages/ads/AdMediationSdk.h"

#include <functional>

namespace engine {
class GameObject;
}

// The window's picture of a full-screen house ad: a canvas above everything else with the ad's kind and a
// close button. The ad mediation stand-in makes one while a full-screen ad is up and destroys it when the ad
// closes; it survives scene loads like the ad itself would.
class HouseAdPanel final {
public:
    static constexpr int kSortingOrder = 32000;

    // `onClose` runs when the player presses the close button.
    [[nodiscard]] static engine::Ref<engine::GameObject> Create(AdFormat format, std::function<void()> onClose);
};
