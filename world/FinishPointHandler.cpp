/*
 * Ends a run in two stages: FinishPoint or FinishPointCarParking switches the view at once through
 * ShowFinish, then schedules its own panel method by name. That method goes through ShowRunPanel
 * to the player hub, which is looked up when the delay ends rather than when the run finishes.
 */
#include "world/FinishPointHandler.h"

#include "engine/core/GameObject.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/car/CarChaseCamera.h"
#include "world/UIManager.h"

using namespace engine;

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* resolved = object.Resolve()) {
        resolved->SetActive(shown);
    }
}

// The member pointer selects which of the hub's panels to show, so both runs share one path. With
// no hub, neither the panel nor ShowAdd happens.
void ShowRunPanel(Ref<GameObject> PlayerSkinsHandler::*panel) {
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        return;
    }
    SetShown(hub->*panel, true);
    hub->ShowAdd();
}

}  // namespace

void FinishPointHandler::FinishPoint() {
    ShowFinish();
    // The method is named by a string the compiler does not check, so a rename must change it here
    // and in Describe together.
    Invoke("EnableFInsihPointPannel", kMegaRampPanelDelay);
}

void FinishPointHandler::EnableFInsihPointPannel() {
    ShowRunPanel(&PlayerSkinsHandler::MegaRampSuccessPannel);
}

void FinishPointHandler::FinishPointCarParking() {
    ShowFinish();
    Invoke("EnableFInsihPointPannelCarParking", kCarParkingPanelDelay);
}

void FinishPointHandler::EnableFInsihPointPannelCarParking() {
    ShowRunPanel(&PlayerSkinsHandler::CarParkingSuccessPannel);
}

// The car canvas and camera go off before the finish camera comes on. A missing car manager skips
// just that part; the finish camera and confetti still appear.
void FinishPointHandler::ShowFinish() {
    if (UIManager* cars = UIManager::instance.Resolve()) {
        SetShown(cars->DCC_Canvas, false);
        if (CarChaseCamera* camera = cars->DCC_Camera.Resolve()) {
            camera->GetGameObject().SetActive(false);
        }
    }
    SetShown(FinishPointCamera, true);
    // Empty slots in the list are harmless, since SetShown passes over references that do not
    // resolve.
    for (const Ref<GameObject>& confetti : FinishPointConfetti) {
        SetShown(confetti, true);
    }
}

void FinishPointHandler::Describe(TypeTable<FinishPointHandler>& table) {
    table.Field("FinishPointCamera", &FinishPointHandler::FinishPointCamera);
    table.Field("FinishPointConfetti", &FinishPointHandler::FinishPointConfetti);
    table.Operation("FinishPoint", &FinishPointHandler::FinishPoint);
    table.Operation("EnableFInsihPointPannel", &FinishPointHandler::EnableFInsihPointPannel);
    table.Operation("FinishPointCarParking", &FinishPointHandler::FinishPointCarParking);
    table.Operation("EnableFInsihPointPannelCarParking", &FinishPointHandler::EnableFInsihPointPannelCarParking);
}
