#pragma once

#include <memory>
#include <vector>

#include "framework/component/ScriptableObjectSafer.h"
#include "framework/settings/MetaGame.h"
#include "shop/DailyDealTiers.h"

namespace vt {

/// The deals that come back every day, week and month.
class DailyDealsConfig : public ScriptableObjectSafer {
public:
    MetaGame::League UnlocksAt = MetaGame::League::League1;
    std::vector<std::shared_ptr<DailyDealTiers>> Daily;
    std::vector<std::shared_ptr<DailyDealTiers>> Weekly;
    std::vector<std::shared_ptr<DailyDealTiers>> Monthly;
};

}  // namespace vt
