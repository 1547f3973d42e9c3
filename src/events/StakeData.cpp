/*
 * Merges the stakes from the server with those in the account's file and tidies them by tier.
 * `Load` chooses the source, lets `CarryOver` add unfinished stored stakes to a received set, and
 * passes the outcome to `InternalLoad`, which changes it in place. `Load` does not write the file;
 * that takes a call to `Save`. Both find the file through the current profile, which must exist by
 * then.
 */
#include "events/StakeData.h"

#include <algorithm>
#include <iterator>

#include "events/EventStateFiles.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"

namespace vt {
namespace {

using Stakes = std::vector<std::shared_ptr<StakeData>>;

constexpr EventStateFiles kFiles("speedstakes_");

/// Keeps the stored stakes that still run, are followed or owe a payout. The records of the others go.
void CarryOver(const Stakes& stored, Stakes& received) {
    for (const auto& stake : stored) {
        // Asked before the duplicate check and for each stored stake, because the call also
        // deletes the record. Behind that check it would be skipped for stakes that were received
        // again.
        const auto state = SpeedStakeEventConfig::DeleteRecord(stake->ID, /*onlyAsk=*/false);
        // Where both sets hold a stake, the received copy stays, as it has the newer bets and
        // result.
        if (!SpeedStakeEventConfig::IsDeleteSuccess(state) && !FindBy(received, &StakeData::ID, stake->ID)) {
            received.push_back(stake);
        }
    }
}

Stakes OfTier(const Stakes& stakes, SpeedStakeEventConfig::Tier tier) {
    Stakes found;
    std::ranges::copy_if(stakes, std::back_inserter(found), [tier](const auto& stake) { return stake->Tier == tier; });
    return found;
}

/// Where a tier has several stakes, drops those that the player has no part in, and then a later one.
void ThinOut(Stakes& stakes, SpeedStakeEventConfig::Tier tier) {
    if (OfTier(stakes, tier).size() < 2) {
        return;
    }
    // This can empty the tier. `InternalLoad` fills the gap afterwards.
    std::erase_if(stakes, [tier](const auto& stake) {
        return stake->Tier == tier && SpeedStakeEventConfig::IsCanDelete(stake->ID);
    });

    const Stakes rivals = OfTier(stakes, tier);
    if (rivals.size() < 2) {
        return;
    }
    // Finds the first neighbours with rising end times and drops the second. Ends of 5 and 9 drop
    // the 9. Ends of 9 and 5 have no rising pair, so the front one goes, again the 9. Of two equal
    // ends the front one goes too.
    const auto beforeLater = std::ranges::adjacent_find(
        rivals, std::less(), [](const auto& stake) { return DateTime::FromBinary(stake->EndTime); });
    const std::shared_ptr<StakeData>& dropped = beforeLater != rivals.end() ? *std::next(beforeLater) : rivals.front();
    Console::Info("Dropping stake {} for an older one of its tier", dropped->ID);
    std::erase(stakes, dropped);

    // One stake is dropped per call, so three rivals leave two, and the log says so.
    if (rivals.size() > 2) {
        Console::Error("{} stakes are left in {}", rivals.size() - 1, EnumName(tier));
    }
}

}  // namespace

VT_ENUM(StakeResult, ONGOING, LEFTWIN, RIGHTWIN, FINISH);
VT_RECORD(StakeData, ID, Tier, EndTime, Result, League, Race, Flipped, LeftUserID, LeftName, LeftPlate, LeftCar,
          LeftBets, RightUserID, RightName, RightPlate, RightCar, RightBets, RaceRecording);
VT_RECORD(StakeRankItemData, Plate, Name, UserId, Event2Count, Ranking);
VT_RECORD(StakeRankData, EndTime, Self, Others);
VT_RECORD(StakeDataSet, Set, LBRelevant, IsOver);

StakeRankData StakeRankData::Load() {
    constexpr int32_t kSampleRows = 3;
    constexpr int32_t kSampleOwnRanking = 11;
    return {.Self = std::make_shared<StakeRankItemData>(
                StakeRankItemData{.Name = "Self", .Event2Count = 1, .Ranking = kSampleOwnRanking}),
            .Others = LoadOthers(kSampleRows)};
}

std::vector<std::shared_ptr<StakeRankItemData>> StakeRankData::LoadOthers(int32_t count) {
    constexpr int32_t kPointsPerPlace = 10;
    std::vector<std::shared_ptr<StakeRankItemData>> rows;
    for (int32_t n = 1; n <= count; ++n) {
        // A count of 3 gives Self1 with 10 points to Self3 with 30; a count of 0 gives no rows.
        rows.push_back(std::make_shared<StakeRankItemData>(
            StakeRankItemData{.Name = "Self" + std::to_string(n), .Event2Count = kPointsPerPlace * n, .Ranking = n}));
    }
    return rows;
}

bool StakeData::HasEnded() const {
    // Strictly later, so betting is still open at the very moment of `EndTime`.
    return GamePlayer::Now() > DateTime::FromBinary(EndTime);
}

std::string StakeDataSet::GetFilename() {
    return kFiles.NameOf(Game::gamePlayer->CloudKitID);
}

void StakeDataSet::Save() const {
    kFiles.Write(Game::gamePlayer->CloudKitID, Json::Write(*this));
}

std::shared_ptr<StakeDataSet> StakeDataSet::Load(std::shared_ptr<StakeDataSet> received) {
    const auto stored = kFiles.Read<StakeDataSet>(Game::gamePlayer->CloudKitID);
    // An empty set counts as no news, so the stored stakes are not lost to it.
    const bool hasNews = received && !received->Set.empty();
    if (!hasNews && !stored) {
        return std::make_shared<StakeDataSet>();
    }

    if (hasNews && stored) {
        CarryOver(stored->Set, received->Set);
    }
    // With news, `LBRelevant` and `IsOver` come from the received set; `CarryOver` adds nothing
    // but stakes.
    const auto stakes = hasNews ? received : stored;
    InternalLoad(*stakes);
    return stakes;
}

void StakeDataSet::InternalLoad(StakeDataSet& stakes) {
    // A stake whose tier has no configuration goes at once. One that has ended stays for as long
    // as `IsCanDelete` refuses, for instance while a payout is owed.
    std::erase_if(stakes.Set, [](const auto& stake) {
        return !StakeTierConfig::Get(stake->Tier) ||
               (stake->HasEnded() && SpeedStakeEventConfig::IsCanDelete(stake->ID));
    });

    for (const auto& config : Game::settings().SpeedStakeEvent->Tiers) {
        ThinOut(stakes.Set, config->Tier);
        if (!FindBy(stakes.Set, &StakeData::Tier, config->Tier)) {
            // The blank has an empty ID and counts as `Finished()`, so it does not pass for a
            // running stake.
            stakes.Set.push_back(
                std::make_shared<StakeData>(StakeData{.Tier = config->Tier, .Result = StakeResult::FINISH}));
        }
    }
    // Blanks were appended at the end, so the order of the tiers has to be restored here.
    std::ranges::stable_sort(stakes.Set, {}, &StakeData::Tier);
}

}  // namespace vt
