#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <cstdint>

class EquipArea;
class EquipSlot;
class Inventory;

// Keeps an item in at most one slot of its equip area: when an item goes into a slot, every other slot of the
// area holding the same item is emptied. Lives beside (or under) the inventory with its area set in the scene;
// also listens to the inventory opening and closing, for derived controls to use.
class qvEquipAreaControl : public engine::Behaviour {
public:
    engine::Ref<EquipArea> area;

    virtual void OnOpen(bool open);
    virtual void OnPickUpItemCallBack(EquipArea& pickedArea, EquipSlot& slot);

    static void Describe(engine::TypeTable<qvEquipAreaControl>& table);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<Inventory> inventory_;
};
