#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// What the hook's and the rope's counter panels share: a background shown while the ability's amount is limited,
// and a text reading "current/max".
class AmountPanel {
public:
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::Text> amountText;
    bool isActivated = false;

    // Shows or hides the background when `value` differs from what it is.
    void SetActive(bool value);
    // "current/max".
    void UpdateAmount(int current, int max);

protected:
    AmountPanel() = default;
    // The panel starts as shown or hidden as its background is.
    void TakeActivationFromBackground();
};
