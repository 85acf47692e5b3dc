#include "gameplay/DuckShootingGameManager.h"

using namespace engine;

void DuckShootingGameManager::AcceptLevel() {
    levelAccepted = true;
}

void DuckShootingGameManager::Describe(TypeTable<DuckShootingGameManager>& table) {
    table.Field("levelAccepted", &DuckShootingGameManager::levelAccepted);
    table.Operation("AcceptLevel", &DuckShootingGameManager::AcceptLevel);
}
