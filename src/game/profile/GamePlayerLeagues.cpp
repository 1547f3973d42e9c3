/*
 * Derives the player's league from the trophy count and runs the league race cycle around it.
 * Trophies are the source of truth: the league is looked up again on demand, while a separate race
 * position is kept for each league. HandleLeaguePreRace updates the effects of absence and
 * spending, then RaceWon or RaceLost fills the race's reward collection and records the result.
 * These methods put trophy changes among the rewards and do not touch the player's trophy count.
 * HandleLeagueUp compares the league with an earlier one and reacts to a promotion or a demotion.
 */
#include <algorithm>
#include <optional>
#include <ranges>

#include "events/SoloChallengeConfig.h"
#include "events/SoloStageData.h"
#include "framework/activitylog/CJLHHelper.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/RaceCollection.h"
#include "online/CloudKit.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/Scalar.h"
#include "progress/SeasonData.h"
#include "progress/TaskSettings.h"
#include "race/record/CarRecordSave.h"

namespace vt {
namespace {

constexpr int32_t kLeagueCount = static_cast<int32_t>(MetaGame::League::LeagueMAX);
/// A promotion counts as this many defeats, so that the new league starts with gentle opponents.
constexpr int32_t kLossesForPromotion = 5;
constexpr int32_t kRemoteGainLimit = 50;  ///< trophies, either way
constexpr float kWinRatioWithoutRaces = 0.5f;

LeagueProgress& Table() {
    return *Game::settings().LeagueProgress;
}

int32_t IndexOf(MetaGame::League league) {
    return static_cast<int32_t>(league);
}

// The league's number is used as the position, so the rows must be stored in league order.
const LeagueProgressSet& RowOf(MetaGame::League league) {
    return *Table().Leagues.at(IndexOf(league));
}

int32_t RaceCountOf(MetaGame::League league) {
    return Table().GetRacesInLeague(league);
}

/// None above the top league.
std::optional<int32_t> TrophiesFor(int32_t leagueIndex) {
    const auto row = Table().GetSet(static_cast<MetaGame::League>(leagueIndex));
    return row ? std::optional(static_cast<int32_t>(row->TrophyReq)) : std::nullopt;
}

/// None below the first league's requirement.
std::optional<int32_t> LeagueIndexReachedBy(int32_t trophies) {
    // Searching from the top finds the highest requirement met. With requirements 0, 100 and 250,
    // a count of 180 fails the last and stops at index 1. Leagues without a row are skipped.
    for (int32_t index = kLeagueCount - 1; index >= 0; --index) {
        if (const auto required = TrophiesFor(index); required && trophies >= *required) {
            return index;
        }
    }
    return std::nullopt;
}

// Grows the list to cover all leagues, with new positions at 0. The entry belongs to the current
// league, so a player who drops and climbs back resumes at the old position there.
int32_t& RaceEntry(GamePlayer& player) {
    if (std::ssize(player.Races) < kLeagueCount) {
        player.Races.resize(kLeagueCount);
    }
    return player.Races[IndexOf(player.League())];
}

void JumpLeagues(GamePlayer& player, int32_t steps) {
    const int32_t current = IndexOf(player.League());
    // Lands exactly on the target's requirement. Where there is no such league, the current
    // requirement is used, so a step up from a top league requiring 3000 turns 3400 trophies into
    // 3000.
    player.Trophies = TrophiesFor(current + steps).value_or(TrophiesFor(current).value_or(0));
    player.HasUpdatedOwnData = false;
}

int32_t EarlierLeagueRacesInZone(MetaGame::League league, int32_t race, MetaGame::Zone zone) {
    ptrdiff_t count = 0;
    for (const auto& row : Table().Leagues) {
        // Stopping at the first row that is not lower relies on the rows being in ascending order.
        // That row counts only up to the given race: for zones A, B, A, A and race 3, zone A adds
        // 2. Negative positions are raised to 0 because take needs a count of at least 0.
        if (row->League >= league) {
            count += std::ranges::count(row->Races | std::views::take(std::max(race, 0)), zone);
            break;
        }
        count += std::ranges::count(row->Races, zone);
    }
    return static_cast<int32_t>(count);
}

int32_t EarlierStagesLike(const SoloStage& current) {
    int32_t count = 0;
    for (const auto& stage : Game::settings().SoloChallengeConfig->Stages) {
        // Compares addresses, so the argument must be the object from the configuration itself.
        // With a copy the loop would not stop and would count later stages too.
        if (&*stage == &current) {
            break;
        }
        if (stage->Type == current.Type && stage->Zone == current.Zone) {
            ++count;
        }
    }
    return count;
}

int32_t RemoteGain(MetaGame::League league) {
    // The list may be shorter than the number of leagues; those beyond its end get no adjustment.
    if (IndexOf(league) >= std::ssize(Game::LeagueGainDiffsN)) {
        return 0;
    }

    const int32_t gain = Clamp(Game::LeagueGainDiffsN[IndexOf(league)], -kRemoteGainLimit, kRemoteGainLimit);
    Console::Info("Remote gain: {}", gain);
    return gain;
}

int32_t TrophiesForWin(MetaGame::League league, bool isAgainstAI, int32_t carPowerBalance) {
    const LeagueProgressSet& row = RowOf(league);
    // The top leagues cannot be climbed at full pace by staying offline.
    const bool isPenalised = isAgainstAI && league >= Game::settings().OfflineJoePenaltyStartingLeague;
    // For a penalised win the league's loss replaces both other adjustments. A gain of 30 with a
    // loss of -20 leaves 10, while an ordinary win with balance 5 and remote gain -10 brings 25.
    // The lower bound of 1 keeps a win from costing trophies.
    const int64_t adjustment = isPenalised ? row.TrophyLoss : carPowerBalance + RemoteGain(league);
    return std::max(1, static_cast<int32_t>(row.TrophyGain + adjustment));
}

/// The start of the race has already put the league's loss among the rewards.
void SettleLostTrophies(GamePlayer& player, int32_t carPowerBalance) {
    std::vector<UniAmount>& rewards = player.RaceCollection->basic;
    const UniAmount trophies = UniAmount::Currency(UniIDs::Trophies, 0);
    const auto loss = std::ranges::find_if(rewards, [&](const UniAmount& entry) { return entry.IsSameType(trophies); });
    if (loss == rewards.end()) {
        return;
    }

    loss->amount += carPowerBalance;
    if (const LeagueProgressSet& row = RowOf(player.League()); row.IsCheckpoint) {
        // A checkpoint league cannot be left downwards. With 1010 trophies and a requirement of
        // 1000, a loss of -15 is cut to -10. At exactly 1000 nothing can be lost, and the entry is
        // removed instead of showing a zero.
        loss->amount = std::max(loss->amount, static_cast<int32_t>(row.TrophyReq - player.Trophies));
        if (loss->amount == 0) {
            rewards.erase(loss);
        }
    }
}

void Append(std::vector<UniAmount>& list, const std::vector<UniAmount>& rewards) {
    list.insert(list.end(), rewards.begin(), rewards.end());
}

}  // namespace

// Counts below the first requirement still give the first league, so callers always get a valid
// one.
MetaGame::League GamePlayer::GetLeague(int32_t trophies) {
    return static_cast<MetaGame::League>(LeagueIndexReachedBy(trophies).value_or(0));
}

// More than a getter: it raises the season's and the overall best league, and neither is lowered
// again here. ActiveSeason must be set. The const methods use LeagueIndexReachedBy to avoid these
// writes.
MetaGame::League GamePlayer::League() {
    const MetaGame::League league = GetLeague(Trophies);
    ActiveSeason->MaxLeague = std::max(ActiveSeason->MaxLeague, league);
    _HighestLeague = std::max(_HighestLeague, league);
    return league;
}

MetaGame::League GamePlayer::HighestLeague() {
    const MetaGame::League league = League();
    return std::max(league, _HighestLeague);
}

bool GamePlayer::IsInSeasonLeague() {
    const auto row = Table().GetSet(League());
    return row && row->IsSeason;
}

float GamePlayer::LeagueRate() const {
    const auto index = LeagueIndexReachedBy(Trophies);
    if (!index) {
        return 1;
    }

    const int32_t from = TrophiesFor(*index).value_or(0);
    const int32_t to = TrophiesFor(*index + 1).value_or(from);
    // The whole part is the league counted from 1, the fraction the way to the next one. At index
    // 2, with 1250 trophies between 1000 and 1500, the rate is 3.5.
    return static_cast<float>(*index + 1) +
           InverseLerp(static_cast<float>(from), static_cast<float>(to), static_cast<float>(Trophies));
}

int32_t GamePlayer::GetNextLeagueTrophies() const {
    const auto index = LeagueIndexReachedBy(Trophies);
    // 0 stands both for a top league with nothing above it and for a count below the first
    // requirement.
    return index ? TrophiesFor(*index + 1).value_or(0) : 0;
}

// Expects the league from before the trophies changed, since the new one is derived from the
// current count. Equal leagues do nothing.
void GamePlayer::HandleLeagueUp(MetaGame::League prevLeague) {
    const MetaGame::League league = League();
    if (league < prevLeague) {
        CJLHHelper::Log_LeagueDown(*this);
    } else if (league > prevLeague) {
        CJLHHelper::Log_LeagueUp(*this);
        ResolveDifficultyControl(false, kLossesForPromotion);
        if (CloudKit::Instance) {
            CloudKit::PushLeagueAchievements();
        }
    }
}

void GamePlayer::DebugAddLeagueProgress() {
    JumpLeagues(*this, 1);
    ClampRace();
    MPBehaviour::NotifyChange(this);
}

void GamePlayer::DebugRemoveLeagueProgress() {
    JumpLeagues(*this, -1);
    MPBehaviour::NotifyChange(this);
}

int32_t GamePlayer::Race() {
    return RaceEntry(*this);
}

void GamePlayer::SetRace(int32_t race) {
    RaceEntry(*this) = race;
}

void GamePlayer::ClampRace() {
    // Brings a stored position back into the league's row: 11 in a row of 8 races becomes 7.
    SetRace(Clamp(Race(), 0, RaceCountOf(League()) - 1));
}

MetaGame::Zone GamePlayer::NextRace(bool increase) {
    // Must run before the position moves, since it is given the league and race as they stand now.
    CarRecordSave::CleanUp(League(), Race());

    const int32_t next = Race() + (increase ? 1 : 0);
    // Wraps to the start after the last race: in a row of 8, position 7 leads to 0. Without an
    // increase the position stays, unless it lies past the end.
    SetRace(next < RaceCountOf(League()) ? next : 0);
    if (CloudKit::Instance) {
        CloudKit::RequestNextRaces();
    }
    return RowOf(League()).Races.at(Race());
}

// Looks ahead without moving. A league with no stored position is treated as standing at 0, so its
// next race is 1, or 0 if the row has just one.
MetaGame::Zone GamePlayer::GetNextRace(MetaGame::League league) const {
    const int32_t next = (IndexOf(league) < std::ssize(Races) ? Races.at(IndexOf(league)) : 0) + 1;
    return RowOf(league).Races.at(next < RaceCountOf(league) ? next : 0);
}

int32_t GamePlayer::GetCurrentModeRaceID() {
    return Game::gamePlayer ? GetCurrentModeRaceID(Game::gamePlayer->League(), Game::gamePlayer->Race()) : 0;
}

// The id is an ordinal: how many races in the same zone, or solo stages of the same type and zone,
// come before this one. Other modes give 0.
int32_t GamePlayer::GetCurrentModeRaceID(MetaGame::League league, int32_t race) {
    if (LoadingUI::Mode == GameMode::NORMAL || LoadingUI::Mode == GameMode::RACEREPLAY) {
        return EarlierLeagueRacesInZone(league, race, LoadingUI::CurrentZone);
    }

    const auto solo = LoadingUI::ContextAs<std::shared_ptr<SoloStageData>>();
    return LoadingUI::IsSoloChallenge() && solo && solo->ReferenceStage ? EarlierStagesLike(*solo->ReferenceStage) : 0;
}

void GamePlayer::HandleLeaguePreRace() {
    const LeagueProgress& table = Table();
    // Zero means that no league race has been recorded, so there is no absence to measure. The old
    // time must be read before it is overwritten below.
    if (LastLeagueRace != 0) {
        const TimeSpan absence = TimeSpan::FromSeconds(LHelp::GetTimeAgo(DateTime::FromBinary(LastLeagueRace)));
        const float hours = std::min(table.MaxAfkAccumulationHours, static_cast<float>(absence.TotalHours()));
        // Takes the larger value instead of adding. With a decrease of 2, ten hours away and an
        // old effect of 5 give 10; a race one hour later gives 8, so the effect wears off race by
        // race.
        AfkEffect = std::max({0.0f, hours, AfkEffect - table.AfkAccumulationDecrease});
    }

    LastLeagueRace = Now().ToBinary();
    // The percentage is a fraction: 0.1 turns 100 into 90.
    SpendingRMBEffect = std::max(0.0f, SpendingRMBEffect * (1 - table.PaymentRaceDecreasePercent));
}

void GamePlayer::RaceWon(bool isAgainstAI, int32_t carPowerBalance) {
    ResolveDifficultyControl(true, 1);

    const LeagueProgressSet& row = RowOf(League());
    Append(RaceCollection->basic, row.BaseRewards);
    Append(RaceCollection->win, row.WinnerRewards);
    // Setting the amount, not appending it, replaces the loss entered at the start, so the win
    // does not carry both.
    UniAmount::SetUniAmount(RaceCollection->basic, UniAmount::Type::CURRENCY, UniIDs::Trophies,
                            TrophiesForWin(League(), isAgainstAI, carPowerBalance));
    RaceCollection->state = RaceCollectionState::Won;

    TaskSettings::IncreaseStep(shared_from_this(), TASK::PLAYLRAGUERACE, 1);
    // Has to follow the appended rewards, because it looks for gems among them.
    HandleHCDrops();
    CJLHHelper::Log_RaceWon(*this);
    MPBehaviour::NotifyChange(this);
}

void GamePlayer::RaceLost(int32_t carPowerBalance) {
    ResolveDifficultyControl(false, 1);

    // The state has been Lost since the start, so that leaving a race is no way out of a defeat.
    Append(RaceCollection->basic, RowOf(League()).BaseRewards);
    // Adjusts the loss already in the list; if there is none, nothing is taken.
    SettleLostTrophies(*this, carPowerBalance);
    RaceCollection->win.clear();

    HandleHCDrops();
    TaskSettings::IncreaseStep(shared_from_this(), TASK::PLAYLRAGUERACE, 1);
    CJLHHelper::Log_RaceLost(*this);
}

// Drops stay on only if they were enabled and the basic rewards contain gems. The pickup deadline
// is then stored; otherwise the flag is switched off.
void GamePlayer::HandleHCDrops() {
    const int32_t gems =
        UniAmount::GetUniAmount(RaceCollection->basic, UniAmount::Type::CURRENCY, UniIDs::HardCurrency);
    if (RaceCollection->HCDrops && gems > 0) {
        NextHCDrops = Now().AddSeconds(Game::settings().GemPickupTimeout).ToBinary();
    } else {
        RaceCollection->HCDrops = false;
    }
}

void GamePlayer::ResolveDifficultyControl(bool win, int32_t count) {
    // Newest results go to the end. A negative count is raised to 0, as it would otherwise turn
    // into a huge unsigned size.
    LastResults.insert(LastResults.end(), std::max(count, 0), win);
    if (std::ssize(LastResults) > LastResultCount) {
        // Drops the oldest results. If 10 are kept and all are wins, the 5 defeats added on
        // promotion push out 5 wins, and WinRatio falls from 1 to 0.5.
        LastResults.erase(LastResults.begin(), LastResults.end() - LastResultCount);
    }
}

float GamePlayer::WinRatio() const {
    if (LastResults.empty()) {
        return kWinRatioWithoutRaces;
    }
    return static_cast<float>(std::ranges::count(LastResults, true)) / static_cast<float>(LastResults.size());
}

}  // namespace vt
