/*
 * Counts how often the current profile has taken a deal, and grants its rewards. The counts live
 * in the profile's BoughtDailyDeals, found by deal id, so the deal itself is never changed.
 */
#include "shop/DailyDealTiers.h"

#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "progress/TaskSettings.h"
#include "shop/DealBuyRecord.h"
#include "shop/offers/PopupDeals.h"

namespace vt {

VT_RECORD(DailyDealTiers, Id, Rewards, Value, Limit, ForAd, IAP, LocalizationKey);

int32_t DailyDealTiers::GetRemaining() const {
    // Without a profile or a record the whole Limit remains; with Limit 3 and Amount 1, 2 remain.
    const auto record = Game::gamePlayer ? FindBy(Game::gamePlayer->BoughtDailyDeals, &DealBuyRecord::Id, Id) : nullptr;
    return Limit - (record ? record->Amount : 0);
}

void DailyDealTiers::SetBought() const {
    // Needs a profile, unlike GetRemaining.
    auto& records = Game::gamePlayer->BoughtDailyDeals;
    auto record = FindBy(records, &DealBuyRecord::Id, Id);
    if (!record) {
        record = records.emplace_back(std::make_shared<DealBuyRecord>(DealBuyRecord{.Id = Id}));
    }

    record->Time = GamePlayer::Now().ToBinary();
    ++record->Amount;
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

void DailyDealTiers::Reward() const {
    // The purchase is booked first, so that the popup and the rewards' receivers already find it
    // counted.
    SetBought();
    Singleton<PopupDeals>::DoIfNotNull([](PopupDeals& deals) { deals.ReAssign(); });
    UniAmount::ExpandAndCollect(Rewards);
    TaskSettings::IncreaseStep(Game::gamePlayer, TASK::PURCHASEDAILYDEAL, 1);
}

}  // namespace vt
