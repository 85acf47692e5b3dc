#pragma once

#include "engine/core/Behaviour.h"

// Keeps the small banner off while its object is visible (a panel that shows the MREC) and brings it back when
// the object is switched off. Needs the ad wrapper; without one it warns and does nothing.
class EnableMEdiumBanner final : public engine::Behaviour {  // spelling fixed by design
protected:
    void OnEnable() override;
    void OnDisable() override;
};
