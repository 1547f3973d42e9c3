/*
 * Works out the energy limit, spends points and brings them back over time. The points are in the
 * profile, while the timing is in its RechargeRecord for energy. UpdateEnergy advances both, and
 * GetFullEnergyTime forecasts from them.
 */
#include "shop/EnergyConfig.h"

#include <algorithm>

#include "framework/popups/PopupSystem.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/MainUI.h"
#include "platform/core/reflect/Describe.h"
#include "shop/DealCardConfig.h"
#include "shop/DealCardData.h"
#include "shop/RechargeRecord.h"
#include "shop/offers/PopupRechargeCard.h"

namespace vt {

VT_CLASS(EnergyConfig, Asset, BaseMaxEnergy, RaceEnergyCost, MinutesPerEnergy, RechargeSettings);

int32_t EnergyConfig::GetMaxEnergy(const GamePlayer* player) const {
    return BaseMaxEnergy + (player != nullptr ? DealCardData::SumOfPerk(*player, &DealCardConfig::ExtraMaxEnergy) : 0);
}

int32_t EnergyConfig::MaxEnergy() const {
    return GetMaxEnergy(Game::gamePlayer.get());
}

bool EnergyConfig::SpendEnergy(GamePlayer& player, bool preview) {
    if (player.Energy <= 0) {
        // The toast and the refill popup appear only while the lobby exists, but for a preview as
        // well.
        if (Singleton<MainUI>::Instance()) {
            UniAmount::Currency(UniIDs::Energy, 1).NotEnoughToast();
            PopupRechargeCard::Open({ERechargeType::Energy, RewardedAdsManager::RewardType::RechargeCurrency});
        }
        return false;
    }

    if (!preview) {
        --player.Energy;
    }
    return true;
}

bool EnergyConfig::UpdateEnergy(GamePlayer& player) const {
    const auto record = RechargeRecord::Get(UniIDs::Energy, &player);
    // The result is kept in a variable and DailyUpdate stands left of ||, so both steps run on
    // every call.
    const bool regenerated =
        record->Regenerate(player.Energy, GetMaxEnergy(&player), TimeSpan::FromMinutes(MinutesPerEnergy));
    return record->DailyUpdate() || regenerated;
}

DateTime EnergyConfig::GetFullEnergyTime() const {
    if (!Game::gamePlayer) {
        return {};
    }

    // An LEUpdate of 0 marks that nothing is regenerating.
    const DateTime base = RechargeRecord::Get(UniIDs::Energy)->LEUpdate != 0 ? GamePlayer::Now() : DateTime();
    // Granted energy above the limit counts as 0 missing. With 27 of 30 points and 60 minutes
    // each, the answer is 180 minutes from now.
    const int64_t missing = std::max<int64_t>(0, MaxEnergy() - Game::gamePlayer->Energy);
    return base.AddMinutes(static_cast<double>(missing) * MinutesPerEnergy);
}

}  // namespace vt
