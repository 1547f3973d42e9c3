/*
 * Finds the settings behind a piggy bank's tier number and derives its gem total from them.
 * Regular banks look in the common tiers, event banks in those of their own event.
 */
#include "shop/PiggyBankData.h"

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "shop/PiggyBankSettings.h"

namespace vt {

VT_RECORD(PiggyBankData, MetaEvent, Tier, GemsCollected, Bought, Expiration, Cooldown);

const PiggyBankTier* PiggyBankData::GetTierData() const {
    const PiggyBankSettings& settings = *Game::settings().PiggyBankSettings;
    const auto hasTier = [this](const std::vector<PiggyBankTier>& tiers) {
        // Tier can run past the end, since a closed regular bank is followed by the next number
        // without a check.
        return Tier >= 0 && Tier < std::ssize(tiers);
    };

    if (!IsEvent()) {
        return hasTier(settings.Tiers) ? &settings.Tiers[Tier] : nullptr;
    }
    for (const PiggyBankEvent& event : settings.EventTiers) {
        if (event.MetaEvent == MetaEvent && hasTier(event.Tiers)) {
            return &event.Tiers[Tier];
        }
    }
    // An event that is no longer in the settings ends here too, so its bank counts as spent.
    return nullptr;
}

int32_t PiggyBankData::GemsCurrent() const {
    const PiggyBankTier* tier = GetTierData();
    return tier != nullptr ? tier->GemsStarting + GemsCollected : 0;
}

}  // namespace vt
