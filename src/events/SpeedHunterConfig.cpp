#include "events/SpeedHunterConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(SpeedHunterConfig, Asset, UnlocksAt, NumberOfPlayers, TotalTime, JoinTime, Rewards, PerMinuteLeagueLimit,
         ErrorCompensation, EntryCost, TicketsRechargeTo, RechargeSettings, HoursPerSpeedHunterTicket);

}  // namespace vt
