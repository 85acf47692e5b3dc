#include "packages/thirdperson/ThirdPersonTypes.h"

#include "engine/core/TypeInfo.h"
#include "packages/thirdperson/vFreeClimb.h"
#include "packages/thirdperson/vGenericAnimation.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "packages/thirdperson/vThirdPersonInput.h"

void RegisterThirdPersonTypes(engine::TypeRegistry& registry) {
    registry.Add<vHealthController>("vHealthController");
    registry.Add<vThirdPersonInput>("vThirdPersonInput");
    registry.Add<vThirdPersonCamera>("vThirdPersonCamera");
    registry.Add<vFreeClimb>("vFreeClimb");
    registry.Add<vGenericAnimation>("vGenericAnimation");
}
