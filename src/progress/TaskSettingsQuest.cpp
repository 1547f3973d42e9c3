/*
 * Runs the timed quest of a profile, which is either its first week or an event week that later
 * takes its place. The profile's FWMetaEvent decides which settings apply, and through them the
 * number of days, the token ladder and the end time. The start date yields the current day, and
 * the end date yields whether the quest is available or expired. Once it has expired,
 * StartEventWeekIfDue resets the quest's state, after which AddQuestDayLists must supply the day
 * lists again.
 */
#include "events/MetaEvent.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/math/Scalar.h"
#include "progress/QuestSettings.h"
#include "progress/TaskSettings.h"
#include "progress/Tasks.h"

namespace vt {
namespace {

constexpr TimeSpan kDay = TimeSpan::FromDays(1);
/// The first week starts this long before the profile, so that its second day opens eight hours into the game.
constexpr TimeSpan kFirstWeekHeadStart = TimeSpan::FromHours(16);
/// A profile younger than this keeps the week of an event that the settings no longer name.
constexpr TimeSpan kNewcomerAge = TimeSpan::FromDays(9);

const QuestSettings& QuestOf(const GamePlayer& player) {
    // FirstWeekSettings is the fallback for every profile without a matching event, so it has to
    // be set before anything here runs.
    return *TaskSettings::Current().GetCurrentQuestSettings(player);
}

int32_t DaysOf(const GamePlayer& player) {
    return static_cast<int32_t>(QuestOf(player).Tasks.size());
}

bool NamesEventWeek(const TaskSettings& settings, const std::string& eventId) {
    return settings.EventWeekSettings && settings.EventWeekSettings->MetaEvent == eventId;
}

bool HasTierToClaim(const GamePlayer& player) {
    const auto& tiers = QuestOf(player).Tiers;
    for (int32_t tier = 0; tier < std::ssize(tiers); ++tier) {
        // A tier's index is also its bit in FWClaimed, so reordering the ladder would shift what
        // players have already claimed.
        if (player.FWTokens >= tiers[tier]->Requirement && !GamePlayer::IsBit(player.FWClaimed, tier)) {
            return true;
        }
    }
    return false;
}

bool HasTaskToClaim(const GamePlayer& player, int32_t day) {
    const auto list = TaskSettings::GetTasks(player, ETaskSeries::Week, day);
    return list && list->HasClaimableRecord(player);
}

}  // namespace

Ref<QuestSettings> TaskSettings::GetCurrentQuestSettings(const GamePlayer& player) const {
    // An event that the settings no longer name falls back to the first-week settings, although
    // FWMetaEvent and FWStart stay in the profile.
    const bool isEventWeek = !player.FWMetaEvent.empty() && NamesEventWeek(*this, player.FWMetaEvent);
    return isEventWeek ? EventWeekSettings : FirstWeekSettings;
}

DateTime TaskSettings::GetFWStartingDate(const Player& player) {
    if (!player->FWMetaEvent.empty() && player->FWStart != 0) {
        return DateTime::FromBinary(player->FWStart);
    }

    if (player->ProfileCreation == 0) {
        // This getter can write to the profile: a missing creation time becomes the present, so
        // that later calls count from the same moment.
        player->ProfileCreation = GamePlayer::Now().ToBinary();
    }
    // A profile created on Monday at 10:00 starts on Sunday at 18:00, so day 1 opens on Monday at
    // 18:00.
    return DateTime::FromBinary(player->ProfileCreation) - kFirstWeekHeadStart;
}

int32_t TaskSettings::GetFWDay(const Player& player) {
    if (!player) {
        return 0;
    }

    const auto elapsedDays = static_cast<float>((GamePlayer::Now() - GetFWStartingDate(player)).TotalDays());
    // With 7 days, 3.7 elapsed days give day 3 and 9.2 give day 6. The outer max turns a clock set
    // before the start into day 0, and does the same for a quest without days, where the upper
    // bound is -1.
    return std::max(0, std::min(FloorToInt(elapsedDays), DaysOf(*player) - 1));
}

DateTime TaskSettings::GetFWEndtime(const Player& player) {
    return player ? GetFWStartingDate(player).AddDays(DaysOf(*player)) + kDay : DateTime();
}

bool TaskSettings::ISFWAvailable(const Player& player) {
    if (!player || Game::DisableFWT || player->HighestLeague() < Current().UnlockLeagueFW ||
        GamePlayer::Now() >= GetFWEndtime(player)) {
        return false;
    }

    // The age limit matters only to a profile whose event is no longer named; a first week or a
    // named event passes without it.
    return player->FWMetaEvent.empty() || NamesEventWeek(Current(), player->FWMetaEvent) ||
           LHelp::GetTimeAgo(DateTime::FromBinary(player->ProfileCreation)) < kNewcomerAge.TotalSeconds();
}

bool TaskSettings::ISFWExpired(const Player& player) {
    // One more day follows the end time. With 7 days the quest closes 8 days after its start and
    // expires after 9; in between it is neither available nor expired.
    return !player || GamePlayer::Now() > GetFWEndtime(player) + kDay;
}

bool TaskSettings::FWHasBadge(const Player& player, int32_t day) {
    if (!player) {
        return false;
    }
    if (day >= 0) {
        return HasTaskToClaim(*player, day);
    }

    for (int32_t reached = GetFWDay(player); reached >= 0; --reached) {
        if (HasTaskToClaim(*player, reached)) {
            return true;
        }
    }
    return HasTierToClaim(*player);
}

TaskSettings::TierClaim TaskSettings::ClaimFWTier(GamePlayer& player, int32_t tier) {
    const FWTierDefinition& rung = *QuestOf(player).Tiers.at(tier);
    // Tokens are a threshold and are not spent: with rungs at 10 and 25, a player with 30 can
    // claim both and still has 30.
    if (player.FWTokens < rung.Requirement) {
        return TierClaim::TooFewTokens;
    }
    if (GamePlayer::IsBit(player.FWClaimed, tier)) {
        return TierClaim::AlreadyClaimed;
    }

    player.AddActionCounter(1);
    // The bit is set before the reward is collected, so whatever reacts to the reward already sees
    // the rung as claimed.
    player.FWClaimed = GamePlayer::SetBit(player.FWClaimed, tier);
    UniAmount::ExpandAndCollect({rung.Reward});
    MPBehaviour::NotifyChange(&player);
    return TierClaim::Granted;
}

bool TaskSettings::StartEventWeekIfDue(const Player& player) {
    const std::shared_ptr<MetaEvent>& event = Game::MEvent;
    // The expiry test reads the quest that the profile still holds, so it must come before
    // FWMetaEvent is overwritten. The comparison of ids keeps the same event from starting twice
    // in a row.
    if (!event || !event->IsActive() || !NamesEventWeek(Current(), event->ID) || player->FWMetaEvent == event->ID ||
        !ISFWExpired(player)) {
        return false;
    }

    player->NewTasksFirstWeek.clear();
    player->FWTokens = 0;
    player->FWClaimed = 0;
    player->FWMetaEvent = event->ID;
    player->FWStart = GamePlayer::Now().ToBinary();
    return true;
}

bool TaskSettings::AddQuestDayLists(GamePlayer& player) {
    bool added = false;
    // Lists are only added, never removed: 5 lists in a quest of 7 days gain two. The count
    // follows FWMetaEvent, so a new event must be set first.
    while (std::ssize(player.NewTasksFirstWeek) < DaysOf(player)) {
        player.NewTasksFirstWeek.push_back(std::make_shared<Tasks>());
        added = true;
    }
    return added;
}

}  // namespace vt
