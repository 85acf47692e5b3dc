// The saved prices and ability charges: seeded from the scene on the first run, read back on every run.
#include "gameplay/PlayerSkinsHandler.h"

#include "engine/core/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

using namespace engine;

namespace {

constexpr std::string_view kSeededKey = "SetPlayerPref";
constexpr std::string_view kAbilityPriceKey = "AbilityPrice";
constexpr std::string_view kGunPriceKey = "GunPrice";

struct ChargeSlot {
    std::string_view key;
    int PlayerSkinsHandler::*counter;
    Ref<Text> PlayerSkinsHandler::*text;
};

// In the order the charges are read and shown.
constexpr std::array<ChargeSlot, 6> kChargeSlots{{
    {"ThunderClapCounter", &PlayerSkinsHandler::ThunderClapCounter, &PlayerSkinsHandler::ThunderClapText},
    {"AtomicRushCounter", &PlayerSkinsHandler::AtomicRushCounter, &PlayerSkinsHandler::AtomicRushText},
    {"AreaRageCounter", &PlayerSkinsHandler::AreaRageCounter, &PlayerSkinsHandler::AreaRageText},
    {"ThrowStoneCounter", &PlayerSkinsHandler::ThrowStoneCounter, &PlayerSkinsHandler::ThrowStoneText},
    {"ThrowVehicleCounter", &PlayerSkinsHandler::ThrowVehicleCounter, &PlayerSkinsHandler::ThrowVehicleText},
    {"PunchFollowCounter", &PlayerSkinsHandler::PunchFollowCounter, &PlayerSkinsHandler::PunchFollowText},
}};

[[nodiscard]] std::string IndexedKey(std::string_view prefix, std::size_t index) {
    return std::string(prefix) + std::to_string(index);
}

void StorePrices(std::string_view prefix, const std::vector<int>& prices) {
    for (std::size_t i = 0; i < prices.size(); ++i) {
        PlayerPrefs::SetInt(IndexedKey(prefix, i), prices[i]);
    }
}

void LoadPrices(std::string_view prefix, std::vector<int>& prices) {
    for (std::size_t i = 0; i < prices.size(); ++i) {
        prices[i] = PlayerPrefs::GetInt(IndexedKey(prefix, i));
    }
}

// A charge below zero (an edited or damaged store) would work as an endless one, and the lowest int would overflow
// on the next use.
[[nodiscard]] int ReadStoredCharge(std::string_view key) {
    int stored = PlayerPrefs::GetInt(key);
    if (stored < 0) {
        Debug::LogWarning("PlayerSkinsHandler.SetPlayerPref: stored charge '{}' is {}; using 0", key, stored);
        return 0;
    }
    return stored;
}

}  // namespace

void PlayerSkinsHandler::SetPlayerPref() {
    if (PlayerPrefs::GetInt(kSeededKey) == 0) {
        StorePrices(kAbilityPriceKey, _AbilitiesButon.AbilititesPrice);
        StorePrices(kGunPriceKey, GunPrice);
        for (const ChargeSlot& slot : kChargeSlots) {
            PlayerPrefs::SetInt(slot.key, this->*slot.counter);
        }
        // Last: a kill before this write only means the next start seeds again.
        PlayerPrefs::SetInt(kSeededKey, 1);
    }

    LoadPrices(kAbilityPriceKey, _AbilitiesButon.AbilititesPrice);
    LoadPrices(kGunPriceKey, GunPrice);
    for (const ChargeSlot& slot : kChargeSlots) {
        this->*slot.counter = ReadStoredCharge(slot.key);
        if (Text* text = (this->*slot.text).Resolve()) {
            text->SetText(std::to_string(this->*slot.counter));
        }
    }
}
