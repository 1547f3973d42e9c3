#pragma once

#include <cstdint>
#include <string>

namespace vt {

struct PiggyBankTier;

/// One piggy bank, which league races fill with gems.
struct PiggyBankData {
    std::string MetaEvent;  ///< the event's id; empty for a regular bank
    int32_t Tier = 0;
    int32_t GemsCollected = 0;  ///< on top of the tier's starting gems
    bool Bought = false;        ///< closed: bought, expired or out of tiers
    int64_t Expiration = 0;     ///< stored date on which the offer ends; 0 while filling
    int64_t Cooldown = 0;       ///< stored date on which the next tier may open

    bool IsEvent() const { return !MetaEvent.empty(); }
    /// None once the bank is past the last tier. It points into the settings, so do not keep it.
    const PiggyBankTier* GetTierData() const;
    /// 0 without a tier.
    int32_t GemsCurrent() const;
};

}  // namespace vt
