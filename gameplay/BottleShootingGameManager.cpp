#include "gameplay/BottleShootingGameManager.h"

using namespace engine;

void BottleShootingGameManager::Describe(TypeTable<BottleShootingGameManager>& /*table*/) {}
