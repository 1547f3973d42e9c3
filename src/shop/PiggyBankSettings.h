#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "framework/settings/SpecialDealIAP.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class GamePlayer;
struct PiggyBankData;

/// One size of piggy bank.
struct PiggyBankTier {
    SpecialDealIAP IAP;
    float ValueStarting = 0;  ///< the multiplier that a new bank shows
    float ValueFull = 0;
    int32_t GemsStarting = 0;
    int32_t GemsFull = 0;
    int32_t GemsPerRace = 0;
    int32_t TimeleftAfterFull = 0;  ///< seconds that a full bank stays on offer
};

/// The banks of one event.
struct PiggyBankEvent {
    std::string MetaEvent;
    std::vector<PiggyBankTier> Tiers;
};

/// The banks that fill with gems as the player races, and are bought when full.
class PiggyBankSettings : public Asset {
public:
    MetaGame::League UnlockLeague = MetaGame::League::League1;
    int32_t Cooldown = 0;  ///< seconds between one bank's end and the next one
    std::vector<PiggyBankTier> Tiers;
    std::vector<PiggyBankEvent> EventTiers;

    /// Opens the first bank, closes one whose offer has run out, and opens the next when its time has come.
    void UpdateAll(GamePlayer& player) const;
    /// What one league race puts into the bank on offer.
    void AddGems(GamePlayer& player) const;
    /// Pays out the bank on offer, once the store has been paid for it.
    void Buy(GamePlayer& player) const;

private:
    using Banks = std::vector<std::shared_ptr<PiggyBankData>>;

    const PiggyBankTier* TierOnOffer(GamePlayer& player) const;
    /// None unless an event with banks of its own is running.
    const PiggyBankEvent* RunningEvent() const;
    void OpenNextBank(Banks& banks) const;
};

}  // namespace vt
