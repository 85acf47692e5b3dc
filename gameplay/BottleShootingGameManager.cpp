#include "gameplay/BottleShootingGameManager.h"

using namespace engine;

void BottleShootingGameManager::AcceptLevel() {
    levelAccepted = true;
}

void BottleShootingGameManager::Describe(TypeTable<BottleShootingGameManager>& table) {
    table.Field("levelAccepted", &BottleShootingGameManager::levelAccepted);
    table.Operation("AcceptLevel", &BottleShootingGameManager::AcceptLevel);
}
