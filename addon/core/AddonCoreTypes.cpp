#include "addon/core/AddonCoreTypes.h"

#include "addon/core/qvBehaviour.h"
#include "addon/core/qvParticleEmitter.h"
#include "addon/core/qvParticlePlayer.h"
#include "addon/core/qvStateMachineBehaviour.h"
#include "engine/anim/StateMachineBehaviourTable.h"
#include "engine/core/TypeTable.h"

void RegisterAddonCoreTypes(engine::TypeRegistry& registry) {
    registry.Add<qvBehaviour>("qvBehaviour");
    registry.Add<qvParticleEmitter>("qvParticleEmitter");
    registry.Add<qvParticlePlayer>("qvParticlePlayer");
    // State behaviours are not components: they have their own registry, by class name.
    engine::StateMachineBehaviour::Register<qvStateMachineBehaviour>("qvStateMachineBehaviour");
}
