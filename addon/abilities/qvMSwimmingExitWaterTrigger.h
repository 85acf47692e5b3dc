#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// A trigger volume that puts a swimmer out of the water (a ladder's top, a slipway): whatever carries swimming
// and enters it leaves the water and its swim at once.
class qvMSwimmingExitWaterTrigger final : public qvBehaviour {
public:
    static void Describe(engine::TypeTable<qvMSwimmingExitWaterTrigger>& table);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
