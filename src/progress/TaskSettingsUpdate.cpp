/*
 * Brings a profile's tasks up to date and derives their progress from what the player owns and has
 * done. UpdateAll first puts the lists in order and creates the records, then runs one count after
 * another. Most counts work out a total from the profile and hand it to SetStep, whereas the
 * logins compare days and add a single step. EVENTLOGIN stands apart from UpdateAll and keeps a
 * last login for each event type.
 */
#include <algorithm>

#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/FavoriteCars.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Enum.h"
#include "progress/TaskSettings.h"
#include "progress/TaskVersionIteration.h"

namespace vt {
namespace {

using Player = TaskSettings::Player;

/// The start of the date's day. A debug build lives through a day of tasks every hour.
DateTime StartOfTaskDay(DateTime date) {
    // At 14:37 this gives 00:00, or 14:00 in a debug build.
    return date.Midnight().AddHours(Game::isDebugBuild() ? date.Hour() : 0);
}

bool SetCount(const Player& player, TASK type, size_t count) {
    return TaskSettings::SetStep(player, type, static_cast<int32_t>(count));
}

bool SetCarsOfRank(const Player& player, TASK type, MetaGame::Rank rank) {
    return player && SetCount(player, type, std::ranges::count(player->Cards, rank, &Card::rank));
}

bool SetHighestLevel(const Player& player, TASK type, MetaGame::Type carType) {
    if (!player) {
        return false;
    }

    // The best single car counts, not the sum: levels 4 and 7 give 7. Without a car of this type
    // the step is set to 0.
    int32_t highest = 0;
    for (const std::shared_ptr<Card>& card : player->Cards) {
        if (card->GetCardType() == carType) {
            highest = std::max(highest, card->level);
        }
    }
    return TaskSettings::SetStep(player, type, highest);
}

/// In any language, since the player may have changed it after the name was given.
bool IsDefaultName(std::string_view name) {
    const Localization::Key& defaults = Game::localization->GetKey(Localization::EKey::DEFAULTPLAYERNAME);
    return std::ranges::any_of(EnumValues<Lang>(), [&](Lang language) {
        const std::string& start = defaults.GetL(language);
        // Only the start is compared, so a default name with a number after it still counts as
        // default. A missing translation must be skipped, because every name starts with an empty
        // string and would pass for a default one.
        return !start.empty() && name.starts_with(start);
    });
}

}  // namespace

bool TaskSettings::UpdateAll(const Player& player) {
    if (!player) {
        return false;
    }

    // The order matters. Old records are converted first, a due event week may then clear the
    // quest's lists, and the missing day lists are added after that. InitTasks follows once the
    // lists exist, and the counts come last so that they find the new records. The |= runs each
    // step even when an earlier one has already reported a change, which || would not.
    bool changed = TaskVersionIteration::TaskConversionStructure(*player);
    changed |= StartEventWeekIfDue(player);
    changed |= AddQuestDayLists(*player);
    changed |= player->NewTasksDaily->UpdateExpirations(true);
    changed |= Current().InitTasks(player);

    // These bare names are the static methods of this class, not the TASK values spelled the same
    // way. A new count has to be added to this list to run with the others.
    for (const auto count : {COMPLETEALLDAILY, LOGIN, REACHLEAGUE, OWNCARS, OWNCARSKINS, CHANGEPLATE, OWNCARSTIER1,
                             OWNCARSTIER2, OWNCARSTIER3, OWNCARSTIER4, FAVORITECAR, OWNLVLXSTREETCAR, OWNLVLXMUSCLECAR,
                             OWNLVLXOFFROADCAR, OWNLVLXSUPERCAR}) {
        changed |= count(player);
    }
    return changed;
}

DateTime TaskSettings::NextDailyReset() {
    // At 14:37 the reset is due at the next 00:00, or at 15:00 in a debug build.
    return StartOfTaskDay(GamePlayer::Now()) + (Game::isDebugBuild() ? TimeSpan::FromHours(1) : TimeSpan::FromDays(1));
}

void TaskSettings::SetDailyExpiration(const Player& player, DateTime expiration) {
    if (player) {
        player->NewTasksDaily->E = expiration.ToBinary();
    }
}

bool TaskSettings::COMPLETEALLDAILY(const Player& player) {
    if (!player) {
        return false;
    }

    const Tasks& daily = *player->NewTasksDaily;
    const auto ready = std::ranges::count_if(daily.R, [&](const auto& record) { return record->IsCanClaim(*player); });
    // Claimed and claimable tasks both count as completed: 3 ids in C and 2 records that can be
    // claimed give 5.
    return SetCount(player, TASK::COMPLETEALLDAILY, daily.C.size() + ready);
}

bool TaskSettings::LOGIN(const Player& player) {
    // Only a later day counts. Just the last login's day is kept, so an earlier day may have been counted already:
    // a clock moved to and fro, or a flight west across midnight, would otherwise earn a login each time.
    const DateTime now = GamePlayer::Now();
    if (!player || StartOfTaskDay(now) <= StartOfTaskDay(DateTime::FromBinary(player->LastDailyLogin))) {
        return false;
    }

    player->LastDailyLogin = now.ToBinary();
    return IncreaseStep(player, TASK::LOGIN, 1);
}

bool TaskSettings::REACHLEAGUE(const Player& player) {
    // The step is the league's enum value plus one, so a value of 2 is reported as 3.
    return player && SetStep(player, TASK::REACHLEAGUE, static_cast<int32_t>(player->HighestLeague()) + 1);
}

bool TaskSettings::OWNCARS(const Player& player) {
    return player && SetCount(player, TASK::OWNCARS, player->Cards.size());
}

bool TaskSettings::OWNCARSKINS(const Player& player) {
    return player && SetCount(player, TASK::OWNCARSKINS, player->Skins.size());
}

bool TaskSettings::CHANGEPLATE(const Player& player) {
    // A default name leaves the step alone instead of setting it to 0, so going back to one takes
    // nothing away here.
    return player && !IsDefaultName(player->Name) && SetStep(player, TASK::CHANGEPLATE, 1);
}

bool TaskSettings::OWNCARSTIER1(const Player& player) {
    return SetCarsOfRank(player, TASK::OWNCARSTIER1, MetaGame::Rank::Tier1);
}

bool TaskSettings::OWNCARSTIER2(const Player& player) {
    return SetCarsOfRank(player, TASK::OWNCARSTIER2, MetaGame::Rank::Tier2);
}

bool TaskSettings::OWNCARSTIER3(const Player& player) {
    return SetCarsOfRank(player, TASK::OWNCARSTIER3, MetaGame::Rank::Tier3);
}

bool TaskSettings::OWNCARSTIER4(const Player& player) {
    return SetCarsOfRank(player, TASK::OWNCARSTIER4, MetaGame::Rank::Tier4);
}

bool TaskSettings::FAVORITECAR(const Player& player) {
    if (!player) {
        return false;
    }

    const FavoriteCars& chosen = *player->Favorites;
    return SetStep(player, TASK::FAVORITECAR,
                   chosen.HasSuper + chosen.HasMuscle + chosen.HasStreet + chosen.HasOffroad);
}

bool TaskSettings::OWNLVLXSTREETCAR(const Player& player) {
    return SetHighestLevel(player, TASK::OWNLVLXSTREETCAR, MetaGame::Type::Street);
}

bool TaskSettings::OWNLVLXMUSCLECAR(const Player& player) {
    return SetHighestLevel(player, TASK::OWNLVLXMUSCLECAR, MetaGame::Type::Muscle);
}

bool TaskSettings::OWNLVLXOFFROADCAR(const Player& player) {
    return SetHighestLevel(player, TASK::OWNLVLXOFFROADCAR, MetaGame::Type::Offroad);
}

bool TaskSettings::OWNLVLXSUPERCAR(const Player& player) {
    return SetHighestLevel(player, TASK::OWNLVLXSUPERCAR, MetaGame::Type::Super);
}

bool TaskSettings::EVENTLOGIN(const Player& player, EEventType eventType) {
    if (!player) {
        return false;
    }

    const std::string name = EnumName(eventType);
    AddIfMissing(player->EventTypeName, name);
    // The two lists are parallel: a name's index is also the index of its last login. The resize
    // gives a newly added name a last login of 0, and it must precede the reference below, which a
    // reallocation would leave dangling.
    player->EventTypeLastLogin.resize(player->EventTypeName.size());
    int64_t& lastLogin =
        player->EventTypeLastLogin[std::ranges::find(player->EventTypeName, name) - player->EventTypeName.begin()];

    // A later day only, as for the daily login.
    const DateTime now = GamePlayer::Now();
    // Calendar days are compared here even in a debug build, unlike the daily login with its
    // hourly days.
    if (now.Midnight() <= DateTime::FromBinary(lastLogin).Midnight()) {
        return false;
    }

    lastLogin = now.ToBinary();
    IncreaseStep(player, eventType);
    // The result tells of a new day, whether or not a task has gained a step from it.
    return true;
}

}  // namespace vt
