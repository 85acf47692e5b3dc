/*
 * Scales an object relative to the local scale it had in Awake.
 */
#include "addon/abilities/qvParticleSizeAdjuster.h"

#include "engine/core/Transform.h"

#include <cmath>

using namespace engine;

void qvParticleSizeAdjuster::Awake() {
    authoredScale_ = GetTransform().GetLocalScale();
}

void qvParticleSizeAdjuster::SetSizeRatio(float ratio) {
    sizeRatio = std::isfinite(ratio) && ratio > 0.0f ? ratio : 1.0f;
    // Starting from the stored scale keeps calls from compounding: 2 and then 3 gives three times
    // the size, not six.
    GetTransform().SetLocalScale(authoredScale_ * sizeRatio);
}

void qvParticleSizeAdjuster::Describe(TypeTable<qvParticleSizeAdjuster>& table) {
    table.Base<qvBehaviour>();
    table.Field("sizeRatio", &qvParticleSizeAdjuster::sizeRatio);
    table.Operation("SetSizeRatio", &qvParticleSizeAdjuster::SetSizeRatio);
}
