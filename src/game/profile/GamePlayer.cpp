/*
 * Settles how a profile is stored and what a blank one contains. The record lists the members that
 * go into the saved document, and the constructor creates the objects that such a document is read
 * over. The many includes give the record the full types of members that the header only declares.
 * A last definition ties the class's changeable statics to the life of the engine.
 */
#include "game/profile/GamePlayer.h"

#include "events/ActivityRewardsState.h"
#include "events/BEStageData.h"
#include "events/SoloChallengeData.h"
#include "events/SpeedHunterBaseData.h"
#include "events/StakeRecord.h"
#include "events/VeloRankStateBase.h"
#include "framework/settings/SpecialDealIAP.h"
#include "game/profile/CarSkinAsignment.h"
#include "game/profile/Card.h"
#include "game/profile/FavoriteCars.h"
#include "game/profile/RaceCollection.h"
#include "game/profile/SpecialEffect.h"
#include "garage/BlueprintData.h"
#include "garage/packs/GachaCounters.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartSet.h"
#include "livery/LiverySetup.h"
#include "livery/NewLiverySetup.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Engine.h"
#include "progress/DailyRewards.h"
#include "progress/DailyStarsBaseData.h"
#include "progress/ScheduleRecord.h"
#include "progress/SeasonData.h"
#include "progress/Tasks.h"
#include "shop/DealBuyRecord.h"
#include "shop/DealCardData.h"
#include "shop/IdleState.h"
#include "shop/PiggyBankData.h"
#include "shop/RechargeRecord.h"
#include "shop/SnippetOfferState.h"
#include "social/FriendData.h"
#include "social/InboxMessage.h"

namespace vt {

// The member's name is its key in the document, so renaming one cuts it off from what players have
// saved: a stored Trophies of 1200 would no longer be found, and the renamed field would keep its
// default of 0. Unused fields stay listed for the same document's sake. A new field persists only
// once it is added here. The hashes, routine handles and other saving state of the current run are
// left out on purpose, as they mean nothing to a later run.
VT_RECORD(GamePlayer, HardCurrency, SoftCurrency, Trophies, TrophyHunt, TrophyHuntTokens, NextTrophyHunt,
          TrophyHuntWeek, TrophyHuntWeekEnd, UndergroundRewardsClaimed, SponsorRewardsClaimed, SponsorRewardsEarned,
          TrophyHuntSubscribedReceipt, TrophyHuntVerified, TrophyHuntSingleWeek, TrophyHuntConfigIdx, SponsorPlateClaim,
          Unlocked10Step, RaceCollection, NextHCDrops, OwnedCards, Cards, InCollectionCards, BoughtSpecialDeals,
          ProcessingSpecialDeal, Region, _HighestLeague, RemoteSeason, ActiveSeason, ClaimedSeasons, SeasonSDLevel,
          SeasonSDAvail, LeaderboardTrophies, Races, NormalChests, HighestNow, GDPR, SoundOn, MusicOn, VibrationOn,
          Language, IsUniqueName, Name, Plate, CloudKitID, UnlockedPlates, ToUnlockPlates, ProcessedVersion,
          LastAppVersion, MetricSystem, ControlMode, OverdriveControlMode, ShownIAPNotice, ShownReviewNotice,
          ActionCounter, APN, APNPacks, APNChallengeEnd, APNFriendChallenge, APNLostLead, APNMatch, Skins,
          SkinAssignments, Smokes, Emojis, SeenCustoms, GemRefunds, ReportedInstall, SupportTicket, IAPs, FriendList,
          CreatedFriendList, FriendShareId, FriendIdsAdded, HasUpdatedOwnData, ProfileRequests, ABGrp, CurrencyISO,
          auctionRewards, auctionGems, UnlimitedSDCounter, NPartsID, NParts, EnhancedParts, Parts, EnhPartCnt,
          WelcomeBack, LastWelcomeBack, FTIAPDeals, Liveries, GoogleID, DidIAP, Favorites, GFIAP_L1, GFIAP_L2,
          GFClaimed_L0, GFClaimed_L1, GFClaimed_L2, ARStates, TasksDaily, TasksMain, TasksFirstWeek, FWTokens,
          FWClaimed, FWStart, FWMetaEvent, PiggyBanks, LvlUpMatStreet, LvlUpMatMuscle, LvlUpMatOffroad, LvlUpMatSuper,
          BlueprintTier1, BlueprintTier2, BlueprintTier3, BlueprintTier4, TalentStreet, TalentMuscle, TalentOffroad,
          TalentSuper, CouponCar, CouponSCar, CouponPart, Energy, RRs, GCnts, GOCnts, SRs, UnprocessedRewards,
          AccessToken, AccessTokenConfirmed, LastResults, CurrentEffects, ReportedEvents, WA, FP, IAdsCleanR,
          CollectedMilestones, ShowGoogleSaveRecovery, ShowAWSStrongRecovery, BoughtDailyDeals, DailyDealOffersExpire,
          ProfileCreation, LastDailyLogin, Idle, Inbox, SpeedHunterTicket, SpeedHunters, Blueprints, Snippet, Solos,
          SolosVersion, SnippetShopSeason, SnippetShop, DailyStars, Compensated, StartDealBought, StartDealExpire,
          LastClaimedIDs, InboxProcessedVersion, DailyRewards, VeloRanks, VeloRankTier, UnlockedStickers, AdminInboxID,
          DealCards, RefundToken, SCX, SCY, PartSets, EventName, Event1, Event2, Event3, Event4, EventStages,
          EventBigOffers, EventSmallOffers, EventPass1, EventPassClaim0, EventPassClaim1, EventSpins, EventGuarantee,
          EventTasks, EventCollectedMilestones, EventStakes, LastFTIAPDealsReset, SpendingRMB, SpendingRMBEffect,
          AfkEffect, LastLeagueRace, DeviceModel, DeviceOS, GiftIdx, EventTypeName, EventTypeLastLogin, NewTasksDaily,
          NewTasksMain, NewTasksFirstWeek, NewEventTasks, NewLiveries, cjlh, LastCJLHTime, cjlhGVk, WXPOID, APPOID,
          DDealCurrentID, POIProduct);

// Creates every record that is held singly, so that other code can use these pointers without a
// null test; a new member of that kind needs its entry here. Lists start empty instead.
// RemoteSeason and ActiveSeason get separate objects, so a change to one does not show in the
// other. RaceCollection and DailyRewards need the vt:: prefix because inside the class those names
// mean the members.
GamePlayer::GamePlayer()
    : RaceCollection(std::make_shared<vt::RaceCollection>()),
      RemoteSeason(std::make_shared<SeasonData>()),
      ActiveSeason(std::make_shared<SeasonData>()),
      Favorites(std::make_shared<FavoriteCars>()),
      TasksDaily(std::make_shared<Tasks>()),
      TasksMain(std::make_shared<Tasks>()),
      DailyRewards(std::make_shared<vt::DailyRewards>()),
      EventTasks(std::make_shared<Tasks>()),
      NewTasksDaily(std::make_shared<Tasks>()),
      NewTasksMain(std::make_shared<Tasks>()),
      NewEventTasks(std::make_shared<Tasks>()) {}

// Defined for the call in its initialiser, which runs once at program start and hands both flags
// to the engine. They are constant-initialised, so they already hold false by then. A further
// changeable static of this class has to be added to the call, or its value would carry over from
// one engine to the next.
const bool GamePlayer::forgotten = Engine::RestoreAtEnd(DebugSaveSystem, NotificationsInitialized);

}  // namespace vt
