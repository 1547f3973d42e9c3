#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class GamePlayer;

/// One league: its races, what they pay, and how hard its opponents are.
struct LeagueProgressSet {
    std::string Group;  ///< leagues of one group share their look and their title
    MetaGame::League League = MetaGame::League::League1;
    int64_t CollectiblesPerKM = 0;
    int64_t MinRaceLength = 0;  ///< metres
    int64_t MaxRaceLength = 0;  ///< metres
    int64_t RaceCount = 0;      ///< unused

    int64_t TrophyReq = 0;
    int64_t TrophyGain = 0;
    int64_t TrophyLoss = 0;     ///< 0 or negative
    bool IsCheckpoint = false;  ///< trophies never fall below `TrophyReq` here
    bool IsSeason = false;
    MetaGame::League SeasonResetsTo = MetaGame::League::LeagueMAX;  ///< unused

    std::vector<UniAmount> BaseRewards;  ///< for every race
    std::vector<UniAmount> WinnerRewards;

    float BaseTargetOpponent = 0.5f;
    float NormalTargetOpponentClamp = 1.5f;
    float PaymentTargetOpponentClamp = 2;  ///< while the payment effect applies

    std::vector<double> ZoneChance;  ///< unused
    std::vector<MetaGame::Zone> Races;

    /// What a defeat would change the player's trophies by.
    int32_t GetTrophyLoss(const GamePlayer& player) const;
};

/// The ladder of leagues, and the tuning that picks how strong the next opponent is.
class LeagueProgress : public Asset {
public:
    int64_t StartingHC = 10;  ///< a new profile's gems
    int64_t StartingSC = 30;  ///< and its coins

    Curve TargetOpponentWidth;
    Curve ExtraSecondsFromTargetOpponent;

    // What moves the target opponent: the player's absence, energy left, win rate and payments.
    float AfkTOWeight = 0.2f;
    float MaxAfkAccumulationHours = 12;
    float AfkAccumulationDecrease = 1;  ///< hours, before each league race
    float EnergyTOWeight = 0.2f;
    int32_t MaxEnergyEffect = 3;
    float WinrateTOWeight = 0.3f;
    float PaymentTOWeight = 0.3f;  ///< unused
    float PaymentEffectLimit = 1000;
    float PaymentRaceDecreasePercent = 0.05f;  ///< a fraction, before each league race

    std::vector<std::shared_ptr<LeagueProgressSet>> Leagues;  ///< lowest first

    /// None for a league that is not in the table.
    std::shared_ptr<LeagueProgressSet> GetSet(MetaGame::League league) const;
    int32_t GetRacesInLeague(MetaGame::League league) const;
    /// The race's number over all leagues, from 0. A league that is not in the table gives the number of all races.
    int32_t GetRaceID(MetaGame::League league, int32_t race) const;
    /// The league in which a zone is raced for the `order`-th time, counting from 1; LeagueMAX if it never is.
    MetaGame::League GetLeagueByOrder(MetaGame::Zone zone, int32_t order) const;
};

}  // namespace vt
