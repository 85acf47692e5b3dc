// The hub's reflection table and the scene-data form of its two records.
#include "gameplay/PlayerSkinsHandler.h"

#include "addon/core/qvThirdPersonMotor.h"
#include "addon/vehicles/qvVWLauncher.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "gameplay/BoatModeController.h"
#include "gameplay/BottleShootingGameManager.h"
#include "gameplay/CheckDistance.h"
#include "gameplay/DistanceTracker.h"
#include "gameplay/DuckShootingGameManager.h"
#include "gameplay/FishModeController.h"
#include "gameplay/HelicopterModeController.h"
#include "engine/core/RecordCodec.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/minimap/bl_MiniMap.h"
#include "packages/thirdperson/vCheckItemIsEquipped.h"
#include "packages/thirdperson/vGenericAnimation.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/thirdperson/vShooterWeaponBase.h"
#include "packages/thirdperson/vThirdPersonAnimator.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "packages/thirdperson/vThirdPersonController.h"
#include "packages/thirdperson/vThirdPersonInput.h"
#include "world/PedestrianManager.h"
#include "world/UIManager.h"
#include "world/VehicleSpawner.h"

using namespace engine;

namespace {

// Single list of the record's fields, shared by reading and writing, so the two directions cannot
// drift apart. Self is deduced from the argument: a mutable record hands fn mutable references
// that can be filled, a const one hands it const references that can only be read. A field added
// to PlayerHandler needs one line here to take part in both directions; without it, the member is
// neither read nor written by this codec.
template <typename Self, typename Fn>
void ForEachPlayerHandlerField(Self& self, Fn&& fn) {
    fn("Players", self.Players);
    // The member has the same name as the renderer component whose header is included above.
    // Reaching it through self keeps the lookup on the member. The string is a separate matter: it
    // is the key handed to the visitor, and the compiler does not compare it with the member
    // beside it.
    fn("SkinnedMeshRenderer", self.SkinnedMeshRenderer);
    fn("DummySkinnedMeshRenderer", self.DummySkinnedMeshRenderer);
    fn("Skins", self.Skins);
    // The visitor is called once per field with a differently typed member each time, so fn has to
    // accept any of the types used in this list. It is called by name and never forwarded, because
    // forwarding would allow the first call to move from a visitor the later calls still need.
    fn("Hair", self.Hair);
    fn("DummyHair", self.DummyHair);
}

// Works as the list above does, for the button group record. The keys keep the members' own
// spelling, and both directions take them from here, so changing a string changes what is looked
// up on reading as well as what is written; data stored under the old key would no longer match.
template <typename Self, typename Fn>
void ForEachAbilitiesButonField(Self& self, Fn&& fn) {
    fn("AbilititesButtons", self.AbilititesButtons);
    // The scene supplies the length of this list and its first values. For the group held in
    // _AbilitiesButon, SetPlayerPref then replaces each value with the stored one but never
    // changes the length: a list of three is read from AbilityPrice0, AbilityPrice1 and
    // AbilityPrice2. An empty list stores and loads nothing.
    fn("AbilititesPrice", self.AbilititesPrice);
    fn("AbiltitesScrollerButton", self.AbiltitesScrollerButton);
}

}  // namespace

// Member of an explicit specialisation, which is why it carries no template prefix. The
// specialisation has to be declared before any code uses the codec for this type, or the general
// template would be instantiated in its place. The record is filled through out, and the result of
// ReadWith is returned unchanged, so success or failure is decided there and not here.
bool FieldCodec<PlayerSkinsHandler::PlayerHandler>::Read(const Value& data, PlayerSkinsHandler::PlayerHandler& out,
                                                        FieldContext& ctx) {
    // The field list is a function template, which cannot be passed as an argument without fixing
    // its types first. The generic lambda wraps it in an object that picks them when called.
    // Inside the lambda fn is a named lvalue, so the list receives the visitor by reference and
    // works on the same object for all six fields, with any state it keeps carried from one to the
    // next. The text is only a label for this kind of record.
    return engine::record_codec::ReadWith(data, out, ctx, "a character entry",
                                  [](auto& self, auto&& fn) { ForEachPlayerHandlerField(self, fn); });
}

// Counterpart of Read, running over the same list, so a value written here carries the keys that
// Read asks for. The record comes in by const reference, and the result is built and returned by
// WriteWith.
Value FieldCodec<PlayerSkinsHandler::PlayerHandler>::Write(const PlayerSkinsHandler::PlayerHandler& value,
                                                          FieldContext& ctx) {
    // The lambda takes auto& and not a spelled-out type, which lets the same form bind to a const
    // record here and to a mutable one in Read. No label is passed, unlike in the reading call.
    return engine::record_codec::WriteWith(value, ctx, [](auto& self, auto&& fn) { ForEachPlayerHandlerField(self, fn); });
}

// Same scheme as the character record, with the button group's own field list. Keep the label and
// the list in step with the type: the label names the record kind, while the list alone decides
// which members are visited.
bool FieldCodec<PlayerSkinsHandler::AbilitiesButon>::Read(const Value& data, PlayerSkinsHandler::AbilitiesButon& out,
                                                         FieldContext& ctx) {
    // The lambda captures nothing, so everything it touches comes in through its two parameters.
    // That leaves ReadWith free to choose the visitor and the object it is applied to.
    return engine::record_codec::ReadWith(data, out, ctx, "a button group",
                                  [](auto& self, auto&& fn) { ForEachAbilitiesButonField(self, fn); });
}

// Writes the three members as they stand at the time of the call. After SetPlayerPref has run, the
// prices in _AbilitiesButon are the ones loaded from the store, so writing that group then gives
// the stored prices and not the ones the scene began with.
Value FieldCodec<PlayerSkinsHandler::AbilitiesButon>::Write(const PlayerSkinsHandler::AbilitiesButon& value,
                                                           FieldContext& ctx) {
    // Uses the list from the reading side again. A separate list here would compile just as well
    // with a key missing or spelled differently, and the value would then be lost on the way back
    // in.
    return engine::record_codec::WriteWith(value, ctx, [](auto& self, auto&& fn) { ForEachAbilitiesButonField(self, fn); });
}

// Registers the class with the table: first its place in the execution order, then the fields,
// then the methods that can be reached by name. Each entry pairs a string with a member pointer.
// The compiler checks that the pointed-to member exists, but not that the string matches it, so a
// copied line with only one half edited still builds and ties a name to the wrong member. Nothing
// here reads or changes a handler object; the function only fills the table it is given.
void PlayerSkinsHandler::Describe(TypeTable<PlayerSkinsHandler>& table) {
    // After the UI manager's creation step, which sets the instance this one caches, and after the third-person
    // camera's, which sets up the camera states this one writes. A component that reads Instance at its own
    // creation step needs a later order still.
    table.ExecutionOrder(10);
    // Goes with the PlayerHandler codec above, which covers the inside of a character entry. This
    // line makes only the outer member known to the table, so a new member inside the record
    // belongs in the field list and not here.
    table.Field("_PlayerHandler", &PlayerSkinsHandler::_PlayerHandler);
    // Its price list is one of the two that SetPlayerPref saves and reloads. The scene values
    // count only until the store has been seeded: with a scene price of 500 and a stored 300, the
    // handler works with 300 after SetPlayerPref, and editing the scene to 600 does not change
    // that.
    table.Field("_AbilitiesButon", &PlayerSkinsHandler::_AbilitiesButon);
    // SetPlayerPref neither stores nor reloads any part of this member, in contrast to
    // _AbilitiesButon, so that method leaves its values as it found them.
    table.Field("_AttacksButon", &PlayerSkinsHandler::_AttacksButon);
    // Being in this table does not make a value persistent. SetPlayerPref saves two price lists
    // and six charge counters, and this counter and the five after it are not among them.
    table.Field("CharacterCounter", &PlayerSkinsHandler::CharacterCounter);
    table.Field("SkinCounter", &PlayerSkinsHandler::SkinCounter);
    table.Field("HairCounter", &PlayerSkinsHandler::HairCounter);
    table.Field("HelmetCounter", &PlayerSkinsHandler::HelmetCounter);
    table.Field("AbilityCounter", &PlayerSkinsHandler::AbilityCounter);
    table.Field("AttackCounter", &PlayerSkinsHandler::AttackCounter);
    // The first of the six saved charges. The registered value acts as a starting stock: if the
    // scene says 5, the first run stores 5 and reads it back; if the store later holds 2, the next
    // run sets the counter to 2 and the scene's 5 is ignored. The store key happens to be spelled
    // like the field name, but it is a separate string in the prefs code, so renaming one does not
    // rename the other.
    table.Field("ThunderClapCounter", &PlayerSkinsHandler::ThunderClapCounter);
    table.Field("AtomicRushCounter", &PlayerSkinsHandler::AtomicRushCounter);
    table.Field("AreaRageCounter", &PlayerSkinsHandler::AreaRageCounter);
    // A negative stored charge never reaches the counter through SetPlayerPref: a stored -4 is
    // logged and becomes 0, in the field and in its text. The check does not write the 0 back, so
    // the warning returns on each later load until something else is stored. The value registered
    // here is not checked when it is first seeded, but it is read back through the same check
    // straight afterwards.
    table.Field("ThrowStoneCounter", &PlayerSkinsHandler::ThrowStoneCounter);
    table.Field("ThrowVehicleCounter", &PlayerSkinsHandler::ThrowVehicleCounter);
    // Last of the six charges. A further saved charge needs more than a line here: it also needs a
    // row in the prefs code's slot array, with its key, counter and text, and the array's fixed
    // size of 6 raised to fit.
    table.Field("PunchFollowCounter", &PlayerSkinsHandler::PunchFollowCounter);
    // Label for the counter of the same stem; the pairing is made in the slot array and not by
    // name. The reference is resolved at the moment the label is set. If it does not resolve,
    // SetPlayerPref skips the label but has already loaded the counter, so a scene without this
    // text still gets the right charge.
    table.Field("ThunderClapText", &PlayerSkinsHandler::ThunderClapText);
    table.Field("AtomicRushText", &PlayerSkinsHandler::AtomicRushText);
    table.Field("AreaRageText", &PlayerSkinsHandler::AreaRageText);
    table.Field("ThrowStoneText", &PlayerSkinsHandler::ThrowStoneText);
    table.Field("ThrowVehicleText", &PlayerSkinsHandler::ThrowVehicleText);
    table.Field("PunchFollowText", &PlayerSkinsHandler::PunchFollowText);
    // The other saved price list, under its own key prefix, so its entries cannot collide with the
    // ability prices. A list of 100 and 250 is stored as GunPrice0 = 100 and GunPrice1 = 250, then
    // read back by the same indices. Position is therefore the identity of a price: reordering the
    // list in the scene after seeding does not move the stored values along with it.
    table.Field("GunPrice", &PlayerSkinsHandler::GunPrice);
    // GunCounter and the GunsCounter that follows are separate members one letter apart. Check
    // both the string and the pointer when touching either line.
    table.Field("GunCounter", &PlayerSkinsHandler::GunCounter);
    table.Field("GunsCounter", &PlayerSkinsHandler::GunsCounter);
    table.Field("GunImageCount", &PlayerSkinsHandler::GunImageCount);
    table.Field("RewardCount", &PlayerSkinsHandler::RewardCount);
    // Spelled differently from AbilitiesRecountPannel further down. The strings repeat each
    // member's spelling exactly, so search for the form used on the line and do not assume one
    // common spelling for the family.
    table.Field("AbiltitesRecount", &PlayerSkinsHandler::AbiltitesRecount);
    table.Field("CarCounter", &PlayerSkinsHandler::CarCounter);
    table.Field("BikeCounter", &PlayerSkinsHandler::BikeCounter);
    table.Field("HelicopterCount", &PlayerSkinsHandler::HelicopterCount);
    table.Field("CrocodileCount", &PlayerSkinsHandler::CrocodileCount);
    table.Field("BoatCount", &PlayerSkinsHandler::BoatCount);
    table.Field("RobotCount", &PlayerSkinsHandler::RobotCount);
    table.Field("DinoCount", &PlayerSkinsHandler::DinoCount);
    table.Field("MobilePanelOpenCounter", &PlayerSkinsHandler::MobilePanelOpenCounter);
    table.Field("RampandParkingCount", &PlayerSkinsHandler::RampandParkingCount);
    table.Field("MegaRampCount", &PlayerSkinsHandler::MegaRampCount);
    table.Field("MegaRampVehicleCount", &PlayerSkinsHandler::MegaRampVehicleCount);
    table.Field("CarParkingCount", &PlayerSkinsHandler::CarParkingCount);
    table.Field("CarParkingVehicleCount", &PlayerSkinsHandler::CarParkingVehicleCount);
    table.Field("TankMissionCount", &PlayerSkinsHandler::TankMissionCount);
    table.Field("VehicleRewardSpriteCount", &PlayerSkinsHandler::VehicleRewardSpriteCount);
    table.Field("currentLocationIndex", &PlayerSkinsHandler::currentLocationIndex);
    table.Field("randomIndex", &PlayerSkinsHandler::randomIndex);
    table.Field("currentClipIndex", &PlayerSkinsHandler::currentClipIndex);
    table.Field("equipArea", &PlayerSkinsHandler::equipArea);
    // Differs from the operation SelectedPLayer only in the case of one letter. C++ treats them as
    // two members, one data and one method, and a lookup by name has to respect case to keep them
    // apart as well.
    table.Field("SelectedPlayer", &PlayerSkinsHandler::SelectedPlayer);
    table.Field("_SuperHeroController", &PlayerSkinsHandler::_SuperHeroController);
    table.Field("_vThirdPersonController", &PlayerSkinsHandler::_vThirdPersonController);
    table.Field("_vThirdPersonAnimator", &PlayerSkinsHandler::_vThirdPersonAnimator);
    table.Field("cc", &PlayerSkinsHandler::cc);
    table.Field("_vGenericAnimation", &PlayerSkinsHandler::_vGenericAnimation);
    table.Field("_qvThirdPersonMotor", &PlayerSkinsHandler::_qvThirdPersonMotor);
    table.Field("_qvVehicleRider", &PlayerSkinsHandler::_qvVehicleRider);
    table.Field("_rigidbody", &PlayerSkinsHandler::_rigidbody);
    table.Field("itemManager", &PlayerSkinsHandler::itemManager);
    table.Field("_vCheckItemIsEquipped", &PlayerSkinsHandler::_vCheckItemIsEquipped);
    table.Field("_CharacterState", &PlayerSkinsHandler::_CharacterState);
    table.Field("_vThirdPersonCamera", &PlayerSkinsHandler::_vThirdPersonCamera);
    table.Field("TrafficComponenet", &PlayerSkinsHandler::TrafficComponenet);
    table.Field("_bl_MiniMap", &PlayerSkinsHandler::_bl_MiniMap);
    table.Field("_bl_MiniMapCanvas", &PlayerSkinsHandler::_bl_MiniMapCanvas);
    table.Field("_PedestrianManager", &PlayerSkinsHandler::_PedestrianManager);
    table.Field("_CheckDistance", &PlayerSkinsHandler::_CheckDistance);
    table.Field("_VehicleSpawner", &PlayerSkinsHandler::_VehicleSpawner);
    table.Field("_UIManager", &PlayerSkinsHandler::_UIManager);
    table.Field("_FishModeController", &PlayerSkinsHandler::_FishModeController);
    table.Field("_BoatModeController", &PlayerSkinsHandler::_BoatModeController);
    table.Field("_HelicopterModeController", &PlayerSkinsHandler::_HelicopterModeController);
    table.Field("_DistanceTracker", &PlayerSkinsHandler::_DistanceTracker);
    table.Field("_BottleShootingGameManager", &PlayerSkinsHandler::_BottleShootingGameManager);
    table.Field("_DuckShootingGameManager", &PlayerSkinsHandler::_DuckShootingGameManager);
    // This member and the next differ only by the leading underscore, and both are registered.
    // Dropping the underscore in one half of the line would still name an existing member, so the
    // compiler could not be relied on to notice.
    table.Field("_vShooterWeaponBase", &PlayerSkinsHandler::_vShooterWeaponBase);
    table.Field("vShooterWeaponBase", &PlayerSkinsHandler::vShooterWeaponBase);
    table.Field("_qvVWLauncher", &PlayerSkinsHandler::_qvVWLauncher);
    table.Field("BottleShootingBool", &PlayerSkinsHandler::BottleShootingBool);
    table.Field("DuckShootingBool", &PlayerSkinsHandler::DuckShootingBool);
    table.Field("MotorbikeBool", &PlayerSkinsHandler::MotorbikeBool);
    table.Field("SpwanRobotBool", &PlayerSkinsHandler::SpwanRobotBool);
    table.Field("SpwanDinoBool", &PlayerSkinsHandler::SpwanDinoBool);
    table.Field("BuffaloSpawnBool", &PlayerSkinsHandler::BuffaloSpawnBool);
    table.Field("GorillaSpawnBool", &PlayerSkinsHandler::GorillaSpawnBool);
    table.Field("GorillaAttackBool", &PlayerSkinsHandler::GorillaAttackBool);
    table.Field("HelicopterSpawnBool", &PlayerSkinsHandler::HelicopterSpawnBool);
    table.Field("CrocodileSpawnBool", &PlayerSkinsHandler::CrocodileSpawnBool);
    table.Field("CrocodileMissionBool", &PlayerSkinsHandler::CrocodileMissionBool);
    table.Field("BoatSpawnBool", &PlayerSkinsHandler::BoatSpawnBool);
    table.Field("MegaRampBool", &PlayerSkinsHandler::MegaRampBool);
    table.Field("PlayerMegaRampBool", &PlayerSkinsHandler::PlayerMegaRampBool);
    table.Field("CarParkingBool", &PlayerSkinsHandler::CarParkingBool);
    table.Field("PlayerCarParkingBool", &PlayerSkinsHandler::PlayerCarParkingBool);
    table.Field("TankMissionBool", &PlayerSkinsHandler::TankMissionBool);
    table.Field("Flying", &PlayerSkinsHandler::Flying);
    table.Field("EquipGunBool", &PlayerSkinsHandler::EquipGunBool);
    table.Field("GunBullets", &PlayerSkinsHandler::GunBullets);
    table.Field("MoveJoyStickBool", &PlayerSkinsHandler::MoveJoyStickBool);
    table.Field("EnterHomeBool", &PlayerSkinsHandler::EnterHomeBool);
    table.Field("crosshairBool", &PlayerSkinsHandler::crosshairBool);
    table.Field("RopeBool", &PlayerSkinsHandler::RopeBool);
    table.Field("ScrollBool", &PlayerSkinsHandler::ScrollBool);
    table.Field("SelectMobileCarsBool", &PlayerSkinsHandler::SelectMobileCarsBool);
    table.Field("PannelSwitchBool", &PlayerSkinsHandler::PannelSwitchBool);
    table.Field("PauseMediumBanner", &PlayerSkinsHandler::PauseMediumBanner);
    table.Field("isMuted", &PlayerSkinsHandler::isMuted);
    table.Field("isLocked", &PlayerSkinsHandler::isLocked);
    table.Field("isShooting", &PlayerSkinsHandler::isShooting);
    table.Field("isIncreaseButton", &PlayerSkinsHandler::isIncreaseButton);
    table.Field("isPressing", &PlayerSkinsHandler::isPressing);
    table.Field("immediate", &PlayerSkinsHandler::immediate);
    table.Field("RewardVideo_SpawnBike", &PlayerSkinsHandler::RewardVideo_SpawnBike);
    table.Field("RewardVideo_SpawnRobot", &PlayerSkinsHandler::RewardVideo_SpawnRobot);
    table.Field("RewardVideo_SpawnDino", &PlayerSkinsHandler::RewardVideo_SpawnDino);
    table.Field("RewardVideo_SpawnBull", &PlayerSkinsHandler::RewardVideo_SpawnBull);
    table.Field("RewardVideo_SpawnGorilla", &PlayerSkinsHandler::RewardVideo_SpawnGorilla);
    table.Field("RewardVideo_SpawnHelicopter", &PlayerSkinsHandler::RewardVideo_SpawnHelicopter);
    table.Field("RewardVideo_SpawnCrocodile", &PlayerSkinsHandler::RewardVideo_SpawnCrocodile);
    table.Field("RewardVideo_SpawnBoat", &PlayerSkinsHandler::RewardVideo_SpawnBoat);
    table.Field("Robot_Bullets", &PlayerSkinsHandler::Robot_Bullets);
    table.Field("Dino_Bullets", &PlayerSkinsHandler::Dino_Bullets);
    table.Field("RobotBulletCountBool", &PlayerSkinsHandler::RobotBulletCountBool);
    table.Field("CarBulletCountBool", &PlayerSkinsHandler::CarBulletCountBool);
    table.Field("BikeBulletCountBool", &PlayerSkinsHandler::BikeBulletCountBool);
    table.Field("HelicopterBulletCountBool", &PlayerSkinsHandler::HelicopterBulletCountBool);
    table.Field("PickVehicleButton", &PlayerSkinsHandler::PickVehicleButton);
    table.Field("CancelVehicleButton", &PlayerSkinsHandler::CancelVehicleButton);
    table.Field("DropVehicleButton", &PlayerSkinsHandler::DropVehicleButton);
    // This is the data member. The method registered later as ThrowVehcileButton has its letters
    // in another order, and that difference is all that separates the two names.
    table.Field("ThrowVehicleButton", &PlayerSkinsHandler::ThrowVehicleButton);
    table.Field("PickStoneButton", &PlayerSkinsHandler::PickStoneButton);
    table.Field("ThrowStoneButton", &PlayerSkinsHandler::ThrowStoneButton);
    table.Field("DragStoneButton", &PlayerSkinsHandler::DragStoneButton);
    table.Field("ThunderClapButton", &PlayerSkinsHandler::ThunderClapButton);
    table.Field("AtomicRushButton", &PlayerSkinsHandler::AtomicRushButton);
    table.Field("ThrowRopeButton", &PlayerSkinsHandler::ThrowRopeButton);
    table.Field("LazerEyeButton", &PlayerSkinsHandler::LazerEyeButton);
    // Stands among the button fields without the Button ending its neighbours have. Its near
    // namesake is AreaDamage_Button, so a search for AreaDamageButton finds neither.
    table.Field("AreaDamage", &PlayerSkinsHandler::AreaDamage);
    table.Field("PunchFollowButton", &PlayerSkinsHandler::PunchFollowButton);
    table.Field("CancelPunchButton", &PlayerSkinsHandler::CancelPunchButton);
    table.Field("FlyButton", &PlayerSkinsHandler::FlyButton);
    table.Field("JumpButton", &PlayerSkinsHandler::JumpButton);
    table.Field("PlayerAbilititesButton", &PlayerSkinsHandler::PlayerAbilititesButton);
    table.Field("PlayerAttackButton", &PlayerSkinsHandler::PlayerAttackButton);
    table.Field("PlayerGunsButton", &PlayerSkinsHandler::PlayerGunsButton);
    table.Field("UnequipWeapnsButton", &PlayerSkinsHandler::UnequipWeapnsButton);
    table.Field("IngameBikeButton", &PlayerSkinsHandler::IngameBikeButton);
    table.Field("IngameCarButton", &PlayerSkinsHandler::IngameCarButton);
    table.Field("MotorCycleEnterButton", &PlayerSkinsHandler::MotorCycleEnterButton);
    table.Field("MotorCycleExitButton", &PlayerSkinsHandler::MotorCycleExitButton);
    table.Field("MotorCycleSpwanButton", &PlayerSkinsHandler::MotorCycleSpwanButton);
    table.Field("SpwanRobotButton", &PlayerSkinsHandler::SpwanRobotButton);
    table.Field("SpwanDinoButton", &PlayerSkinsHandler::SpwanDinoButton);
    table.Field("SpwanBullButton", &PlayerSkinsHandler::SpwanBullButton);
    table.Field("GorillaButton", &PlayerSkinsHandler::GorillaButton);
    table.Field("GorillaAttackButton", &PlayerSkinsHandler::GorillaAttackButton);
    table.Field("HelicopterButton", &PlayerSkinsHandler::HelicopterButton);
    table.Field("HelicopterExitButton", &PlayerSkinsHandler::HelicopterExitButton);
    table.Field("CrocodileButton", &PlayerSkinsHandler::CrocodileButton);
    table.Field("CrocodileExitButton", &PlayerSkinsHandler::CrocodileExitButton);
    table.Field("BoatButton", &PlayerSkinsHandler::BoatButton);
    table.Field("BoatExitButton", &PlayerSkinsHandler::BoatExitButton);
    table.Field("CarShootingButton", &PlayerSkinsHandler::CarShootingButton);
    table.Field("MobileButton", &PlayerSkinsHandler::MobileButton);
    table.Field("MuteButton", &PlayerSkinsHandler::MuteButton);
    table.Field("MegaRampSkipButton", &PlayerSkinsHandler::MegaRampSkipButton);
    table.Field("MegaRampResetButton", &PlayerSkinsHandler::MegaRampResetButton);
    table.Field("CarParkingSkipButton", &PlayerSkinsHandler::CarParkingSkipButton);
    table.Field("CarParkingResetButton", &PlayerSkinsHandler::CarParkingResetButton);
    table.Field("TankMissionSkipButton", &PlayerSkinsHandler::TankMissionSkipButton);
    table.Field("TankMissionResetButton", &PlayerSkinsHandler::TankMissionResetButton);
    // Start of a second family of names with an underscore before Button. Nine of the ten have a
    // twin above that differs only by that underscore, such as PickStoneButton and
    // PickStone_Button; AreaDamage_Button is the exception. The twins are separate members with
    // separate entries, so neither can stand in for the other.
    table.Field("PickStone_Button", &PlayerSkinsHandler::PickStone_Button);
    table.Field("LazerEye_Button", &PlayerSkinsHandler::LazerEye_Button);
    table.Field("ThunderClap_Button", &PlayerSkinsHandler::ThunderClap_Button);
    table.Field("AtomicRush_Button", &PlayerSkinsHandler::AtomicRush_Button);
    table.Field("AreaDamage_Button", &PlayerSkinsHandler::AreaDamage_Button);
    table.Field("PlayerAbilitites_Button", &PlayerSkinsHandler::PlayerAbilitites_Button);
    table.Field("PlayerGuns_Button", &PlayerSkinsHandler::PlayerGuns_Button);
    table.Field("PickVehicle_Button", &PlayerSkinsHandler::PickVehicle_Button);
    table.Field("PunchFollow_Button", &PlayerSkinsHandler::PunchFollow_Button);
    table.Field("MotorCycleSpwan_Button", &PlayerSkinsHandler::MotorCycleSpwan_Button);
    table.Field("ThirdPersonControls", &PlayerSkinsHandler::ThirdPersonControls);
    table.Field("EnterHomeControls", &PlayerSkinsHandler::EnterHomeControls);
    table.Field("PlayerCanvas", &PlayerSkinsHandler::PlayerCanvas);
    table.Field("PlayerJoystick", &PlayerSkinsHandler::PlayerJoystick);
    table.Field("PlayerShootingControls", &PlayerSkinsHandler::PlayerShootingControls);
    table.Field("PlayerMeleeControls", &PlayerSkinsHandler::PlayerMeleeControls);
    table.Field("VehicleTouchPad", &PlayerSkinsHandler::VehicleTouchPad);
    table.Field("PlayerTouchPad", &PlayerSkinsHandler::PlayerTouchPad);
    table.Field("PlayerAbilitiesPannel", &PlayerSkinsHandler::PlayerAbilitiesPannel);
    table.Field("PlayerAttackPannel", &PlayerSkinsHandler::PlayerAttackPannel);
    table.Field("LoadingPannel", &PlayerSkinsHandler::LoadingPannel);
    table.Field("LoadingPannelWait", &PlayerSkinsHandler::LoadingPannelWait);
    table.Field("PausePannel", &PlayerSkinsHandler::PausePannel);
    table.Field("MotorCycleCanvas", &PlayerSkinsHandler::MotorCycleCanvas);
    table.Field("RobotCanvas", &PlayerSkinsHandler::RobotCanvas);
    table.Field("DinoCanvas", &PlayerSkinsHandler::DinoCanvas);
    table.Field("BuffaloCanvas", &PlayerSkinsHandler::BuffaloCanvas);
    table.Field("GorillaCanvas", &PlayerSkinsHandler::GorillaCanvas);
    table.Field("HelicopterCanvas", &PlayerSkinsHandler::HelicopterCanvas);
    table.Field("CrocodileCanvas", &PlayerSkinsHandler::CrocodileCanvas);
    table.Field("MobileCanvas", &PlayerSkinsHandler::MobileCanvas);
    table.Field("MobileCarsPannel", &PlayerSkinsHandler::MobileCarsPannel);
    table.Field("MobileBikesPannel", &PlayerSkinsHandler::MobileBikesPannel);
    table.Field("MobileGunsPannel", &PlayerSkinsHandler::MobileGunsPannel);
    table.Field("MobileAbilitesPannel", &PlayerSkinsHandler::MobileAbilitesPannel);
    table.Field("MobileHelicoptersPannel", &PlayerSkinsHandler::MobileHelicoptersPannel);
    table.Field("MobileBoatPannel", &PlayerSkinsHandler::MobileBoatPannel);
    table.Field("BikeRewardPannel", &PlayerSkinsHandler::BikeRewardPannel);
    table.Field("BikeBulletRewardPannel", &PlayerSkinsHandler::BikeBulletRewardPannel);
    table.Field("BulletRewardPannel", &PlayerSkinsHandler::BulletRewardPannel);
    table.Field("BulletText", &PlayerSkinsHandler::BulletText);
    table.Field("VehicleRewardPannel", &PlayerSkinsHandler::VehicleRewardPannel);
    table.Field("VehicleRewardImage", &PlayerSkinsHandler::VehicleRewardImage);
    table.Field("VehicleRewardSprite", &PlayerSkinsHandler::VehicleRewardSprite);
    table.Field("VehicleBulletRewardPannel", &PlayerSkinsHandler::VehicleBulletRewardPannel);
    table.Field("HelicopterBulletRewardPannel", &PlayerSkinsHandler::HelicopterBulletRewardPannel);
    table.Field("RobotRewardPannel", &PlayerSkinsHandler::RobotRewardPannel);
    table.Field("RobotBulletRewardPannel", &PlayerSkinsHandler::RobotBulletRewardPannel);
    table.Field("DinoRewardPannel", &PlayerSkinsHandler::DinoRewardPannel);
    table.Field("DinoBulletRewardPannel", &PlayerSkinsHandler::DinoBulletRewardPannel);
    table.Field("BuffaloRewardPannel", &PlayerSkinsHandler::BuffaloRewardPannel);
    table.Field("GorillaRewardPannel", &PlayerSkinsHandler::GorillaRewardPannel);
    table.Field("HelicopterRewardPannel", &PlayerSkinsHandler::HelicopterRewardPannel);
    table.Field("HelicopterRewardImage", &PlayerSkinsHandler::HelicopterRewardImage);
    table.Field("HelicopterRewardSprite", &PlayerSkinsHandler::HelicopterRewardSprite);
    table.Field("CrocodileRewardPannel", &PlayerSkinsHandler::CrocodileRewardPannel);
    table.Field("CrocodileRewardImage", &PlayerSkinsHandler::CrocodileRewardImage);
    table.Field("CrocodileRewardSprite", &PlayerSkinsHandler::CrocodileRewardSprite);
    table.Field("BoatRewardPannel", &PlayerSkinsHandler::BoatRewardPannel);
    // The extra P is part of the member name, unlike in HelicopterRewardImage and
    // CrocodileRewardImage. Code that builds these names from a common pattern would miss this
    // one.
    table.Field("BoatRewardPImage", &PlayerSkinsHandler::BoatRewardPImage);
    table.Field("BoatRewardSprite", &PlayerSkinsHandler::BoatRewardSprite);
    table.Field("GunRewardPannel", &PlayerSkinsHandler::GunRewardPannel);
    table.Field("GunRewardImage", &PlayerSkinsHandler::GunRewardImage);
    table.Field("GunRewardSprites", &PlayerSkinsHandler::GunRewardSprites);
    table.Field("AbilitiesRewardPannel", &PlayerSkinsHandler::AbilitiesRewardPannel);
    table.Field("AbiltiesImage", &PlayerSkinsHandler::AbiltiesImage);
    table.Field("AbilitiesRecountPannel", &PlayerSkinsHandler::AbilitiesRecountPannel);
    table.Field("AbiltiesRecountImage", &PlayerSkinsHandler::AbiltiesRecountImage);
    table.Field("AbiltiesSprite", &PlayerSkinsHandler::AbiltiesSprite);
    table.Field("CrocodileMissionPannel", &PlayerSkinsHandler::CrocodileMissionPannel);
    table.Field("BottleMissionPannel", &PlayerSkinsHandler::BottleMissionPannel);
    table.Field("VehicleMissionPannel", &PlayerSkinsHandler::VehicleMissionPannel);
    table.Field("HeliCopterMissionPannel", &PlayerSkinsHandler::HeliCopterMissionPannel);
    table.Field("BoatMissionPannel", &PlayerSkinsHandler::BoatMissionPannel);
    table.Field("DuckMissionPannel", &PlayerSkinsHandler::DuckMissionPannel);
    table.Field("MegaRampPannel", &PlayerSkinsHandler::MegaRampPannel);
    table.Field("CarParkingPannel", &PlayerSkinsHandler::CarParkingPannel);
    // The name lacks the n that the other TankMission members have. String and member agree, so
    // the entry is consistent in itself; changing the string alone would change the name the table
    // offers while the C++ side kept the old one.
    table.Field("TankMissioPannel", &PlayerSkinsHandler::TankMissioPannel);
    table.Field("MegaRampSuccessPannel", &PlayerSkinsHandler::MegaRampSuccessPannel);
    table.Field("MegaRampFailPannel", &PlayerSkinsHandler::MegaRampFailPannel);
    table.Field("CarParkingSuccessPannel", &PlayerSkinsHandler::CarParkingSuccessPannel);
    table.Field("CarParkingFailPannel", &PlayerSkinsHandler::CarParkingFailPannel);
    table.Field("MotorbikePrefab", &PlayerSkinsHandler::MotorbikePrefab);
    table.Field("Robots", &PlayerSkinsHandler::Robots);
    // Registered with the same two arguments as the Robots entry before it. The calls here carry
    // no flag, default or range, so nothing on these lines sets the Instantiated members apart
    // from the ones beside them.
    table.Field("InstantiatedRobot", &PlayerSkinsHandler::InstantiatedRobot);
    table.Field("Dinos", &PlayerSkinsHandler::Dinos);
    table.Field("InstantiatedDino", &PlayerSkinsHandler::InstantiatedDino);
    table.Field("Buffalo", &PlayerSkinsHandler::Buffalo);
    table.Field("InstantiatedBuffalo", &PlayerSkinsHandler::InstantiatedBuffalo);
    table.Field("Gorilla", &PlayerSkinsHandler::Gorilla);
    table.Field("InstantiatedGorilla", &PlayerSkinsHandler::InstantiatedGorilla);
    table.Field("Helicopter", &PlayerSkinsHandler::Helicopter);
    table.Field("DummyHelicopter", &PlayerSkinsHandler::DummyHelicopter);
    table.Field("InstantiatedHelicopter", &PlayerSkinsHandler::InstantiatedHelicopter);
    table.Field("HelicopterCamera", &PlayerSkinsHandler::HelicopterCamera);
    table.Field("Crocodile", &PlayerSkinsHandler::Crocodile);
    table.Field("DummyCrocodile", &PlayerSkinsHandler::DummyCrocodile);
    table.Field("CrocodileSprtes", &PlayerSkinsHandler::CrocodileSprtes);
    table.Field("InstantiatedCrocodile", &PlayerSkinsHandler::InstantiatedCrocodile);
    table.Field("CrocodileCamera", &PlayerSkinsHandler::CrocodileCamera);
    table.Field("Boat", &PlayerSkinsHandler::Boat);
    table.Field("DummyBoat", &PlayerSkinsHandler::DummyBoat);
    table.Field("InstantiatedBoat", &PlayerSkinsHandler::InstantiatedBoat);
    table.Field("MobileCars", &PlayerSkinsHandler::MobileCars);
    table.Field("MobileBikes", &PlayerSkinsHandler::MobileBikes);
    table.Field("DummyVehicle", &PlayerSkinsHandler::DummyVehicle);
    table.Field("EnviormentBottleShooting", &PlayerSkinsHandler::EnviormentBottleShooting);
    table.Field("EnviormentRobot", &PlayerSkinsHandler::EnviormentRobot);
    table.Field("EnviormentBull", &PlayerSkinsHandler::EnviormentBull);
    table.Field("EnviormentGorilla", &PlayerSkinsHandler::EnviormentGorilla);
    table.Field("EnviormentHeliCopter", &PlayerSkinsHandler::EnviormentHeliCopter);
    table.Field("EnviormentCrocodile", &PlayerSkinsHandler::EnviormentCrocodile);
    table.Field("EnviormentBoat", &PlayerSkinsHandler::EnviormentBoat);
    table.Field("EnviormentDino", &PlayerSkinsHandler::EnviormentDino);
    table.Field("teleportLocations", &PlayerSkinsHandler::teleportLocations);
    table.Field("MegaRampVehiclePoint", &PlayerSkinsHandler::MegaRampVehiclePoint);
    table.Field("MegaRamps", &PlayerSkinsHandler::MegaRamps);
    table.Field("MegaRampVehicles", &PlayerSkinsHandler::MegaRampVehicles);
    table.Field("RampSpawnVehicle", &PlayerSkinsHandler::RampSpawnVehicle);
    // Plural here, while the matching ramp entry, MegaRampVehiclePoint, is singular. The two
    // groups look parallel but their names do not map onto each other by swapping the prefix.
    table.Field("CarParkingVehiclePoints", &PlayerSkinsHandler::CarParkingVehiclePoints);
    table.Field("CarParking", &PlayerSkinsHandler::CarParking);
    table.Field("CarParkingSpawnVehicle", &PlayerSkinsHandler::CarParkingSpawnVehicle);
    table.Field("TankMissionSpwanPoint", &PlayerSkinsHandler::TankMissionSpwanPoint);
    table.Field("TankMissionVehiclePoints", &PlayerSkinsHandler::TankMissionVehiclePoints);
    table.Field("TankMissionVehicles", &PlayerSkinsHandler::TankMissionVehicles);
    table.Field("InstantiatedTankMissionVehicles", &PlayerSkinsHandler::InstantiatedTankMissionVehicles);
    table.Field("TankMission", &PlayerSkinsHandler::TankMission);
    table.Field("TankMissionSpawnVehicle", &PlayerSkinsHandler::TankMissionSpawnVehicle);
    table.Field("targetCamera", &PlayerSkinsHandler::targetCamera);
    table.Field("crosshair", &PlayerSkinsHandler::crosshair);
    table.Field("crosshairImage", &PlayerSkinsHandler::crosshairImage);
    table.Field("RopeImage", &PlayerSkinsHandler::RopeImage);
    table.Field("crosshairSprite", &PlayerSkinsHandler::crosshairSprite);
    table.Field("HookSprite", &PlayerSkinsHandler::HookSprite);
    table.Field("weaponWheel", &PlayerSkinsHandler::weaponWheel);
    table.Field("attackAnimations", &PlayerSkinsHandler::attackAnimations);
    table.Field("attackParticleSystem", &PlayerSkinsHandler::attackParticleSystem);
    table.Field("movementSmooth", &PlayerSkinsHandler::movementSmooth);
    table.Field("animationSmooth", &PlayerSkinsHandler::animationSmooth);
    table.Field("rotationSpeed", &PlayerSkinsHandler::rotationSpeed);
    table.Field("walkSpeed", &PlayerSkinsHandler::walkSpeed);
    table.Field("runningSpeed", &PlayerSkinsHandler::runningSpeed);
    table.Field("crouchSpeed", &PlayerSkinsHandler::crouchSpeed);
    table.Field("Lerp_defaultDistance", &PlayerSkinsHandler::Lerp_defaultDistance);
    table.Field("default_Distance", &PlayerSkinsHandler::default_Distance);
    // The class qualifier is required by the language: a pointer to a member can only be formed
    // from a qualified name, even inside a method of the same class. It also keeps short names
    // such as distance, forward and right from being mistaken for anything outside the class.
    table.Field("distance", &PlayerSkinsHandler::distance);
    table.Field("height", &PlayerSkinsHandler::height);
    table.Field("Lerp_height", &PlayerSkinsHandler::Lerp_height);
    table.Field("rotationOffSet", &PlayerSkinsHandler::rotationOffSet);
    table.Field("forward", &PlayerSkinsHandler::forward);
    table.Field("right", &PlayerSkinsHandler::right);
    table.Field("Current_right", &PlayerSkinsHandler::Current_right);
    table.Field("InterstitalTimer", &PlayerSkinsHandler::InterstitalTimer);
    table.Field("MotorCycle_SpawnDistance", &PlayerSkinsHandler::MotorCycle_SpawnDistance);
    table.Field("changeInterval", &PlayerSkinsHandler::changeInterval);
    table.Field("audioClips", &PlayerSkinsHandler::audioClips);
    table.Field("backgroundMusic", &PlayerSkinsHandler::backgroundMusic);
    table.Field("MuteButtonSprite", &PlayerSkinsHandler::MuteButtonSprite);
    table.Field("UnMuteButtonSprite", &PlayerSkinsHandler::UnMuteButtonSprite);
    table.Field("scrollRect", &PlayerSkinsHandler::scrollRect);
    table.Field("scrollDuration", &PlayerSkinsHandler::scrollDuration);
    // From here on the table gets methods in place of data, each under a name of its own. Taking a
    // method's address works plainly while it has a single signature; adding an overload to one of
    // them can make its line ambiguous, and it would then need a cast to choose the version. The
    // capital L is part of this name and tells it from the SelectedPlayer field.
    table.Operation("SelectedPLayer", &PlayerSkinsHandler::SelectedPLayer);
    table.Operation("SelectedSkin", &PlayerSkinsHandler::SelectedSkin);
    table.Operation("SelectedHair", &PlayerSkinsHandler::SelectedHair);
    table.Operation("SelectedHelmet", &PlayerSkinsHandler::SelectedHelmet);
    table.Operation("SetDefault_Controller", &PlayerSkinsHandler::SetDefault_Controller);
    table.Operation("GetDefaultCameraValues", &PlayerSkinsHandler::GetDefaultCameraValues);
    table.Operation("SetDefaultCamera_Values", &PlayerSkinsHandler::SetDefaultCamera_Values);
    table.Operation("DisableCameraAutoFocus", &PlayerSkinsHandler::DisableCameraAutoFocus);
    // Can be reached by name as well as from C++, so it may run more than once. After the first
    // seeding a repeat call only reloads: prices and charges in memory are replaced by the stored
    // ones, and a change not yet stored is lost. With a counter at 3 and 5 in the store, the call
    // puts it back to 5. The prefs code uses the same text as its seeded key, but the two strings
    // serve separate purposes.
    table.Operation("SetPlayerPref", &PlayerSkinsHandler::SetPlayerPref);
    table.Operation("GetAllButton", &PlayerSkinsHandler::GetAllButton);
    table.Operation("AbilititesButtonState", &PlayerSkinsHandler::AbilititesButtonState);
    table.Operation("StartShootingCar", &PlayerSkinsHandler::StartShootingCar);
    table.Operation("CrashMotorCycle", &PlayerSkinsHandler::CrashMotorCycle);
    table.Operation("SpwanBikeButtonDelay", &PlayerSkinsHandler::SpwanBikeButtonDelay);
    table.Operation("DisableGamePlayButtons", &PlayerSkinsHandler::DisableGamePlayButtons);
    table.Operation("WaitingLoadingPannel", &PlayerSkinsHandler::WaitingLoadingPannel);
    // Easily confused with ApplyForForceToNearbyVehiclesButton a few lines below: Forward here,
    // For there. They are two methods with two entries, and despite the ending neither is a button
    // field.
    table.Operation("ApplyForwardForceToNearbyVehiclesButton",
                    &PlayerSkinsHandler::ApplyForwardForceToNearbyVehiclesButton);
    table.Operation("ForceAppliedUpwardDirectionButton", &PlayerSkinsHandler::ForceAppliedUpwardDirectionButton);
    table.Operation("ApplyForForceToNearbyVehiclesButton", &PlayerSkinsHandler::ApplyForForceToNearbyVehiclesButton);
    table.Operation("PickUpStone", &PlayerSkinsHandler::PickUpStone);
    table.Operation("PicVehicleFollow", &PlayerSkinsHandler::PicVehicleFollow);
    table.Operation("PunchBoolFollow", &PlayerSkinsHandler::PunchBoolFollow);
    table.Operation("ThrowStone", &PlayerSkinsHandler::ThrowStone);
    table.Operation("StartSprint", &PlayerSkinsHandler::StartSprint);
    table.Operation("StopSprint", &PlayerSkinsHandler::StopSprint);
    table.Operation("CancelPunchVehicle", &PlayerSkinsHandler::CancelPunchVehicle);
    table.Operation("DropVehicleWithDrag", &PlayerSkinsHandler::DropVehicleWithDrag);
    // Registers the method, spelled Vehcile, and not the ThrowVehicleButton field. Using the
    // field's spelling in the pointer would name a data member where a method is expected.
    table.Operation("ThrowVehcileButton", &PlayerSkinsHandler::ThrowVehcileButton);
    table.Operation("CancelVehiclePick", &PlayerSkinsHandler::CancelVehiclePick);
    table.Operation("DropStoneWithDrag", &PlayerSkinsHandler::DropStoneWithDrag);
    table.Operation("AttackPannelOpen", &PlayerSkinsHandler::AttackPannelOpen);
    table.Operation("AttackPannelClose", &PlayerSkinsHandler::AttackPannelClose);
    table.Operation("AbilityPannelOpen", &PlayerSkinsHandler::AbilityPannelOpen);
    table.Operation("AbilityPannelClose", &PlayerSkinsHandler::AbilityPannelClose);
    table.Operation("AbiltitesScroller", &PlayerSkinsHandler::AbiltitesScroller);
    table.Operation("AttacksScroller", &PlayerSkinsHandler::AttacksScroller);
    // The disabling and enabling methods are not spelled alike: Intraction here, Intracton in the
    // next entry. Deriving one name from the other by swapping the first word gives a name that is
    // not registered.
    table.Operation("DisableAbilityIntraction", &PlayerSkinsHandler::DisableAbilityIntraction);
    table.Operation("EnableAbilityIntracton", &PlayerSkinsHandler::EnableAbilityIntracton);
    table.Operation("DisableAbilityAnimator", &PlayerSkinsHandler::DisableAbilityAnimator);
    // End of the registered methods. A method added to the class does not appear in this table by
    // itself; it needs its own line here before it can be found by name through it.
    table.Operation("EnableAbilityAnimator", &PlayerSkinsHandler::EnableAbilityAnimator);
}
