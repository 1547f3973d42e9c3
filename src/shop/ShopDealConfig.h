#pragma once

#include <string>

#include "framework/component/ScriptableObjectSafer.h"
#include "framework/settings/MetaGame.h"
#include "framework/settings/SpecialDealIAP.h"
#include "game/amounts/UniAmountList.h"

namespace vt {

/// A bundle that is sold once, inside a window of the schedule. The asset's name is the deal's id.
class ShopDealConfig : public ScriptableObjectSafer {
public:
    std::string LocalizationKey;  ///< of a title that takes a car's name
    SpecialDealIAPFix IAP;
    MetaGame::League StartingLeague = MetaGame::League::League1;
    float Discnt = 0;  ///< a fraction, shown when between 0 and 1
    float Value = -1;  ///< a multiplier, shown when above 0
    UniAmountList Rewards;

    /// The deal whose purchase was started last. It tells apart deals that share a product.
    static inline Ref<ShopDealConfig> CurrentlyBuyingDeal;

    /// By the current profile.
    bool IsBought() const;
    /// Grants the deal once no popup is in the way.
    void Reward() const;

private:
    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
