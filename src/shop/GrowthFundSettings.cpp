/*
 * Describes the fund's ladder for reflection and decides whether its badge shows, from the
 * player's highest league, bought tracks and claimed steps.
 */
#include "shop/GrowthFundSettings.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"

namespace vt {

VT_RECORD(GrowthFundStep, League, OtherRequirement, Level0, Level1, Level2);
VT_CLASS(GrowthFundSettings, Asset, UnlockLeague, Rewards, Level1IAP, Level2IAP);

std::string GrowthFundStep::ToString() const {
    return EnumName(League);
}

bool GrowthFundSettings::HasBadge(GamePlayer& player) {
    const MetaGame::League highest = player.HighestLeague();
    return std::ranges::any_of(Game::settings().GrowthFundConfig->Rewards, [&](const auto& step) {
        const auto isOpen = [&](uint64_t claimed) {
            // The league's number is the bit that marks the step as claimed, with a separate mask
            // for each track.
            return !GamePlayer::IsBit(claimed, static_cast<int32_t>(step->League));
        };
        // The free track counts for every player, the other two only once bought.
        return step->League <= highest &&
               (isOpen(player.GFClaimed_L0) || (player.GFIAP_L1 && isOpen(player.GFClaimed_L1)) ||
                (player.GFIAP_L2 && isOpen(player.GFClaimed_L2)));
    });
}

}  // namespace vt
