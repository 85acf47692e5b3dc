#pragma once

#include "addon/abilities/AmountPanel.h"
#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// The grappling rope's counter panel: shown while ropes are limited, reading ropes left over the maximum. Lives on
// a canvas object; the rope finds it in the scene.
class qvGrapplingRopeUI final : public qvBehaviour, public AmountPanel {
public:
    static void Describe(engine::TypeTable<qvGrapplingRopeUI>& table);

protected:
    void Awake() override { TakeActivationFromBackground(); }
};
