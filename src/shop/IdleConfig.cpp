#include "shop/IdleConfig.h"

#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "shop/DealCardConfig.h"
#include "shop/DealCardData.h"

namespace vt {

VT_RECORD(IdleReward, Template, BaseRatePerHour);
VT_RECORD(IdleRewardList, Items);
VT_CLASS(IdleConfig, Asset, UnlocksAt, TickSeconds, MaxIdleTimeSeconds, QuickRewardTime, QuickRewardEnergyCost,
         QuickRewardCount, Rewards);

int32_t IdleConfig::FinalMaxIdleTimeSeconds() const {
    const auto& player = Game::gamePlayer;
    const int32_t extraHours = player ? DealCardData::SumOfPerk(*player, &DealCardConfig::ExtraIdleHour) : 0;
    return MaxIdleTimeSeconds + static_cast<int32_t>(TimeSpan::FromHours(extraHours).TotalSeconds());
}

}  // namespace vt
