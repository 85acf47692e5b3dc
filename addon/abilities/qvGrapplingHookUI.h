#pragma once

#include "addon/abilities/AmountPanel.h"
#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// The grappling hook's counter panel: shown while hooks are limited, reading hooks left over the maximum. Lives on
// a canvas object; the hook finds it in the scene.
class qvGrapplingHookUI final : public qvBehaviour, public AmountPanel {
public:
    static void Describe(engine::TypeTable<qvGrapplingHookUI>& table);

protected:
    void Awake() override { TakeActivationFromBackground(); }
};
