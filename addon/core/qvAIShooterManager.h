#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/AIShooterManager.h"

// The add-on's AI gun handling: the guns are the ones held under the animator's hand bones, and the AI never
// shoots characters of its own tag.
class qvAIShooterManager : public AIShooterManager {
public:
    void Init() override;

    static void Describe(engine::TypeTable<qvAIShooterManager>& table);
};
