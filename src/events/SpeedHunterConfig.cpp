/*
 * Keeps the player's time-trial tickets up to date and sets the length of their regeneration
 * period.
 */
#include "events/SpeedHunterConfig.h"

#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "shop/RechargeRecord.h"

namespace vt {

VT_CLASS(SpeedHunterConfig, Asset, UnlocksAt, NumberOfPlayers, TotalTime, JoinTime, Rewards, PerMinuteLeagueLimit,
         ErrorCompensation, EntryCost, TicketsRechargeTo, RechargeSettings, HoursPerSpeedHunterTicket);

bool SpeedHunterConfig::UpdateTickets(GamePlayer& player) const {
    const auto record = RechargeRecord::Get(UniIDs::SpeedHunterTicket, &player);
    const bool regenerated = record->Regenerate(player.SpeedHunterTicket, TicketsRechargeTo, TicketPeriod());
    // DailyUpdate stands on the left so that it runs even when tickets were regenerated; swapping
    // the operands would skip it then.
    return record->DailyUpdate() || regenerated;
}

TimeSpan SpeedHunterConfig::TicketPeriod() const {
    // A setting of 4 means four hours, or four seconds in a debug build.
    return Game::isDebugBuild() ? TimeSpan::FromSeconds(HoursPerSpeedHunterTicket)
                                : TimeSpan::FromHours(HoursPerSpeedHunterTicket);
}

}  // namespace vt
