#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/ui/UIEvent.h"

#include <vector>

namespace engine {
class GameObject;
}
class vItemManager;

// Tells the scene whether the character holds an item: raises onEquip when the item manager's hands go from
// empty to holding one of itemIDs, and onUnequip when they are empty of them again, and shows its objects only
// while one is held (the gun controls). Lives on a scene object; the hub hands it the selected hero's item
// manager. Checks every frame.
class vCheckItemIsEquipped final : public engine::Behaviour {
public:
    engine::Ref<vItemManager> itemManager;
    std::vector<int> itemIDs;  // the items that count; empty: every item
    std::vector<engine::Ref<engine::GameObject>> showWhileEquipped;
    bool isEquipped = false;

    engine::UIEvent<> onEquip;
    engine::UIEvent<> onUnequip;

    // Whether one of the counted items is in a hand now.
    [[nodiscard]] bool CheckEquipped() const;

    static void Describe(engine::TypeTable<vCheckItemIsEquipped>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowObjects(bool show) const;
};
