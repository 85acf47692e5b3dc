/*
 * Enters the shooter, item and action components in the type registry, each under a text name. It
 * holds no state and does its work in one pass through the registry it is given.
 * RegisterThirdPersonTypes calls it after adding its own classes and before the AI types, so it
 * needs no call of its own.
 */
#include "engine/core/TypeInfo.h"
#include "packages/thirdperson/EquipArea.h"
#include "packages/thirdperson/EquipSlot.h"
#include "packages/thirdperson/Inventory.h"
#include "packages/thirdperson/ItemCollection.h"
#include "packages/thirdperson/ItemList.h"
#include "packages/thirdperson/ObjectContainer.h"
#include "packages/thirdperson/ProjectileControl.h"
#include "packages/thirdperson/ShooterManager.h"
#include "packages/thirdperson/ThirdPersonTypes.h"
#include "packages/thirdperson/ThrowManager.h"
#include "packages/thirdperson/TriggerGenericAction.h"
#include "packages/thirdperson/vCheckItemIsEquipped.h"
#include "packages/thirdperson/vGenericAction.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/thirdperson/vLadderAction.h"
#include "packages/thirdperson/vShooterWeapon.h"
#include "packages/thirdperson/vShooterWeaponBase.h"
#include "packages/thirdperson/vSimpleHolder.h"
#include "packages/thirdperson/vTriggerLadderAction.h"

// Nothing ties the template argument to the string beside it: renaming a class leaves the old text
// compiling, so the two have to be kept in step by hand. A new component needs both its header
// above and a line here.
void RegisterThirdPersonShooterAndItemTypes(engine::TypeRegistry& registry) {
    registry.Add<ObjectContainer>("ObjectContainer");
    registry.Add<ProjectileControl>("ProjectileControl");
    registry.Add<vShooterWeaponBase>("vShooterWeaponBase");
    registry.Add<vShooterWeapon>("vShooterWeapon");
    registry.Add<ShooterManager>("ShooterManager");
    registry.Add<ThrowManager>("ThrowManager");
    registry.Add<vSimpleHolder>("vSimpleHolder");

    registry.Add<ItemList>("ItemList");
    registry.Add<EquipSlot>("EquipSlot");
    registry.Add<EquipArea>("EquipArea");
    registry.Add<Inventory>("Inventory");
    registry.Add<vItemManager>("vItemManager");
    registry.Add<vCheckItemIsEquipped>("vCheckItemIsEquipped");

    registry.Add<TriggerGenericAction>("TriggerGenericAction");
    registry.Add<ItemCollection>("ItemCollection");
    registry.Add<vGenericAction>("vGenericAction");
    registry.Add<vTriggerLadderAction>("vTriggerLadderAction");
    registry.Add<vLadderAction>("vLadderAction");
}
