#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/ItemReference.h"
#include "packages/thirdperson/TriggerGenericAction.h"

#include <vector>

// A pick-up in the world: the action hands its items to the character's item manager (guns with autoEquip go
// straight into the hand). Lives on the pick-up object with a trigger collider; with destroyAfter the pick-up is
// gone once collected.
class ItemCollection : public TriggerGenericAction {
public:
    std::vector<ItemReference> items;

    // The items go to `character`'s item manager, then the press event is raised. Collected once only.
    void DoAction(engine::GameObject& character) override;

    [[nodiscard]] bool IsCollected() const { return collected_; }

    static void Describe(engine::TypeTable<ItemCollection>& table);

private:
    bool collected_ = false;
};
