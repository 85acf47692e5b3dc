/*
 * Plays a mission message as a timed sequence: hidden, opened, closed, hidden again. The popup is
 * resolved anew at each step, so one destroyed during a wait is skipped.
 */
#include "gameplay/MissionPopup.h"

#include "engine/anim/Animator.h"

using namespace engine;

namespace {

constexpr float kCloseSeconds = 2.0f;

void PlayPopupState(const Ref<GameObject>& popup, const char* state) {
    GameObject* object = popup.Resolve();
    if (object == nullptr) {
        return;
    }
    if (Animator* animator = object->GetComponent<Animator>()) {
        animator->Play(state);
    }
}

void SetPopupShown(const Ref<GameObject>& popup, bool shown) {
    if (GameObject* object = popup.Resolve()) {
        object->SetActive(shown);
    }
}

}  // namespace

Routine MissionPopupRoutine(Ref<GameObject> popup, float delaySeconds, float durationSeconds) {
    SetPopupShown(popup, false);
    co_await WaitSeconds(delaySeconds);
    SetPopupShown(popup, true);
    PlayPopupState(popup, "PopUpOpen");
    co_await WaitSeconds(durationSeconds);
    PlayPopupState(popup, "PopUpClose");
    // Leaves the closing animation time to play before the object is hidden. A delay of 2 s and a
    // duration of 3 s give 7 s in all.
    co_await WaitSeconds(kCloseSeconds);
    SetPopupShown(popup, false);
}
