#pragma once

#include "addon/core/qvParticlePlayer.h"

class qvMotorcycleInput;

// The one-shot boost effect: plays once per press of boost while the engine runs. Lives on a child of the
// motorcycle.
class qvBoostOneShotPlayer : public qvParticlePlayer {
public:
    engine::Ref<qvMotorcycleInput> vcInput;
    bool trigger = false;  // this press has played already

    virtual void onUpdate(float deltaTime);

    static void Describe(engine::TypeTable<qvBoostOneShotPlayer>& table);

protected:
    void Start() override;
};
