/*
 * Turns an offer template into a player's own offer, copying its cost and limit.
 */
#include "shop/SnippetShopOffer.h"

#include "game/amounts/UniAmountGroup.h"
#include "platform/core/reflect/Describe.h"
#include "shop/SnippetOfferState.h"

namespace vt {

VT_RECORD(SnippetShopOffer, RewardOptions, Cost, Limit, Discount);

// `priceRatio` only labels the offer; `Cost` is not multiplied by it.
std::shared_ptr<SnippetOfferState> SnippetShopOffer::MakeState(UniAmount reward, float priceRatio) const {
    return std::make_shared<SnippetOfferState>(
        SnippetOfferState{.Reward = std::move(reward), .Cost = Cost, .Left = Limit, .Discnt = priceRatio});
}

}  // namespace vt
