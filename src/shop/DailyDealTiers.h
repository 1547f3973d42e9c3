#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/settings/SpecialDealIAP.h"
#include "game/amounts/UniAmount.h"

namespace vt {

/// A deal that can be taken a few times each period: free, for an advert, or for money.
struct DailyDealTiers {
    std::string Id;  ///< deals of one id share their purchase record
    std::vector<UniAmount> Rewards;
    float Value = 0;    ///< a multiplier, shown when above 1
    int32_t Limit = 0;  ///< for each period
    bool ForAd = false;
    SpecialDealIAPFix IAP;  ///< without ids unless it costs money
    std::string LocalizationKey;

    bool IsFree() const { return !ForAd && IAP.mainID().empty(); }
    bool CostsMoney() const { return !ForAd && !IsFree(); }

    // For the current profile, in the current period.
    int32_t GetRemaining() const;
    bool IsBought() const { return Limit <= 0 || GetRemaining() <= 0; }
    /// Counts one purchase.
    void SetBought() const;
    /// Counts one purchase and grants it.
    void Reward() const;
};

}  // namespace vt
