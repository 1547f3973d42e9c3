#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/settings/MetaGame.h"

namespace vt {

struct StakeData;

/// One race of the league ladder. Whoever drives it meets the same road, rings and traffic.
struct LeagueRace {
    MetaGame::League league{};
    int32_t race = 0;

    /// The one that is being driven or replayed; none in the other modes, and without a profile.
    static std::optional<LeagueRace> Current();
};

/// The stake whose race is being replayed, if any.
std::shared_ptr<StakeData> ReplayedStake();

}  // namespace vt
