/*
 * Registers the six hand-IK switches on top of the base weapon's table, each name paired by hand
 * with its member pointer. A switch added to the class needs its own line here to be in the table.
 */
#include "addon/core/qvShooterWeapon.h"

using namespace engine;

void qvShooterWeapon::Describe(TypeTable<qvShooterWeapon>& table) {
    table.Base<vShooterWeapon>();
    table.Field("useIkOnCrawlingIdle", &qvShooterWeapon::useIkOnCrawlingIdle);
    table.Field("useIkOnCrawlingFree", &qvShooterWeapon::useIkOnCrawlingFree);
    table.Field("useIkOnCrawlingStrafe", &qvShooterWeapon::useIkOnCrawlingStrafe);
    table.Field("useIkOnFlyingIdle", &qvShooterWeapon::useIkOnFlyingIdle);
    table.Field("useIkOnFlyingFree", &qvShooterWeapon::useIkOnFlyingFree);
    table.Field("useIkOnFlyingStrafe", &qvShooterWeapon::useIkOnFlyingStrafe);
}
