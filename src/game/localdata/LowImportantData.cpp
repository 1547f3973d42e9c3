/*
 * Keeps the device's own record as JSON in the SettingsStore, under one key for the record and
 * another for the community liveries. Load joins the two into one object, while Save and
 * SaveCommunityLiveries write them separately. The Register methods change a statistic and store
 * the whole record at once.
 */
#include "game/localdata/LowImportantData.h"

#include <algorithm>
#include <set>

#include "livery/LiverySetup.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/storage/SettingsStore.h"

namespace vt {

VT_RECORD(LowImportantData::LiveryList, ls);
VT_RECORD(CarRarityStatistics, rarity, count);
VT_RECORD(AuctionVote, id, left);
// CommunityLiveries is not listed, so Save does not write it.
VT_RECORD(LowImportantData, TotalRaceWins, TotalRaceLosses, TotalCoinsOnUpgrade, TotalCoinsOnCards, TotalGemsOnSpeedUp,
          TotalGemsOnRepair, TotalGemsOnCoins, TotalGemsOnChests, TotalGemsOnChallenges, TotalGemsOnSkins,
          TotalCoinsOnSkins, TotalGemsOnSmokes, TotalCoinsOnSmokes, TotalGemsOnEmojis, TotalCoinsEmojis, CarUsage,
          CarRarityCounts, TotalChallengesWon, TotalChallengesLost, TotalChallengesError, SessionRaces, AdRequests,
          AdRequestsSuccessful, LastLogin, AuctionVotes, AuctionSold, LastRacePair, ReducedQuality, RecentlyUpgraded,
          LastCloudSave, LiveryDraft, HiddenNames, HiddenUserIDs, LiveryBadge, CommunityMessage, LastAWSUpdate,
          GoogleID, SeenChallengeTypes, RPSeenUnlockWeek, RPSeenUnlockTokens, NextAdShorteningAvailable,
          FinishedUpgradeTutorial, CNPaymentMethod, InitAds);

namespace {

constexpr std::string_view kRecordKey = "LowImportantData";
constexpr std::string_view kCommunityKey = "CommunityLiveries";

// Gives none both for an empty text and for a damaged one, but logs only the damage. Exceptions of
// other kinds pass through to the caller.
template <class Record>
std::optional<Record> ReadStored(std::string_view key) {
    const std::string json = SettingsStore::GetString(key);
    try {
        return json.empty() ? std::nullopt : std::optional(Json::Read<Record>(json));
    } catch (const MalformedDataError& error) {
        Console::Error("The stored {} is damaged: {}", key, error.what());
        return std::nullopt;
    }
}

void Store(std::string_view key, const auto& record) {
    SettingsStore::SetString(key, Json::Write(record));
    SettingsStore::Save();
}

}  // namespace

std::shared_ptr<LowImportantData> LowImportantData::Load() {
    std::optional<LowImportantData> stored = ReadStored<LowImportantData>(kRecordKey);
    if (!stored) {
        return std::make_shared<LowImportantData>();
    }

    // A damaged list costs only the liveries; the record read above is kept.
    stored->CommunityLiveries = ReadStored<LiveryList>(kCommunityKey).value_or(LiveryList()).ls;
    return std::make_shared<LowImportantData>(std::move(*stored));
}

void LowImportantData::Save() {
    // The minimum lets the list shrink but not grow: a plain resize to 2 would add a null draft to
    // a list of one. The newest come first, so the oldest are cut.
    LiveryDraft.resize(std::min(LiveryDraft.size(), kMaxLiveryDrafts));
    Store(kRecordKey, *this);
}

void LowImportantData::SaveCommunityLiveries() const {
    Store(kCommunityKey, LiveryList{CommunityLiveries});
}

void LowImportantData::RegisterCarUsage(MetaGame::ECard car) {
    // With 20 cars stored, the oldest goes before the new one is added, so the list stays at 20.
    if (std::ssize(CarUsage) >= DiversityUses) {
        CarUsage.erase(CarUsage.begin());
    }
    CarUsage.push_back(car);
    Save();
}

void LowImportantData::RegisterCarRarityCount(MetaGame::Rank rarity, int64_t count) {
    const auto counted = std::ranges::find(CarRarityCounts, rarity, &CarRarityStatistics::rarity);
    // A rarity has one entry, which later counts add to.
    if (counted != CarRarityCounts.end()) {
        counted->count += count;
    } else {
        CarRarityCounts.push_back({rarity, count});
    }
    Save();
}

float LowImportantData::GetCardDiversity() const {
    // Five different cars in 20 races give 0.25. An empty list gives 0 instead of dividing by
    // zero.
    const std::set distinct(CarUsage.begin(), CarUsage.end());
    return CarUsage.empty() ? 0 : static_cast<float>(distinct.size()) / static_cast<float>(CarUsage.size());
}

}  // namespace vt
