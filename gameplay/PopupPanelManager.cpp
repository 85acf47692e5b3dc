/*
 * Opens and closes mission popups by name. Awake claims the shared Instance and hides the listed
 * panels, ShowPopup looks up a name and records its panel in activePanel, and CloseActivePopup
 * hides that panel and clears the record. An unknown name leaves the open popup as it is.
 */
#include "gameplay/PopupPanelManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

using namespace engine;

void PopupPanelManager::Awake() {
    if (PopupPanelManager* existing = Instance.Resolve(); existing != nullptr && existing != this) {
        Object::Destroy(Ref<Object>(&GetGameObject()));
    } else {
        Instance = Ref<PopupPanelManager>(this);
    }
    for (const MissionPopup& popup : missionPopups) {
        if (GameObject* panel = popup.popupPanel.Resolve()) {
            panel->SetActive(false);
        }
    }
}

void PopupPanelManager::ShowPopup(std::string missionName) {
    const auto found = std::find_if(missionPopups.begin(), missionPopups.end(),
                                    [&](const MissionPopup& popup) { return popup.missionName == missionName; });
    if (found == missionPopups.end()) {
        Debug::LogWarning("No popup found for mission: {}", missionName);
        return;
    }
    // The old panel is hidden before activePanel is overwritten, because that field is the only
    // record of which one is open. Asking for the same mission twice turns its panel off and on
    // again.
    if (GameObject* open = activePanel.Resolve()) {
        open->SetActive(false);
    }
    activePanel = found->popupPanel;
    if (GameObject* panel = activePanel.Resolve()) {
        panel->SetActive(true);
        Debug::Log("Showing popup for mission: {}", missionName);
    }
}

void PopupPanelManager::CloseActivePopup() {
    GameObject* open = activePanel.Resolve();
    // Also taken when the recorded panel no longer resolves; the time scale is then left alone.
    if (open == nullptr) {
        Debug::LogWarning("No active popup to close.");
        return;
    }
    open->SetActive(false);
    Time::SetTimeScale(1.0f);
    activePanel.Reset();
}

void PopupPanelManager::Describe(TypeTable<PopupPanelManager>& table) {
    table.Field("missionPopups", &PopupPanelManager::missionPopups);
    table.Field("activePanel", &PopupPanelManager::activePanel);
    table.Operation("ShowPopup", &PopupPanelManager::ShowPopup);
    table.Operation("CloseActivePopup", &PopupPanelManager::CloseActivePopup);
}
