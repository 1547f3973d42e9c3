/*
 * Keeps a task list in step with its definitions, with the tiers of one type sharing their
 * progress. IncreaseStep and SetStep write to the live, parked and claimed records that
 * GetTaskInstances gathers. MakeConsistent then drops claimed and stale tiers, creates the next
 * ones and parks those that must wait; AllClaim ends with the same pass. NewGetFoldedRecords picks
 * one row for each type from these lists, so it shows the tiers as the last MakeConsistent left
 * them.
 */
#include "progress/Tasks.h"

#include <algorithm>
#include <map>

#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "progress/TaskSettings.h"
#include "progress/TaskVersionIteration.h"

namespace vt {

// ClaimedRecords and NoProgressRecords are left out because they can be made again, the first from
// `C` by FillClaimedRecords and the second by MakeConsistent.
VT_RECORD(Tasks, Records, C, R, E);

namespace {

using Record = std::shared_ptr<NewTaskRecord>;
using RecordList = Tasks::RecordList;

/// Puts the rows that the player cannot act on behind all those that have a go-to button.
constexpr float kNoActionRank = 10;

bool HasId(const RecordList& records, const std::string& id) {
    return FindBy(records, &NewTaskRecord::ID, id) != nullptr;
}

bool AnyClaimable(const RecordList& records, const GamePlayer& player) {
    return std::ranges::any_of(records, [&](const Record& record) { return record->IsCanClaim(player); });
}

/// Gives every unclaimed tier of a started type a record, with the progress made so far.
RecordList WithAllOpenTiers(const Tasks& list, const TaskDefinitions& definitions, ETaskSeries series, int32_t day) {
    // A copy, because tiers are added while `list.R` is being walked. It shares its records with
    // `R`, so a definition filled in through one is seen through both.
    RecordList tiers = list.R;
    for (const Record& started : list.R) {
        if (!started->ReferencedDefinition) {
            started->FillTaskDefinition(definitions, series, day);
        }
        for (const auto& tier : definitions) {
            // HasId searches the growing copy, so two started records of one type do not both
            // create the same tier. A new tier takes over the progress: with 7 done on a tier of
            // 5, the tier of 10 begins at 7.
            if (tier->Type == started->Type && !Holds(list.C, tier->ID) && !HasId(tiers, tier->ID)) {
                tiers.push_back(TaskSettings::CreateRecord(tier, series, started->S, day));
            }
        }
    }
    return tiers;
}

// A full tier never waits, so that it stays ready to be claimed. With tiers of 5, 10 and 20 steps
// and 7 done, 5 is full, 10 is the lowest open one and 20 waits.
bool WaitsForLowerTier(const Record& record, const RecordList& tiers) {
    if (record->Full()) {
        return false;
    }

    Record lowest;
    for (const Record& tier : tiers) {
        if (tier->Type == record->Type && !tier->Full() && (!lowest || tier->MaxStep() < lowest->MaxStep())) {
            lowest = tier;
        }
    }
    return lowest != record;
}

/// A count that has fallen, such as that of the cars of one rank, still shows what was claimed for it.
void RaiseToClaimedTiers(Tasks& list, const TaskDefinitions& definitions) {
    for (const auto& tier : definitions) {
        for (const Record& record : list.R) {
            // In whatever order the definitions come, the step ends no lower than the highest
            // claimed tier: with 2 left and tiers of 5 and 10 claimed, it ends at 10.
            if (record->Type == tier->Type && record->S < tier->Steps && Holds(list.C, tier->ID)) {
                record->S = tier->Steps;
            }
        }
    }
}

// Lower ranks come first, and the flag outweighs the number, so a claimable row leads whatever its
// progress. Among the others, 3 of 4 steps give 0.25 with a go-to action and 10.25 without one,
// while a claimed row gets 11.
std::pair<bool, float> RowRank(const NewTaskRecord& row, const GamePlayer& player) {
    const bool isClaimed = row.IsClaimed(player);
    const float done = row.Full() ? 1 : Clamp01(static_cast<float>(row.S) / static_cast<float>(row.MaxStep()));
    const bool hasAction = !isClaimed && !row.ReferencedDefinition->GoToAction().empty();
    return {!row.IsCanClaim(player), (isClaimed ? 1 : 1 - done) + (hasAction ? 0 : kNoActionRank)};
}

}  // namespace

bool Tasks::InitTask(GamePlayer& player, const std::shared_ptr<TaskDefinition>& definition, ETaskSeries series,
                     int32_t day) {
    if (!definition || series == ETaskSeries::None || Holds(C, definition->ID) ||
        !TaskSettings::Current().IsUnlocked(definition->Type, player.HighestLeague())) {
        return false;
    }

    // This search by id must come before the one by type, which would match the same record and
    // leave it unbound.
    if (const Record loaded = FindBy(R, &NewTaskRecord::ID, definition->ID)) {
        loaded->Bind(definition, series, day);
        return false;
    }
    // Another tier of the type is live already. MakeConsistent brings the further ones in with
    // their progress, whereas a record made here would start at 0.
    if (FindBy(R, &NewTaskRecord::Type, definition->Type)) {
        return false;
    }

    R.push_back(TaskSettings::CreateRecord(definition, series, 0, day));
    return true;
}

bool Tasks::IncreaseStep(const GamePlayer& player, TASK type, int32_t amount, int32_t day, ETaskSeries series) {
    const RecordList records =
        GetTaskInstances(type, TaskSettings::GetTaskDefinitions(series, player, day), series, day);
    if (amount == 0 || records.empty()) {
        return false;
    }

    for (const Record& record : records) {
        // Coins spent over a long career would otherwise wrap round.
        record->S = static_cast<int32_t>(Clamp(int64_t{record->S} + amount, INT32_MIN, INT32_MAX));
    }
    MakeConsistent(player, series, day);
    return true;
}

bool Tasks::SetStep(const GamePlayer& player, TASK type, int32_t step, int32_t day, ETaskSeries series) {
    // Holding the records themselves keeps them comparable after MakeConsistent, even those that
    // it takes out of the lists.
    std::map<Record, int32_t> earlier;
    for (const Record& record :
         GetTaskInstances(type, TaskSettings::GetTaskDefinitions(series, player, day), series, day)) {
        if (record->S != step) {
            earlier[record] = std::exchange(record->S, step);
        }
    }
    if (earlier.empty()) {
        return false;
    }

    // A step below a claimed tier is raised again, and that is no change.
    MakeConsistent(player, series, day);
    return std::ranges::any_of(earlier, [](const auto& entry) { return entry.first->S != entry.second; });
}

bool Tasks::UpdateExpirations(bool daily) {
    // An `E` of 0 means that no reset has been set yet, so the list is emptied and dated at once.
    // At the very moment of `E` the old list still stands.
    if (!daily || (E != 0 && GamePlayer::Now() <= DateTime::FromBinary(E))) {
        return false;
    }

    // The lists made from `R` and `C` are emptied with them, or the last day's claimed and parked
    // tiers would still be found by GetTaskInstances.
    R.clear();
    C.clear();
    ClaimedRecords.clear();
    NoProgressRecords.clear();
    E = TaskSettings::NextDailyReset().ToBinary();
    return true;
}

RecordList Tasks::GetTaskInstances(TASK type, const TaskDefinitions& definitions, ETaskSeries series, int32_t day) {
    if (definitions.empty()) {
        return {};
    }
    // Claimed tiers need their records before the gathering below, or they would miss the step
    // being reported.
    FillClaimedRecords(definitions, series, day);

    RecordList instances;
    for (const RecordList* records : {&R, &NoProgressRecords, &ClaimedRecords}) {
        for (const Record& record : *records) {
            // A tier stays in `R` when it is parked, and must not count a report twice.
            if (record->ReferencedDefinition && record->Type == type) {
                AddIfMissing(instances, record);
            }
        }
    }
    return instances;
}

void Tasks::FillClaimedRecords(const TaskDefinitions& definitions, ETaskSeries series, int32_t day) {
    for (const std::string& id : C) {
        if (HasId(ClaimedRecords, id)) {
            continue;
        }
        // An id without a definition gets no record. The others start at the tier's own Steps, so
        // they count as full.
        if (const auto definition = FindBy(definitions, &TaskDefinition::ID, id)) {
            ClaimedRecords.push_back(TaskSettings::CreateRecord(definition, series, definition->Steps, day));
        }
    }
}

void Tasks::MakeConsistent(const GamePlayer& player, ETaskSeries series, int32_t day) {
    const TaskDefinitions& definitions = TaskSettings::GetTaskDefinitions(series, player, day);
    if (definitions.empty()) {
        return;
    }

    // Stale and repeated records go first, so that the tiers made below take their progress from
    // the one record that remains.
    TaskVersionIteration::RemoveTasksNotExistInDefinitions(definitions, R, C);
    TaskVersionIteration::DeleteDuplicates(R);

    // A tier that was just claimed hands its progress on before it goes.
    RecordList tiers = WithAllOpenTiers(*this, definitions, series, day);
    const auto isClaimed = [this](const Record& record) { return Holds(C, record->ID); };
    std::erase_if(R, isClaimed);
    std::erase_if(tiers, isClaimed);

    // Parking is decided afresh on each pass, so a tier comes forward as soon as the one below it
    // is full or claimed.
    NoProgressRecords.clear();
    for (const Record& tier : tiers) {
        AddIfMissing(WaitsForLowerTier(tier, tiers) ? NoProgressRecords : R, tier);
    }
    RaiseToClaimedTiers(*this, definitions);
}

RecordList Tasks::NewGetFoldedRecords(const GamePlayer& player, ETaskSeries series, int32_t day) {
    const TaskDefinitions& definitions = TaskSettings::GetTaskDefinitions(series, player, day);
    if (definitions.empty()) {
        return {};
    }
    FillClaimedRecords(definitions, series, day);

    std::map<TASK, Record> byType;
    for (const Record& record : R) {
        Record& shown = byType[record->Type];
        // A claimable record keeps the row once it has it. Otherwise the tier with more steps
        // takes over.
        if (!shown || (!shown->IsCanClaim(player) && shown->MaxStep() < record->MaxStep())) {
            shown = record;
        }
    }
    for (const Record& parked : NoProgressRecords) {
        // A parked tier gets the row only when its type has no live record.
        byType.try_emplace(parked->Type, parked);
    }
    for (const Record& claimed : ClaimedRecords) {
        Record& shown = byType[claimed->Type];
        // A claimed tier replaces only a lower one, so of several claimed tiers the highest is
        // shown.
        if (!shown || shown->MaxStep() < claimed->ReferencedDefinition->Steps) {
            shown = claimed;
        }
    }
    byType.erase(TASK::MAX);

    RecordList rows;
    for (const auto& [type, record] : byType) {
        rows.push_back(record);
    }
    // The sort is stable, so rows of equal rank stay in the order of their types.
    std::ranges::stable_sort(rows, {}, [&](const Record& row) { return RowRank(*row, player); });
    return rows;
}

std::vector<UniAmount> Tasks::AllClaim(GamePlayer& player) {
    std::vector<UniAmount> rewards;
    Record claimed;
    for (const RecordList* records : {&R, &NoProgressRecords}) {
        for (const Record& record : *records) {
            if (record->IsCanClaim(player)) {
                rewards.push_back(record->ReferencedDefinition->GetReward(record->TaskSeries, record->L));
                record->Claim(player, false);
                claimed = record;
            }
        }
    }

    // MakeConsistent rewrites both lists, so it has to wait until the loops over them have ended.
    // The last record claimed supplies the series and day that the list itself does not know.
    if (claimed) {
        MakeConsistent(player, claimed->TaskSeries, claimed->Day);
    }
    return rewards;
}

bool Tasks::HasClaimableRecord(const GamePlayer& player) const {
    return AnyClaimable(R, player);
}

bool Tasks::IsBadged(const GamePlayer& player) const {
    // An empty `R` gives no badge, even if parked tiers could be claimed.
    return !R.empty() && (AnyClaimable(R, player) || AnyClaimable(NoProgressRecords, player));
}

}  // namespace vt
