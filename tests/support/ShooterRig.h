#pragma once

#include "engine/core/Vector3.h"

#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class ItemList;
class vHealthController;
class vShooterWeapon;

namespace testing_support {

// A projectile template: a weightless, gravity-free rigid body with a projectile control and no collider.
engine::GameObject& MakeBulletTemplate();

// A gun template (muzzle child 0.5 m ahead) firing `bullet` at `speed` m/s: a clip of `clipSize`, full.
vShooterWeapon& MakeGunTemplate(engine::GameObject& bullet, float speed, int clipSize);

// A static box wall `thickness` meters thick (along z), 6 m wide and tall, its near face at `nearFaceZ`, with a
// health of 100 on it.
vHealthController& MakeWall(float nearFaceZ, float thickness);

// An item list with a pistol (id 1, shooter weapon held at "RightHand", template `gun`), its rounds (id 2, ammo,
// stacks to 50) and a med kit (id 3, consumable, "Health" 25, stacks to 3).
ItemList& MakeItemList(engine::GameObject& gun);

// An active capsule hero at `feet` (tag "Player") with the add-on controller, the shooter-melee input, a
// shooter manager, an item manager holding at "RightHand" (a child transform) and using `items`, a generic action
// controller, a ladder action and a free climb. It starts with the next frame.
engine::GameObject& MakeArmedHero(engine::Vector3 feet, ItemList& items);

// Presses the virtual button `name` for one frame and lets it go the next, as a tap of an on-screen button does.
void PressVirtualButton(engine::Engine& engine, std::string_view name);

constexpr int kPistolId = 1;
constexpr int kPistolAmmoId = 2;
constexpr int kMedKitId = 3;

}  // namespace testing_support
