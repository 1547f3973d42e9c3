#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"

namespace vt {

class CountdownUI;
class GamePlayer;
class MPBehaviour;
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

/// Counts down to the next free refill of `resource` (energy or tickets), and hides the countdown while none is under
/// way. `owner` is drawn again when it ends.
void ShowNextRefill(CountdownUI& countdown, const RechargeRecord* today, std::string_view resource,
                    Ref<MPBehaviour> owner);

}  // namespace Refills
}  // namespace vt
