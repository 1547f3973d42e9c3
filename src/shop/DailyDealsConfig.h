#pragma once

#include <memory>
#include <vector>

#include "framework/component/ScriptableObjectSafer.h"
#include "framework/settings/MetaGame.h"
#include "shop/DailyDealTiers.h"

namespace vt {

class GamePlayer;

/// The deals that come back every day, week and month.
class DailyDealsConfig : public ScriptableObjectSafer {
public:
    MetaGame::League UnlocksAt = MetaGame::League::League1;
    std::vector<std::shared_ptr<DailyDealTiers>> Daily;
    std::vector<std::shared_ptr<DailyDealTiers>> Weekly;
    std::vector<std::shared_ptr<DailyDealTiers>> Monthly;

    using Deals = std::vector<std::shared_ptr<DailyDealTiers>>;

    /// The deal whose purchase was started last. It tells apart deals that share a product.
    static inline std::shared_ptr<DailyDealTiers> CurrentlyBuying;

    /// These deals and those of both events.
    Deals IterateAllDealsSources_All() const;

    /// Renews the deals whose period has ended, and forgets those that are gone. True when the profile has changed.
    bool UpdateOffers(GamePlayer& player) const;
    /// Whether a deal can be had for an advert.
    bool IsBadged() const;

private:
    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
