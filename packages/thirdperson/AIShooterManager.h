#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/ShooterManager.h"

// An AI character's guns: the shooter manager with the animation ids its shooting plays under (the shot, the
// upper-body pose and the move set), which the shooter AI copies into its animator. Lives on the AI's root.
class AIShooterManager : public ShooterManager {
public:
    int shotID = 0;
    int upperBodyID = 0;
    int moveSetID = 0;

    static void Describe(engine::TypeTable<AIShooterManager>& table);
};
