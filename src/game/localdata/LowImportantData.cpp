#include "game/localdata/LowImportantData.h"

#include "livery/LiverySetup.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(LowImportantData::LiveryList, ls);
VT_RECORD(CarRarityStatistics, rarity, count);
VT_RECORD(AuctionVote, id, left);
VT_RECORD(LowImportantData, TotalRaceWins, TotalRaceLosses, TotalCoinsOnUpgrade, TotalCoinsOnCards, TotalGemsOnSpeedUp,
          TotalGemsOnRepair, TotalGemsOnCoins, TotalGemsOnChests, TotalGemsOnChallenges, TotalGemsOnSkins,
          TotalCoinsOnSkins, TotalGemsOnSmokes, TotalCoinsOnSmokes, TotalGemsOnEmojis, TotalCoinsEmojis, CarUsage,
          CarRarityCounts, TotalChallengesWon, TotalChallengesLost, TotalChallengesError, SessionRaces, AdRequests,
          AdRequestsSuccessful, LastLogin, AuctionVotes, AuctionSold, LastRacePair, ReducedQuality, RecentlyUpgraded,
          LastCloudSave, LiveryDraft, HiddenNames, HiddenUserIDs, LiveryBadge, CommunityMessage, LastAWSUpdate,
          GoogleID, SeenChallengeTypes, RPSeenUnlockWeek, RPSeenUnlockTokens, NextAdShorteningAvailable,
          FinishedUpgradeTutorial, CNPaymentMethod, InitAds);

}  // namespace vt
