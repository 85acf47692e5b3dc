/*
 * Registers the three animation ids by name on top of what ShooterManager's own table holds.
 */
#include "packages/thirdperson/AIShooterManager.h"

using namespace engine;

void AIShooterManager::Describe(TypeTable<AIShooterManager>& table) {
    table.Base<ShooterManager>();
    table.Field("shotID", &AIShooterManager::shotID);
    table.Field("upperBodyID", &AIShooterManager::upperBodyID);
    table.Field("moveSetID", &AIShooterManager::moveSetID);
}
