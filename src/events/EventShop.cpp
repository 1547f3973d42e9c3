/*
 * Fills the profile's two lists of offers, turns unspent tokens into mailed coins, and tells
 * whether an unbought deal needs no money. Stock and ConvertLeftovers write to the profile they
 * are given, while HasDealToCollect only reads the deals. Stocking again changes nothing while
 * both lists are full.
 */
#include "events/EventShop.h"

#include <algorithm>

#include "framework/localization/Localization.h"
#include "game/amounts/UniAmountGroup.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/text/Format.h"
#include "shop/DailyDealTiers.h"
#include "shop/SnippetOfferState.h"
#include "shop/SnippetShopOffer.h"
#include "social/InboxMessage.h"

namespace vt {
namespace {

// The two lists run in step: drawn[i] belongs to offers[i]. With five offers and three drawn, only
// offers[3] and offers[4] get a state, so earlier draws keep their reward.
void DrawMissing(const std::vector<SnippetShopOffer>& offers, std::vector<std::shared_ptr<SnippetOfferState>>& drawn) {
    while (drawn.size() < offers.size()) {
        const SnippetShopOffer& offer = offers[drawn.size()];
        drawn.push_back(offer.MakeState(offer.RewardOptions->GetRandom().value(), offer.Discount));
    }
}

}  // namespace

void EventShop::Stock(GamePlayer& player, const std::vector<SnippetShopOffer>& bigOffers,
                      const std::vector<SnippetShopOffer>& smallOffers) {
    DrawMissing(bigOffers, player.EventBigOffers);
    DrawMissing(smallOffers, player.EventSmallOffers);
}

bool EventShop::ConvertLeftovers(GamePlayer& player, const InboxMessage& letter, int32_t coinsPerToken) {
    if (player.Event3 <= 0) {
        return false;
    }

    const auto token = UniAmount::Currency(UniIDs::Event3, 1);
    const auto rate = UniAmount::Currency(UniIDs::SoftCurrency, coinsPerToken);
    // Seven tokens at 50 coins give 350. The product is unsigned because signed overflow would be
    // undefined.
    const uint32_t coins = static_cast<uint32_t>(player.Event3) * static_cast<uint32_t>(coinsPerToken);

    const std::shared_ptr<InboxMessage> message = letter.MakeInstance();
    message->Message = Format(message->Message, Game::localization->Get(Localization::EKey::EVENTNAMESPINGFEST),
                              token.ToTypeString(), rate.ToString());
    message->Rewards.push_back(rate.CopyWithDifferentAmount(static_cast<int32_t>(coins)));

    player.Inbox.push_back(message);
    // Emptied once the letter is in the inbox, so a second call finds nothing to convert.
    player.Event3 = 0;
    return true;
}

bool EventShop::HasDealToCollect(const std::vector<std::shared_ptr<DailyDealTiers>>& deals) {
    return std::ranges::any_of(deals, [](const auto& deal) { return !deal->IsBought() && !deal->CostsMoney(); });
}

}  // namespace vt
