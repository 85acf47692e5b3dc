#include "gameplay/DuckShootingGameManager.h"

using namespace engine;

void DuckShootingGameManager::Describe(TypeTable<DuckShootingGameManager>& /*table*/) {}
