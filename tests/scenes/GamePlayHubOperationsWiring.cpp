// What the gameplay scene sets for the hub's guns, rewards, phone shop, pause and music, and the rewarded-video
// overlays through which every paid grant comes.
#include "tests/support/SceneWiring.h"

namespace {

// The five reward overlays share this list, so a field added here is expected of the gun, bullet,
// vehicle, recount and abilities panels alike.
const std::vector<std::string> kVideoFields{"Bar", "MessagePanel", "Notification"};

// The five overlay objects are all called RewardVideoLoading, and only the panel in the middle of
// the path tells them apart: PlayerCanvas/GunRewardPannel/RewardVideoLoading and
// PlayerCanvas/BulletRewardPannel/RewardVideoLoading are two objects. A new panel with a video
// therefore needs a row with its full path. Case matters in these strings too: backgroundMusic is
// a field of PlayerSkinsHandler, while BackgroundMusic is a scene object whose AudioSource is
// listed with its clip.
const testing_support::SceneWiring kHubOperationsWiring{
    "hub operations",
    {
        {"GamePlay", "GamePlay", "PlayerSkinsHandler", {"FlyButton",           "MobileButton",
                                                        "UnequipWeapnsButton", "MuteButton",
                                                        "weaponWheel",         "GunRewardPannel",
                                                        "GunRewardImage",      "GunRewardSprites",
                                                        "BulletRewardPannel",  "BulletText",
                                                        "MobileGunsPannel",    "MobileAbilitesPannel",
                                                        "EnterHomeControls",   "PlayerShootingControls",
                                                        "crosshair",           "crosshairImage",
                                                        "crosshairSprite",     "backgroundMusic",
                                                        "audioClips",          "MuteButtonSprite",
                                                        "UnMuteButtonSprite"}},
        {"GamePlay", "PlayerCanvas/GunRewardPannel/RewardVideoLoading", "Reward_Video_Loading", kVideoFields},
        {"GamePlay", "PlayerCanvas/BulletRewardPannel/RewardVideoLoading", "Reward_Video_Loading", kVideoFields},
        {"GamePlay", "PlayerCanvas/VehicleRewardPannel/RewardVideoLoading", "Reward_Video_Loading", kVideoFields},
        {"GamePlay", "PlayerCanvas/AbilitiesRecountPannel/RewardVideoLoading", "Reward_Video_Loading", kVideoFields},
        {"GamePlay", "PlayerCanvas/AbilitiesRewardPannel/RewardVideoLoading", "Reward_Video_Loading", kVideoFields},
        {"GamePlay", "BackgroundMusic", "AudioSource", {"clip"}},
    }};

}  // namespace
