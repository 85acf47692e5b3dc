/*
 * Flips two object lists in opposite directions; references that no longer resolve are skipped,
 * and an object in both lists follows UI_OffObj.
 */
#include "world/UIOnOff.h"

#include "engine/core/GameObject.h"

using namespace engine;

void UIOnOff::Switch(bool value) const {
    for (const Ref<GameObject>& shown : UI_OnObj) {
        if (GameObject* object = shown.Resolve()) {
            object->SetActive(value);
        }
    }
    for (const Ref<GameObject>& hidden : UI_OffObj) {
        if (GameObject* object = hidden.Resolve()) {
            object->SetActive(!value);
        }
    }
}
