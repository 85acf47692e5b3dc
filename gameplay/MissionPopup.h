#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The start popup of the target missions: hidden at once, shown with "PopUpOpen" after `delaySeconds`, closed
// with "PopUpClose" after `durationSeconds` more and hidden 2 s after that. The popup's animator is optional.
// Start it through the mission that shows it; the popup is resolved again after every wait.
[[nodiscard]] engine::Routine MissionPopupRoutine(engine::Ref<engine::GameObject> popup, float delaySeconds,
                                                  float durationSeconds);
