#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vt {

class GamePlayer;
struct DailyDealTiers;
struct InboxMessage;
struct SnippetShopOffer;

/// The shop that the big event and the betting event take turns to run, on the same fields of the profile.
class EventShop {
public:
    /// Draws the offers that the player does not have yet.
    static void Stock(GamePlayer& player, const std::vector<SnippetShopOffer>& bigOffers,
                      const std::vector<SnippetShopOffer>& smallOffers);
    /// Mails coins for the shop tokens that are left. False when there are none.
    static bool ConvertLeftovers(GamePlayer& player, const InboxMessage& letter, int32_t coinsPerToken);
    /// Whether one of the deals can still be had without money.
    static bool HasDealToCollect(const std::vector<std::shared_ptr<DailyDealTiers>>& deals);
};

}  // namespace vt
