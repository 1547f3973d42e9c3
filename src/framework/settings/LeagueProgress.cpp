/*
 * Looks up leagues and numbers races by walking `Leagues` from its first entry, so results depend
 * on the order of the table. `GetRacesInLeague` relies on `GetSet`, while the race numbering and
 * the search by zone keep running totals over the leagues passed so far.
 */
#include "framework/settings/LeagueProgress.h"

#include <algorithm>

#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(LeagueProgressSet, Group, League, CollectiblesPerKM, MinRaceLength, MaxRaceLength, RaceCount, TrophyReq,
          TrophyGain, TrophyLoss, IsCheckpoint, IsSeason, SeasonResetsTo, BaseRewards, WinnerRewards,
          BaseTargetOpponent, NormalTargetOpponentClamp, PaymentTargetOpponentClamp, ZoneChance, Races);
VT_CLASS(LeagueProgress, Asset, StartingHC, StartingSC, TargetOpponentWidth, ExtraSecondsFromTargetOpponent,
         AfkTOWeight, MaxAfkAccumulationHours, AfkAccumulationDecrease, EnergyTOWeight, MaxEnergyEffect,
         WinrateTOWeight, PaymentTOWeight, PaymentEffectLimit, PaymentRaceDecreasePercent, Leagues);

// A checkpoint caps the loss at what the player holds above `TrophyReq`. Losses are negative, so
// the larger value is the milder one: with a requirement of 300, 310 trophies and a loss of -20,
// the result is max(-20, -10) = -10.
int32_t LeagueProgressSet::GetTrophyLoss(const GamePlayer& player) const {
    const auto loss = static_cast<int32_t>(TrophyLoss);
    return IsCheckpoint ? std::max(loss, static_cast<int32_t>(TrophyReq - player.Trophies)) : loss;
}

std::shared_ptr<LeagueProgressSet> LeagueProgress::GetSet(MetaGame::League league) const {
    const auto set = std::ranges::find(Leagues, league, &LeagueProgressSet::League);
    return set != Leagues.end() ? *set : nullptr;
}

int32_t LeagueProgress::GetRacesInLeague(MetaGame::League league) const {
    const auto set = GetSet(league);
    return set ? static_cast<int32_t>(set->Races.size()) : 0;
}

// `race` counts from 0 within its league and is not checked against the league's size. After
// leagues of 5 and 7 races, race 2 of the third league is number 14.
int32_t LeagueProgress::GetRaceID(MetaGame::League league, int32_t race) const {
    int32_t racesBefore = 0;
    for (const auto& set : Leagues) {
        if (set->League == league) {
            return racesBefore + race;
        }
        racesBefore += static_cast<int32_t>(set->Races.size());
    }
    return racesBefore;
}

MetaGame::League LeagueProgress::GetLeagueByOrder(MetaGame::Zone zone, int32_t order) const {
    ptrdiff_t races = 0;
    for (const auto& set : Leagues) {
        races += std::ranges::count(set->Races, zone);
        // Raising `order` to at least 1 keeps 0 from matching the first league before the zone has
        // appeared at all.
        if (races >= std::max(order, 1)) {
            return set->League;
        }
    }
    return MetaGame::League::LeagueMAX;
}

}  // namespace vt
