#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vHealthController.h"

// The add-on's health layer: the package's health with an event for changes of the maximum. Base of the
// character chain on the hero and, standing alone, the health of the motorcycle, the vehicle assistant,
// turrets and fish.
class qvHealthController : public vHealthController {
public:
    engine::Event<float> onChangeMaxHealth;  // carries the change given, not the new maximum

    void ChangeMaxHealth(int value) override;

    static void Describe(engine::TypeTable<qvHealthController>& table);
};
