#pragma once

#include <cstdint>
#include <vector>

#include "framework/settings/SpecialDealIAP.h"
#include "game/amounts/UniAmount.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// The passes that other screens know by name.
enum class ECardType : int32_t { MonthlyCard, AdfreeCard, ExclusiveCard, EssentialCard };

/// A pass that pays every day and brings perks while it runs. The asset's name is the pass's id.
class DealCardConfig : public Asset {
public:
    std::vector<UniAmount> InstantRewards;
    std::vector<UniAmount> DailyRewards;
    int32_t Count = 0;       ///< days that one purchase adds; 0 or less for good
    int32_t LimitCount = 0;  ///< days that cannot be reached by topping up; 0 for no limit

    bool SkipsAds = false;
    bool Magnet = false;
    int32_t ExtraMaxEnergy = 0;
    int32_t ExtraFastIdleChance = 0;  ///< more quick idle rewards a day
    int32_t ExtraIdleHour = 0;

    float Value = 0;                                      ///< unused
    std::vector<Ref<DealCardConfig>> ConditionedOnOther;  ///< if any, the pass is active exactly while all of these are
    SpecialDealIAP IAP;                                   ///< a pass without an iOS id is not sold
};

}  // namespace vt
