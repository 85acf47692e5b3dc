/*
 * Feeds player input to a motorcycle while its rider reference is empty. Start finds the input
 * component and puts the motorcycle into its action state; Update then passes on the axes each
 * frame. Both go through the input component's vc reference to reach the motorcycle.
 */
#include "addon/vehicles/MotorcycleStandInRider.h"

#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleInput.h"
#include "addon/vehicles/qvMotorcycleRider.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

using namespace engine;

void MotorcycleStandInRider::Start() {
    // A reference set in data is kept; only an unset one is looked up on this object.
    if (!motorcycleInput.IsValid()) {
        motorcycleInput = Ref<qvMotorcycleInput>(GetComponent<qvMotorcycleInput>());
    }
    qvMotorcycleInput* input = motorcycleInput.Resolve();
    qvMotorcycle* motorcycle = input != nullptr ? input->vc.Resolve() : nullptr;
    if (motorcycle == nullptr) {
        Debug::LogWarning("MotorcycleStandInRider: '{}' has no qvMotorcycleInput with a qvMotorcycle to ride",
                          GetGameObject().GetName());
        // With nothing to ride, disabling keeps Update from running for no purpose.
        SetEnabled(false);
        return;
    }
    motorcycle->EnterActionState({});
}

void MotorcycleStandInRider::Update() {
    qvMotorcycleInput* input = motorcycleInput.Resolve();
    const qvMotorcycle* motorcycle = input != nullptr ? input->vc.Resolve() : nullptr;
    // Tested every frame, so control passes to a rider who mounts and returns here once the rider
    // reference is empty again.
    if (motorcycle == nullptr || motorcycle->rider.IsValid()) {
        return;
    }
    // Steering goes in x and throttle in z, handed over before InputHandle runs for the frame.
    input->MoveInput(Vector3(horizontalInput.GetAxisRaw(), 0.0f, verticallInput.GetAxisRaw()));
    input->InputHandle();
}

void MotorcycleStandInRider::Describe(TypeTable<MotorcycleStandInRider>& table) {
    table.Field("motorcycleInput", &MotorcycleStandInRider::motorcycleInput);
    table.Field("horizontalInput", &MotorcycleStandInRider::horizontalInput);
    table.Field("verticallInput", &MotorcycleStandInRider::verticallInput);
}
