// What the gameplay scene sets for the ability and attack buttons and the hero's area powers and laser.
#include "tests/support/SceneWiring.h"

#include <string>
#include <vector>

namespace {

// Used for both heroes. SuperHero_CharacterController has further fields in kHubWiring and
// kHubBodiesWiring, so this is only the part for the area powers and the laser.
const std::vector<std::string> kHeroPowerFields{"laserPrefab",        "fireEffectPrefab", "fireEffectPedistian",
                                                "AreaDamageParticle", "UpwardParticle",   "ClapParticle"};

// Names that differ by an underscore are separate fields: PickStoneButton and PickStone_Button are
// both listed, and neither entry stands for the other. The pairs are not complete, since
// PlayerAttackButton has no underscore twin here, so a missing one should not be added by analogy.
// A dot reaches into a nested member: _AbilitiesButon.AbilititesButtons is the field
// AbilititesButtons inside _AbilitiesButon, and _AttacksButon holds the same two inner names for
// the attack panel.
const testing_support::SceneWiring kPowersWiring{
    "ability and attack buttons",
    {
        {"GamePlay",
         "GamePlay",
         "PlayerSkinsHandler",
         {"PickStoneButton",
          "LazerEyeButton",
          "ThunderClapButton",
          "AtomicRushButton",
          "AreaDamage",
          "PunchFollowButton",
          "PickVehicleButton",
          "ThrowStoneButton",
          "DragStoneButton",
          "CancelVehicleButton",
          "DropVehicleButton",
          "ThrowVehicleButton",
          "CancelPunchButton",
          "PlayerAbilititesButton",
          "PlayerAttackButton",
          "PlayerGunsButton",
          "MotorCycleSpwanButton",
          "PickStone_Button",
          "LazerEye_Button",
          "ThunderClap_Button",
          "AtomicRush_Button",
          "AreaDamage_Button",
          "PlayerAbilitites_Button",
          "PlayerGuns_Button",
          "MotorCycleSpwan_Button",
          "PickVehicle_Button",
          "PunchFollow_Button",
          "ThunderClapText",
          "AtomicRushText",
          "AreaRageText",
          "ThrowStoneText",
          "ThrowVehicleText",
          "PunchFollowText",
          "PlayerAbilitiesPannel",
          "PlayerAttackPannel",
          "AbilitiesRecountPannel",
          "AbiltiesRecountImage",
          "AbilitiesRewardPannel",
          "AbiltiesImage",
          "AbiltiesSprite",
          "_AbilitiesButon.AbilititesButtons",
          "_AbilitiesButon.AbiltitesScrollerButton",
          "_AttacksButon.AbilititesButtons",
          "_AttacksButon.AbiltitesScrollerButton"}},
        {"GamePlay", "Hero0", "SuperHero_CharacterController", kHeroPowerFields},
        {"GamePlay", "Hero1", "SuperHero_CharacterController", kHeroPowerFields},
        {"GamePlay", "PlayerCanvas/Joystick", "TouchJoystick", {}},
        {"GamePlay", "PlayerCanvas/SprintButton", "EventTrigger", {}},
    }};

}  // namespace
