#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/settings/MetaGame.h"

namespace vt {

struct LiverySetup;

/// How many cars of one rarity have been counted.
struct CarRarityStatistics {
    MetaGame::Rank rarity = MetaGame::Rank::Tier1;
    int64_t count = 0;
};

/// The side that the player voted for in an auction.
struct AuctionVote {
    std::string id;
    bool left = false;
};

/// Counters, drafts and device choices that may be lost without harm. They stay on this device, beside the profile.
/// Fields marked unused only keep their places in the stored record.
class LowImportantData {
public:
    /// The form in which the community liveries are stored.
    struct LiveryList {
        std::vector<std::shared_ptr<LiverySetup>> ls;
    };

    static constexpr int32_t DiversityUses = 20;  ///< races that CarUsage remembers
    static constexpr size_t kMaxLiveryDrafts = 2;

    int64_t TotalRaceWins = 0;
    int64_t TotalRaceLosses = 0;

    // Spending by purpose; unused.
    int64_t TotalCoinsOnUpgrade = 0;
    int64_t TotalCoinsOnCards = 0;
    int64_t TotalGemsOnSpeedUp = 0;
    int64_t TotalGemsOnRepair = 0;
    int64_t TotalGemsOnCoins = 0;
    int64_t TotalGemsOnChests = 0;
    int64_t TotalGemsOnChallenges = 0;
    int64_t TotalGemsOnSkins = 0;
    int64_t TotalCoinsOnSkins = 0;
    int64_t TotalGemsOnSmokes = 0;
    int64_t TotalCoinsOnSmokes = 0;
    int64_t TotalGemsOnEmojis = 0;
    int64_t TotalCoinsEmojis = 0;

    std::vector<MetaGame::ECard> CarUsage;  ///< the cars of the last races, oldest first
    std::vector<CarRarityStatistics> CarRarityCounts;
    int64_t TotalChallengesWon = 0;    ///< unused
    int64_t TotalChallengesLost = 0;   ///< unused
    int64_t TotalChallengesError = 0;  ///< unused

    // The session, since its last report.
    int32_t SessionRaces = 0;
    int32_t AdRequests = 0;
    int32_t AdRequestsSuccessful = 0;
    int64_t LastLogin = 0;  ///< stored date of that report

    std::vector<AuctionVote> AuctionVotes;  ///< unused
    std::vector<int64_t> AuctionSold;       ///< unused
    int64_t LastRacePair = 0;               ///< stored date of the last upload of a race pair
    bool ReducedQuality = false;
    std::vector<MetaGame::ECard> RecentlyUpgraded;
    int64_t LastCloudSave = 0;  ///< stored date

    // Liveries and the community.
    std::vector<std::shared_ptr<LiverySetup>> LiveryDraft;  ///< newest first
    std::vector<std::string> HiddenNames;
    std::vector<std::string> HiddenUserIDs;
    bool LiveryBadge = false;
    std::string CommunityMessage;
    int64_t LastAWSUpdate = 0;  ///< stored date of the last community refresh

    std::string GoogleID;
    std::vector<std::string> SeenChallengeTypes;  ///< unused
    uint32_t RPSeenUnlockWeek = 0;                ///< the racer pass week whose tokens were last shown
    int32_t RPSeenUnlockTokens = 0;
    int64_t NextAdShorteningAvailable = 0;  ///< unused
    bool FinishedUpgradeTutorial = false;
    int32_t CNPaymentMethod = 0;  ///< 0 WeChat Pay, 1 Alipay
    bool InitAds = true;

    // Not stored here, but under a key of its own.
    std::vector<std::shared_ptr<LiverySetup>> CommunityLiveries;

    /// What is stored, or the defaults when that is missing or damaged.
    static std::shared_ptr<LowImportantData> Load();
    /// Stores everything but the community liveries, and drops all drafts but the newest.
    void Save();
    void SaveCommunityLiveries() const;

    // These two save.
    void RegisterCarUsage(MetaGame::ECard car);
    void RegisterCarRarityCount(MetaGame::Rank rarity, int64_t count);

    /// The share of different cars among the last races, from 0 to 1.
    float GetCardDiversity() const;
};

}  // namespace vt
