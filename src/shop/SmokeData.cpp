/*
 * Decides whether a player owns a smoke and whether a car wears it, comparing by `SmokeName`.
 */
#include "shop/SmokeData.h"

#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(SmokeData, SmokeName, Price);

bool SmokeData::IsOwnedBy(const GamePlayer& player) const {
    // A smoke without a price is owned by everyone and needs no entry in the profile.
    return !HasPrice() || Holds(player.Smokes, SmokeName);
}

bool SmokeData::IsInUse(const UserAdditionalData& worn) const {
    if (!worn.smoke.empty()) {
        return SmokeName == worn.smoke;
    }
    const auto catalogue = Game::settings().Smokes();
    // With an empty catalogue there is no default, so no smoke is in use.
    return !catalogue.empty() && catalogue.front()->SmokeName == SmokeName;
}

}  // namespace vt
