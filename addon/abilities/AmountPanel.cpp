/*
 * Keeps a counter panel's background and text in step with an ability's amount, touching the
 * background only when the wanted visibility changes.
 */
#include "addon/abilities/AmountPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

using namespace engine;

void AmountPanel::SetActive(bool value) {
    if (value == isActivated) {
        return;
    }
    // Stored even when there is no background to switch.
    isActivated = value;
    if (GameObject* panel = background.Resolve()) {
        panel->SetActive(value);
    }
}

void AmountPanel::UpdateAmount(int current, int max) {
    if (Text* text = amountText.Resolve()) {
        text->SetText(std::to_string(current) + "/" + std::to_string(max));
    }
}

void AmountPanel::TakeActivationFromBackground() {
    const GameObject* panel = background.Resolve();
    isActivated = panel != nullptr && panel->IsActiveSelf();
}
