#pragma once

#include "addon/core/qvScriptableObject.h"
#include "engine/physics/WheelCollider.h"

// Default friction curves of the add-on's wheels. An asset ("<assets>/WheelFrictionData/<name>.json"); the wheels
// take its slips and values and keep their own stiffness.
class qvWheelFrictionData final : public qvScriptableObject {
public:
    engine::WheelFrictionCurve forward{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    engine::WheelFrictionCurve sideways{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("toolbarIndex", self.toolbarIndex);
        fn("forward", self.forward);
        fn("sideways", self.sideways);
    }

    // Lets scene data name friction sets. Start-up only.
    static void RegisterAssetLoader();
};
