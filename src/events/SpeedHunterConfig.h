#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountList.h"
#include "platform/core/date/DateTime.h"
#include "platform/scene/content/Assets.h"
#include "shop/RechargeConfig.h"

namespace vt {

class GamePlayer;

/// The time-trial rooms, and the tickets that open them.
class SpeedHunterConfig : public Asset {
public:
    MetaGame::League UnlocksAt = MetaGame::League::League1;
    int32_t NumberOfPlayers = 5;
    int32_t TotalTime = 600;                                   ///< unused
    int32_t JoinTime = 420;                                    ///< unused
    std::vector<UniAmountList> Rewards;                        ///< first place first; at least one
    std::vector<std::array<int32_t, 2>> PerMinuteLeagueLimit;  ///< unused
    UniAmount ErrorCompensation;                               ///< unused

    UniAmount EntryCost;
    int32_t TicketsRechargeTo = 3;
    RechargeConfig RechargeSettings;
    int32_t HoursPerSpeedHunterTicket = 0;  ///< must be positive; seconds in a debug build

    /// Regenerates, and forgets yesterday's refills. True when the caller must notify the profile's views.
    bool UpdateTickets(GamePlayer& player) const;
    /// When the period that began at `leUpdate` ends.
    DateTime NextTime(DateTime leUpdate) const { return leUpdate + TicketPeriod(); }

private:
    TimeSpan TicketPeriod() const;
};

}  // namespace vt
