/*
 * Combines the canvas groups on an object and its ancestors into one answer for alpha, interaction
 * or raycasts. The three queries share one upward walk and differ in their visitor: alpha
 * multiplies and goes on, while the yes-or-no queries end at the first refusal.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Visits the enabled groups from `object` upwards, stopping after one that ignores its parents or when
// `visit` answers false.
template <typename Visit>
void ForEachGroupUpwards(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) {
                continue;
            }
            if (!visit(*group)) {
                return;
            }
            // Only noted here, so the other groups on the same object still count before the walk
            // ends.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) {
            return;
        }
    }
}

}  // namespace

// Without an enabled group the result is 1. A group of 0.5 under a parent group of 0.5 gives 0.25,
// or 0.5 if the lower one ignores its parents.
float CanvasGroup::GetGroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroupUpwards(object, [&alpha](const CanvasGroup& group) {
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::CanInteract(const GameObject& object) {
    bool allowed = true;
    ForEachGroupUpwards(object, [&allowed](const CanvasGroup& group) {
        // Plain assignment is enough: the walk ends at the first false, so no group further up can
        // turn it back to true.
        allowed = group.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::CanReceiveRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroupUpwards(object, [&allowed](const CanvasGroup& group) {
        allowed = group.blocksRaycasts;
        return allowed;
    });
    return allowed;
}

void CanvasGroup::Describe(TypeTable<CanvasGroup>& table) {
    table.Field("alpha", &CanvasGroup::alpha);
    table.Field("interactable", &CanvasGroup::interactable);
    table.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    table.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
