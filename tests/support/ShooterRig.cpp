/*
 * Builds a shooter scene in code from parts that feed one another: the bullet template goes into
 * the gun template, the gun into the item list, and the list into the armed hero. The links
 * between them are references to the same objects, so a change a test makes to the gun or the list
 * is seen by whatever already refers to it. A wall with health serves as a target, and the button
 * press advances the engine by two frames.
 */
#include "tests/support/ShooterRig.h"

#include "addon/core/qvFreeClimb.h"
#include "addon/core/qvShooterMeleeInput.h"
#include "addon/core/qvThirdPersonController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/ItemList.h"
#include "packages/thirdperson/ProjectileControl.h"
#include "packages/thirdperson/ShooterManager.h"
#include "packages/thirdperson/vGenericAction.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/thirdperson/vLadderAction.h"
#include "packages/thirdperson/vShooterWeapon.h"
#include "tests/support/ThirdPersonRig.h"

namespace testing_support {

engine::GameObject& MakeBulletTemplate() {
    engine::GameObject& bullet = engine::World::Current().CreateTemplateObject("Bullet");
    engine::Rigidbody& body = bullet.AddComponent<engine::Rigidbody>();
    body.SetMass(0.01f);
    body.SetUseGravity(false);
    ProjectileControl& control = bullet.AddComponent<ProjectileControl>();
    control.damageByDistance = false;
    control.maxDamage = 10;
    return bullet;
}

vShooterWeapon& MakeGunTemplate(engine::GameObject& bullet, float speed, int clipSize) {
    engine::GameObject& gun = engine::World::Current().CreateTemplateObject("Pistol");
    engine::GameObject& muzzle = engine::World::Current().CreateTemplateObject("Muzzle");
    muzzle.GetTransform().SetParent(&gun.GetTransform(), false);
    // Set after the parenting, so the half meter counts from the gun's own origin along its z
    // axis.
    muzzle.GetTransform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.5f));
    vShooterWeapon& weapon = gun.AddComponent<vShooterWeapon>();
    weapon.projectile = engine::Ref<engine::GameObject>(&bullet);
    weapon.muzzle = engine::Ref<engine::Transform>(&muzzle.GetTransform());
    weapon.velocity = speed;
    weapon.clipSize = clipSize;
    // The gun starts loaded: a clip size of 6 gives 6 rounds before the first reload.
    weapon.ammo = clipSize;
    // Equal bounds leave no spread, so damage picked between them is 10, the same as the bullet
    // template's maximum.
    weapon.minDamage = 10;
    weapon.maxDamage = 10;
    weapon.damageByDistance = false;
    weapon.shootFrequency = 0.25f;
    weapon.reloadTime = 1.0f;
    return weapon;
}

vHealthController& MakeWall(float nearFaceZ, float thickness) {
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    // The box is placed by its centre, so half the thickness is added: a near face at z = 10 with
    // a thickness of 0.5 puts the centre at 10.25 and the far face at 10.5.
    wall.GetTransform().SetPosition(engine::Vector3(0.0f, 1.0f, nearFaceZ + thickness * 0.5f));
    wall.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(6.0f, 6.0f, thickness));
    return wall.AddComponent<vHealthController>();
}

namespace {

// Fills in what the three items have in common; the other fields keep their defaults until the
// caller changes them.
Item MakeItem(int id, const char* name, ItemType type, int maxStack) {
    Item item;
    item.id = id;
    item.name = name;
    item.type = type;
    item.maxStack = maxStack;
    return item;
}

}  // namespace

ItemList& MakeItemList(engine::GameObject& gun) {
    engine::GameObject& object = engine::GameObject::Create("ItemList");
    ItemList& list = object.AddComponent<ItemList>();
    Item pistol = MakeItem(kPistolId, "Pistol", ItemType::ShooterWeapon, 1);
    pistol.stackable = false;
    pistol.originalObject = engine::Ref<engine::GameObject>(&gun);
    // The same name as the equip point that MakeArmedHero registers, so the two strings have to
    // change together.
    pistol.equipPointName = "RightHand";
    // The list stores a copy, so the pistol has to be complete by now; later changes to the local
    // variable would not reach it.
    list.items.push_back(pistol);
    list.items.push_back(MakeItem(kPistolAmmoId, "Pistol rounds", ItemType::Ammo, 50));
    Item medKit = MakeItem(kMedKitId, "Med kit", ItemType::Consumable, 3);
    medKit.attributes.push_back(ItemAttribute{"Health", 25});
    list.items.push_back(medKit);
    return list;
}

void PressVirtualButton(engine::Engine& engine, std::string_view name) {
    engine::CrossPlatformInputManager::SetButtonDown(name);
    // This frame runs with the button held. Without it, down and up would fall between the same
    // two frames.
    engine.Tick(engine::Engine::kDefaultFrameSeconds);
    engine::CrossPlatformInputManager::SetButtonUp(name);
    engine.Tick(engine::Engine::kDefaultFrameSeconds);
}

engine::GameObject& MakeArmedHero(engine::Vector3 feet, ItemList& items) {
    engine::GameObject& hero = MakeCapsuleCharacter("Hero", feet);
    hero.SetTag("Player");
    engine::GameObject& hand = engine::GameObject::Create("RightHand");
    hand.GetTransform().SetParent(&hero.GetTransform(), false);
    hand.GetTransform().SetLocalPosition(engine::Vector3(0.3f, 1.3f, 0.3f));

    hero.AddComponent<qvThirdPersonController>();
    hero.AddComponent<qvShooterMeleeInput>();
    hero.AddComponent<ShooterManager>().hipfireShot = true;
    vItemManager& manager = hero.AddComponent<vItemManager>();
    // The manager refers to the caller's list, so heroes made with one list share its items.
    manager.itemListData = engine::Ref<ItemList>(&items);
    manager.equipPoints.push_back(EquipPoint{"RightHand", engine::Ref<engine::Transform>(&hand.GetTransform())});
    hero.AddComponent<vGenericAction>();
    hero.AddComponent<vLadderAction>();
    hero.AddComponent<qvFreeClimb>();
    // Activation comes last, when the components, the item list and the equip point are all in
    // place.
    hero.SetActive(true);
    return hero;
}

}  // namespace testing_support
