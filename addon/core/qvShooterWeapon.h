#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vShooterWeapon.h"

// A gun with the add-on's hand-IK switches for crawling and flying poses (idle, free and strafing
// locomotion). The hands' IK reads them; all on by default.
class qvShooterWeapon : public vShooterWeapon {
public:
    bool useIkOnCrawlingIdle = true;
    bool useIkOnCrawlingFree = true;
    bool useIkOnCrawlingStrafe = true;
    bool useIkOnFlyingIdle = true;
    bool useIkOnFlyingFree = true;
    bool useIkOnFlyingStrafe = true;

    static void Describe(engine::TypeTable<qvShooterWeapon>& table);
};
