#pragma once

#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/AIController.h"
#include "packages/thirdperson/TagMask.h"

class Ragdoll;

// The add-on's AI controller layer: the ragdoll found at start, and plain access to the controller's senses and
// navigation switch for the add-on's abilities and spawners.
class qvControlAI : public AIController {
public:
    bool debugMode = false;
    engine::Ref<Ragdoll> ragdoll;  // found at start

    virtual void SetUseNavMeshAgent(bool enable) { useNavMeshAgent = enable; }
    [[nodiscard]] virtual engine::LayerMask GetDetectionLayerMask() const { return detectionLayer; }
    [[nodiscard]] virtual TagMask GetDetectionTags() const { return detectionTags; }
    [[nodiscard]] virtual engine::LayerMask GetObstacleLayerMask() const { return obstacleLayer; }
    // A ragdoll is there and has taken over the body.
    [[nodiscard]] virtual bool IsRagdolled() const;

    static void Describe(engine::TypeTable<qvControlAI>& table);

protected:
    void Start() override;
};
