#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/InputBinding.h"
#include "packages/thirdperson/ItemType.h"

#include <string_view>
#include <vector>

namespace engine {
class Camera;
}
class EquipArea;

// The character's inventory screen: its equip areas, opened and closed by a button, with a camera that shows the
// character while it is open. Lives on an object among the character's children; the camera is the first one
// under the inventory's parent, which the swimming and riding abilities also move.
class Inventory final : public engine::Behaviour {
public:
    std::vector<engine::Ref<EquipArea>> equipAreas;  // found in the children at the creation step when empty
    InputBinding openInventory{"I", "Back", "Inventory"};
    bool lockInventoryInput = false;
    bool isOpen = false;
    engine::Ref<engine::Camera> inventoryCamera;  // found at start when unset; on only while open

    engine::Event<bool> onOpenCloseInventory;  // true on opening, false on closing

    void OpenInventory();
    void CloseInventory();
    // The area for items of `type` held at `equipPointName`; nullptr when none takes them.
    [[nodiscard]] EquipArea* FindEquipArea(std::string_view equipPointName, ItemType type) const;

    static void Describe(engine::TypeTable<Inventory>& table);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetOpen(bool open);
};
