#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class qvCarAssistantDCC;
class qvVehicleAmmoItem;

// The ammunition panel of a weapon-fitted drivable car: shown only while someone drives the car, with the name
// and the rounds left of the car's gun ("-" for unlimited). Lives under the car's qvCarAssistantDCC; disables
// itself after its first frame when there is none, or no panel.
class qvDCCAmmo2DHUD : public qvBehaviour {
public:
    engine::Ref<engine::Transform> ammoPanel;
    engine::Ref<engine::GameObject> weaponItemPrefab;  // template of one qvVehicleAmmoItem line
    engine::Ref<qvCarAssistantDCC> vehicleAssistant;
    engine::Ref<qvVehicleAmmoItem> cannon;  // the line of the car's gun

    // A new line under the panel, at unit scale.
    qvVehicleAmmoItem* InstantiateItem();
    // How an ammunition count reads on the panel.
    [[nodiscard]] static std::string AmmoText(int remainAmmo);

    static void Describe(engine::TypeTable<qvDCCAmmo2DHUD>& table);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine FindCarRoutine();
};
