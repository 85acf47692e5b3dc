/*
 * Passes missionName to the popup manager on each entry of a collider tagged "Player", and
 * registers that name as a field under the key "missionName".
 */
#include "gameplay/MissionTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/PopupPanelManager.h"

using namespace engine;

void MissionTrigger::OnTriggerEnter(Collider& other) {
    if (!other.GetGameObject().CompareTag("Player")) {
        return;
    }
    if (PopupPanelManager* popups = PopupPanelManager::Instance.Resolve()) {
        popups->ShowPopup(missionName);
    }
}

void MissionTrigger::Describe(TypeTable<MissionTrigger>& table) {
    table.Field("missionName", &MissionTrigger::missionName);
}
