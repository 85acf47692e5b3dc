#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A vehicle icon on screen in a positive or negative colour; the scene binds SetStatus to whatever reports the
// vehicle's state. Status 2 shows for `disabledDuration` seconds and then hides the icon.
class qvVehicleStatus : public qvBehaviour {
public:
    engine::Ref<engine::GameObject> vehicleIconObj;
    float disabledDuration = 2.0f;
    engine::Ref<engine::Image> vehicleIcon;
    engine::Color positiveColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color negativeColor{1.0f, 0.0f, 0.0f, 1.0f};

    // 0 hidden, 1 shown positive, 2 tinted negative and hidden after disabledDuration; others do nothing.
    virtual void SetStatus(int status);
    virtual void DelayedDeactivate();

    static void Describe(engine::TypeTable<qvVehicleStatus>& table);

protected:
    void Awake() override;
};
