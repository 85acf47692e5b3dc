#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Animator;
}

// Wing flaps on a wing model: fast, slow or folded ("Null"). Lives on the wing object beside its animator;
// scene events of the jumps and the flight call the flaps.
class qvAngelWing final : public qvBehaviour {
public:
    void FastFlap();
    void SlowFlap();
    void StopFlap();

    static void Describe(engine::TypeTable<qvAngelWing>& table);

protected:
    void Start() override;

private:
    void CrossFade(const char* state);

    engine::Ref<engine::Animator> animator_;
};
