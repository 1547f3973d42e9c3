#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class ActivityRewardsSettings;
class BigEventConfig;
class GachaConfig;
class ShopDealConfig;
class SpeedStakeEventConfig;

/// A dated window, which usually switches one feature on.
struct ScheduleItem {
    std::string FeaturingStart;  ///< "yyyy/M/d H:m:s"
    std::string FeaturingEnd;

    OptionalRef<GachaConfig> Gacha;
    OptionalRef<ShopDealConfig> ShopDeal;
    OptionalRef<BigEventConfig> BigEvent;
    OptionalRef<SpeedStakeEventConfig> SpeedStakeEvent;
    OptionalRef<ActivityRewardsSettings> VIP;
    std::vector<MetaGame::ECard> Cars;  ///< hidden from players who lack them until the window starts
    std::vector<std::string> Plates;    ///< likewise

    bool IsNew = false;        ///< a badge on the pack's tile
    bool IsFlashback = false;  ///< likewise
    bool ResetFirstTimeGemDeals = false;
};

/// The calendar of packs, deals and events.
class ScheduleConfig : public Asset {
public:
    std::vector<std::shared_ptr<ScheduleItem>> Schedule;  ///< the order decides between windows that overlap
};

}  // namespace vt
