/*
 * Tells which league and race are being driven or replayed, taking them from the replayed stake if
 * there is one and from the profile otherwise.
 */
#include "race/LeagueRace.h"

#include "events/StakeData.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"

namespace vt {

std::optional<LeagueRace> LeagueRace::Current() {
    if (!Game::gamePlayer || (LoadingUI::Mode != GameMode::NORMAL && LoadingUI::Mode != GameMode::RACEREPLAY)) {
        return {};
    }
    // Asked first, because the profile's own league and race need not be those of the stake.
    if (const auto stake = ReplayedStake()) {
        return LeagueRace{stake->League, stake->Race};
    }
    return LeagueRace{Game::gamePlayer->League(), Game::gamePlayer->Race()};
}

std::shared_ptr<StakeData> ReplayedStake() {
    return LoadingUI::Mode == GameMode::RACEREPLAY ? LoadingUI::ContextAs<std::shared_ptr<StakeData>>() : nullptr;
}

}  // namespace vt
