#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

namespace engine {

class GameObject;

// Fades and locks a whole subtree of UI at once. Groups multiply down the hierarchy (alpha) and each can only
// take away (interactable, blocksRaycasts), until a group with ignoreParentGroups stops the inheritance.
// A disabled group has no effect.
class CanvasGroup final : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;  // false lets pointers pass through to whatever lies below
    bool ignoreParentGroups = false;

    // What the groups on `object` and above it allow.
    [[nodiscard]] static float GetGroupAlpha(const GameObject& object);
    [[nodiscard]] static bool CanInteract(const GameObject& object);
    [[nodiscard]] static bool CanReceiveRaycasts(const GameObject& object);

    static void Describe(TypeTable<CanvasGroup>& table);
};

}  // namespace engine
