#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

// The car controller package's shared settings: whether cars take the on-screen controls and which kind. One in
// the scene; the newest becomes Instance at its creation step.
class CarSettings final : public engine::Behaviour {
public:
    static constexpr int kMobileControllerTypes = 4;  // 0 touch screen, then the package's other layouts

    static inline engine::Ref<CarSettings> Instance;

    bool mobileController = true;  // cars read the on-screen controls
    int mobileControllerType = 0;  // 0..kMobileControllerTypes - 1

    // 0..3 choose the layout; other values change nothing.
    void SetMobileController(int type);

    static void Describe(engine::TypeTable<CarSettings>& table);

protected:
    void Awake() override;
};
