/*
 * Switches its own object off when the player is too far away, with the player taken from the
 * skins hub at start.
 */
#include "world/BikeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/PlayerSkinsHandler.h"

using namespace engine;

void BikeManager::Start() {
    const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    const GameObject* hero = hub != nullptr ? hub->SelectedPlayer.Resolve() : nullptr;
    // Without a selected hero, the player reference already in the field is kept.
    if (hero != nullptr) {
        player = Ref<Transform>(hero->GetTransform());
    }
}

void BikeManager::Update() {
    const Transform* target = player.Resolve();
    if (target == nullptr) {
        return;
    }
    const float distance = Vector3::Distance(GetTransform().GetPosition(), target->GetPosition());
    // The limit itself still counts as near: at 50 m the bike stays, at 50.1 m it goes.
    GetGameObject().SetActive(distance <= distanceThreshold);
}

void BikeManager::Describe(TypeTable<BikeManager>& table) {
    table.Field("player", &BikeManager::player);
    table.Field("distanceThreshold", &BikeManager::distanceThreshold);
}
