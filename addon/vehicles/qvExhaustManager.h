#pragma once

#include "addon/core/qvBehaviour.h"
#include "addon/core/qvFloatMinMax.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

class qvMotorcycleInput;
class qvParticleEmitter;

// The exhaust: its emitters' speed, size and rate follow the throttle, or the speed once the throttle is well
// open. Lives on the exhaust object of the motorcycle, over one or more emitters.
class qvExhaustManager : public qvBehaviour {
public:
    float throttleInputThreshold = 0.35f;
    float startExhaustDuration = 0.5f;
    qvFloatMinMax emissionMinMax{5.0f, 50.0f, 0.0f};
    qvFloatMinMax sizeMinMax{2.5f, 5.0f, 0.0f};
    qvFloatMinMax speedMinMax{0.5f, 4.0f, 0.0f};
    bool isExhaustOn = false;
    std::vector<engine::Ref<qvParticleEmitter>> exhaustEmitters;  // the active ones here and below, at creation
    engine::Ref<qvMotorcycleInput> vcInput;

    virtual void OnUpdate(float deltaTime);

    static void Describe(engine::TypeTable<qvExhaustManager>& table);

protected:
    void Awake() override;
    void Start() override;
};
