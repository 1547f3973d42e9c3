#pragma once

#include <cstdint>
#include <string>

namespace vt {

class GamePlayer;
class Text;
class UniAmountUI;
struct RechargeConfig;
struct RechargeRecord;

/// The day's refills of energy or tickets, as both refill popups offer them.
namespace Refills {

/// Shows the two offers and what is left of them today, and gives the price of the next refill for gems.
int32_t Draw(const RechargeConfig& offers, const RechargeRecord& today, UniAmountUI& rewardByGems,
             UniAmountUI& rewardByAd, Text& leftByGems, Text& leftByAds, Text& gemPrice);

/// The gem button: refuses with a toast, or sends the player to the gem packs, or pays `price` and grants the refill.
/// True only when it was granted.
bool BuyForGems(GamePlayer& player, RechargeRecord& today, const RechargeConfig& offers, int32_t price, bool overLimit,
                const std::string& overLimitToast);

/// Grants a watched advert's refill and counts it.
void GrantForAdvert(RechargeRecord& today, const RechargeConfig& offers);

}  // namespace Refills
}  // namespace vt
