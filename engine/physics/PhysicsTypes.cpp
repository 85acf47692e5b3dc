/*
 * Binds each listed physics class to a string name in the type registry it is handed, then has
 * PhysicMaterial set up its own asset loader. Scene data and by-name calls find a type by these
 * strings, so changing one breaks whatever still uses the old name.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Add<Collider>("Collider");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<SphereCollider>("SphereCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<MeshCollider>("MeshCollider");
    registry.Add<Rigidbody>("Rigidbody");
    registry.Add<SpringJoint>("SpringJoint");
    registry.Add<WheelCollider>("WheelCollider");
    registry.Add<CharacterController>("CharacterController");
    registry.Add<ConstraintJoint>("ConstraintJoint");
    registry.Add<HingeJoint>("HingeJoint");
    registry.Add<CharacterJoint>("CharacterJoint");
    // Materials are assets and not components, so this call takes nothing from `registry`.
    PhysicMaterial::RegisterAssetLoader();
}

}  // namespace engine
