#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/Lang.h"
#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "game/profile/Chest.h"
#include "game/profile/SpecialEffect.h"
#include "garage/parts/PartInstanceOld.h"
#include "platform/core/codec/Bytes.h"
#include "platform/core/date/DateTime.h"
#include "platform/scene/Routine.h"
#include "shop/HCTier.h"
#include "shop/SpecialDealState.h"

namespace vt {

struct ActivityRewardsState;
struct BEStageData;
struct BlueprintData;
struct CarSkinAsignment;
struct Card;
struct DailyRewards;
struct DailyStarsBaseData;
struct DealBuyRecord;
struct DealCardData;
struct FavoriteCars;
struct FriendData;
struct GachaCounters;
struct GachaOtherCounters;
struct IdleState;
struct InboxMessage;
struct LiverySetup;
struct NewLiverySetup;
struct PartInstance;
struct PartSet;
struct PiggyBankData;
struct RaceCollection;
struct RechargeRecord;
struct ScheduleRecord;
struct SeasonData;
struct SkinData;
struct SnippetOfferState;
struct SoloChallengeData;
struct SpecialDealIAP;
struct SpeedHunterBaseData;
struct StakeRecord;
struct Tasks;
struct VeloRankStateBase;
enum class EEventType : int32_t;

/// Everything that persists of one player's account. Features read and change the current profile in place, and it is
/// saved whole, as one JSON document whose keys are the names of the fields.
///
/// Fields marked unused only keep their places in that document. Dates are in DateTime's binary form, 0 meaning never.
/// Every uint64_t is a set of flags, bit n for step n. A field that holds a single record is never empty.
class GamePlayer : public std::enable_shared_from_this<GamePlayer> {
public:
    // Profile formats, which compare as text.
    static constexpr std::string_view Version = "1.02";
    static constexpr std::string_view ResetAccountIfOlderThan = "0.55";
    static constexpr std::string_view IncompatibleVersion = "0.99";

    static constexpr int32_t ReplayVersionSlot = 1;
    static constexpr int32_t MaxNameLength = 20;
    static constexpr int32_t ReplaySlots = 20;
    static constexpr int32_t MaxReplaySize = 16384;  ///< bytes
    static constexpr int32_t LastResultCount = 10;
    static constexpr int64_t kClockUnset = std::numeric_limits<int64_t>::min();
    /// Stands for the last account's id in the China edition until one has been used.
    static constexpr std::string_view CNVersionEmptyIDMarker = "---empty---";
    static constexpr std::string_view NotificationsChannel = "velotraxnots";
    static constexpr std::string_view kPlateTemplates = "NamePlate";  ///< the folder of the plates that exist

    static inline bool DebugSaveSystem = false;
    static inline bool NotificationsInitialized = false;

    /// The bare defaults, which a stored document is read over: no cards and no currencies.
    GamePlayer();

    /// A profile for a first start or a reset, with the tutorial's rewards waiting. Nothing is saved.
    static std::shared_ptr<GamePlayer> CreateNew();
    static std::string GetDefaultName();

    // Loading and merging (GamePlayerLoading.cpp).

    static bool HasSave();
    /// The account whose profile this device holds; empty when it holds none.
    static std::string SaveCloudID();
    /// The stored profile of this account, or of the last one for an empty id. One that is damaged or too old is kept
    /// under a "BackupSave|" key, and a new profile takes its place.
    static std::shared_ptr<GamePlayer> LoadOrCreate(std::string_view id);
    /// The profile in a packed cloud document; none, with an error logged, when it cannot be read.
    static std::shared_ptr<GamePlayer> LoadOrCreate(ByteView data);
    static void BackupSave(const GamePlayer& player);
    /// Becomes a copy of `other` if that has seen more actions, or as many at a later time.
    void MergeIn(GamePlayer& other);

    static bool IsOldVersion(const GamePlayer& player);
    static std::string MergeProcessedVersion(std::string_view current);
    static std::string MergeAppVersion(std::string_view current);

    // The repairs that follow every load.
    void Compensations();
    void ConsistencyCheck();
    void FillInEmptyData();
    void SortOwnedCards();
    bool IsMonthSinceLastWelcomeBack() const;

    // Saving (GamePlayerSaving.cpp).

    /// Writes the profile if it has changed, and sends it to the cloud after a wait. During a race it is put off.
    /// `ignoreCloudTimer` is for the moments that cannot wait, such as a pause.
    void Save(bool ignoreCloudTimer = false);
    void CloudSave(std::string_view save, const std::string& cloudID, int64_t actionCounter, std::string hash);
    /// Keeps the coins and gems safe while a race holds the save up.
    void FastCollectiblesBackup() const;
    void FastCollectiblesRestore();

    // The clock, counters, claims and resets (GamePlayerRules.cpp).

    /// The player's clock: the corrected local time, but never earlier than the current profile has already seen.
    static DateTime Now(bool counterCheating = true);
    static DateTime Today(bool counterCheating = true);
    void AddActionCounter(int32_t actions);

    static constexpr uint64_t SetBit(uint64_t source, int32_t bitpos) { return source | Bit(bitpos); }
    static constexpr bool IsBit(uint64_t source, int32_t bitpos) { return (source & Bit(bitpos)) != 0; }

    enum class ABGROUP : int32_t { GROUP_A, GROUP_B, GROUP_Small, GROUP_Big };
    static bool IsABGroup(ABGROUP group);

    /// `type` is one of ClaimedTypes. Only the last dozen ids of a type are remembered.
    bool CanClaimID(std::string_view type, std::string_view id) const;
    void RegisterClaimedID(std::string_view type, std::string_view id);
    void ClearInvalidClaimedID();

    /// The zero date when the player never had the effect.
    DateTime GetSpecialEffectEnd(SpecialEffect::Type type) const;
    /// Extends an effect that is still running.
    void SetSpecialEffect(SpecialEffect::Type type, int32_t seconds, bool isRacerPass);
    void SetSpecialEffectSpecificEnd(SpecialEffect::Type type, DateTime end, bool isRacerPass);

    static Lang GetSystemLanguage();
    void SetSystemLanguage();

    void ClearBigEventData();
    void ClearSpeedStakeEventData();
    /// Forgets the last login to the betting event, whichever type is given.
    void RemoveEventType(EEventType type);
    void ResetChallenges();
    void ResetSeason();
    void ClearPurchaseRecovery();

    // Currencies (GamePlayerCurrencies.cpp).

    int64_t HardCurrencyGetter() const { return HardCurrency; }
    int64_t SoftCurrencyGetter() const { return SoftCurrency; }
    // A decrease counts as spending for the tasks.
    void SetHardCurrency(int64_t value);
    void SetSoftCurrency(int64_t value);

    // Only the counters of UniIDs are currencies. Any other id is a logged error: it reads as 0 and never changes.
    static bool CheckCurrency(std::string_view currency);
    int64_t GetCurrency(std::string_view currency) const;
    /// Tells neither the tasks nor the views.
    void ChangeCurrency(std::string_view currency, int32_t amount);

    /// What all the holdings would cost in gems.
    int32_t GetGemValue() const;
    /// Roughly what the player has paid, in dollars.
    int32_t GetAproxIAPValue() const;
    void RecordSpending(float rmb);

    // Leagues and their races (GamePlayerLeagues.cpp).

    static MetaGame::League GetLeague(int32_t trophies);
    /// Also raises the records of the highest league to it.
    MetaGame::League League();
    MetaGame::League HighestLeague();
    bool IsInSeasonLeague();
    /// The league's number from 1, plus the part of the way to the next.
    float LeagueRate() const;
    /// 0 in the top league.
    int32_t GetNextLeagueTrophies() const;
    /// To be called after the trophies have changed.
    void HandleLeagueUp(MetaGame::League prevLeague);
    void DebugAddLeagueProgress();
    void DebugRemoveLeagueProgress();

    /// The index of the coming race among those of the current league.
    int32_t Race();
    void SetRace(int32_t race);
    /// Leaves the race just run behind, and gives the zone of the one that is now due.
    MetaGame::Zone NextRace(bool increase);
    /// The zone of the race after the one that is due in `league`.
    MetaGame::Zone GetNextRace(MetaGame::League league) const;
    /// How many earlier races of the current mode ran in the current zone. It varies the track.
    static int32_t GetCurrentModeRaceID();
    static int32_t GetCurrentModeRaceID(MetaGame::League league, int32_t race);

    void HandleLeaguePreRace();
    // These two put the result's rewards into the RaceCollection.
    void RaceWon(bool isAgainstAI, int32_t carPowerBalance);
    void RaceLost(int32_t carPowerBalance);
    void HandleHCDrops();
    /// Adds `count` equal results to the history by which opponents are chosen.
    void ResolveDifficultyControl(bool win, int32_t count);
    float WinRatio() const;

    // The racer pass (GamePlayerRacerPass.cpp).

    bool TrophyHuntSubscribed() const;
    bool GetTHRewardClaimed(bool sponsor, int32_t step) const;
    void SetTHRewardClaimed(bool sponsor, int32_t step);
    bool GetTHRewardEarned(int32_t step) const { return IsBit(SponsorRewardsEarned, step); }
    void SetTHRewardEarned(int32_t step) { SponsorRewardsEarned = SetBit(SponsorRewardsEarned, step); }
    void ResetTrophyHunt();
    /// Follows the server's season into a new week, mailing what was earned in the old one and never claimed.
    void UpdateTrophyHunt();

    // Cars, parts and cosmetics (GamePlayerGarage.cpp).

    /// False, and nothing changes, when the car is already owned.
    bool AddCard(std::shared_ptr<Card> card);
    std::shared_ptr<Card> GetOwnedCard(MetaGame::ECard car) const;
    /// A new card is not added.
    std::shared_ptr<Card> GetOwnedOrNewCard(MetaGame::ECard car) const;
    bool HasCard(MetaGame::ECard car) const { return GetOwnedCard(car) != nullptr; }
    bool BuiltCard(MetaGame::ECard car) const { return HasCard(car); }

    void AddPart(std::shared_ptr<PartInstance> part);
    std::shared_ptr<PartInstance> GetPart(uint32_t id) const;
    /// Also finds a part that is being enhanced: it leaves the inventory when the enhancement is made, and its id is
    /// held by the results that wait for the player's choice, so clean-ups must not take it off cars and sets.
    std::shared_ptr<PartInstance> GetPartOrPending(uint32_t id) const;
    bool HoldsPart(uint32_t id) const { return GetPartOrPending(id) != nullptr; }

    bool HasPlate(std::string_view plate) const;
    /// Takes a known plate's name or a frame entry.
    void AddPlateToUnlock(std::string_view plate);

    /// None while the car wears its defaults.
    std::shared_ptr<CarSkinAsignment> GetSkinAssignment(MetaGame::ECard car) const;
    // In these, `skin` is a skin's name or a livery's id.
    bool IsSameCar(MetaGame::ECard car, const std::string& skin);
    void SetSkin(MetaGame::ECard car, const std::string& skin);
    void SetSmoke(MetaGame::ECard car, std::string smoke);
    void SetEmoji(MetaGame::ECard car, std::string emoji);
    /// Keeps a livery on its car after it was stored under a new id.
    void UpdateSkin(const std::string& currentId, const std::string& newLiveryId, const std::string& skinName);
    /// Takes the liveries that no longer exist off the cars.
    void UpdateSkin();
    /// True for none.
    bool OwnsSkin(const SkinData* skin) const;
    bool OwnLivery(uint32_t id) const;
    /// The loaded livery whose id is this text in decimal.
    std::shared_ptr<LiverySetup> GetLivery(std::string_view id) const;
    const std::vector<std::shared_ptr<LiverySetup>>& UseLiveries() const;

    // Local notifications (GamePlayerNotifications.cpp).

    static bool InitializedNotifications();
    /// `timeLeft` is in seconds.
    static void ScheduleNotification(const std::string& text, double timeLeft, bool badge);
    /// Replaces all of them by those for full energy and full idle earnings.
    void ReScheduleNotifications() const;
    static void ResetBadge();

    // Gems, coins and trophies.
    int64_t HardCurrency = 0;
    int64_t SoftCurrency = 0;
    int32_t Trophies = 0;

    // The racer pass.
    int32_t TrophyHunt = 0;  ///< sent with the public profile
    int32_t TrophyHuntTokens = 0;
    int32_t NextTrophyHunt = 0;
    uint32_t TrophyHuntWeek = 0;             ///< the week that the counters belong to; 0 for none
    int64_t TrophyHuntWeekEnd = 0;           ///< date
    uint64_t UndergroundRewardsClaimed = 0;  ///< free track
    uint64_t SponsorRewardsClaimed = 0;      ///< paid track
    uint64_t SponsorRewardsEarned = 0;
    std::string TrophyHuntSubscribedReceipt;
    bool TrophyHuntVerified = false;    ///< the shop has confirmed the receipt
    uint32_t TrophyHuntSingleWeek = 0;  ///< a week bought on its own
    int32_t TrophyHuntConfigIdx = 0;
    uint32_t SponsorPlateClaim = 0;  ///< the week whose plate was claimed
    uint32_t Unlocked10Step = 0;     ///< the week in which the ten-step unlock was used

    // The rewards of the league race in hand.
    std::shared_ptr<vt::RaceCollection> RaceCollection;
    int64_t NextHCDrops = 0;  ///< date before which races drop no gems

    // Cards.
    std::vector<std::shared_ptr<Card>> OwnedCards;         ///< older form, read only by the compensations
    std::vector<std::shared_ptr<Card>> Cards;              ///< one per car
    std::vector<std::shared_ptr<Card>> InCollectionCards;  ///< older form, read only by the compensations

    // One-time deals.
    std::vector<SpecialDealState> BoughtSpecialDeals;
    std::string ProcessingSpecialDeal;  ///< unused

    // Leagues and seasons.
    std::string Region;
    MetaGame::League _HighestLeague = MetaGame::League::League1;
    std::shared_ptr<SeasonData> RemoteSeason;
    std::shared_ptr<SeasonData> ActiveSeason;
    std::vector<uint32_t> ClaimedSeasons;
    MetaGame::League SeasonSDLevel = MetaGame::League::League1;  ///< unused
    uint32_t SeasonSDAvail = 0;                                  ///< unused
    int32_t LeaderboardTrophies = 0;                             ///< unused
    std::vector<int32_t> Races;                                  ///< by league, the index of its next race
    std::vector<Chest> NormalChests;                             ///< older form, read only by the compensations

    // The clock, and what the player has set.
    int64_t HighestNow = kClockUnset;  ///< the latest date that the profile has seen
    bool GDPR = false;                 ///< the consent question was answered
    bool SoundOn = true;
    bool MusicOn = true;
    bool VibrationOn = true;
    Lang Language = Lang::English;

    // Identity.
    bool IsUniqueName = false;
    std::string Name = "Rivazo Player";
    std::string Plate = "00_Default";
    std::string CloudKitID;  ///< the account id
    std::vector<std::string> UnlockedPlates;
    std::vector<std::string> ToUnlockPlates;  ///< granted but not yet revealed

    // Versions.
    std::string ProcessedVersion;  ///< the format that the document was last brought to
    std::string LastAppVersion;    ///< the highest that has saved this profile

    // Controls and notices.
    bool MetricSystem = true;
    int32_t ControlMode = 2;
    int32_t OverdriveControlMode = 0;
    bool ShownIAPNotice = false;
    bool ShownReviewNotice = false;
    int64_t ActionCounter = 0;  ///< decides which copy wins a merge

    // Notifications.
    bool APN = true;       ///< local notifications are allowed
    bool APNPacks = true;  ///< unused
    bool APNChallengeEnd = false;
    bool APNFriendChallenge = false;
    bool APNLostLead = false;
    bool APNMatch = false;

    // Cosmetics.
    std::vector<std::string> Skins;
    std::vector<std::shared_ptr<CarSkinAsignment>> SkinAssignments;
    std::vector<std::string> Smokes;
    std::vector<std::string> Emojis;
    std::vector<std::string> SeenCustoms;  ///< those that the player has looked at

    // Support and purchases.
    std::vector<std::string> GemRefunds;  ///< tickets whose refund was paid
    bool ReportedInstall = false;         ///< unused
    std::string SupportTicket;
    std::vector<HCTier> IAPs;  ///< gem packs bought, in order

    // Friends and the public profile.
    std::vector<std::shared_ptr<FriendData>> FriendList;
    bool CreatedFriendList = false;
    int32_t FriendShareId = 0;
    std::vector<std::string> FriendIdsAdded;  ///< invitations already accepted
    bool HasUpdatedOwnData = false;           ///< the server's copy is up to date
    int32_t ProfileRequests = 0;              ///< the highest request already answered

    // Trials, the store currency and auctions.
    float ABGrp = -1;  ///< in [0, 1); -1 until drawn
    std::string CurrencyISO;
    std::vector<UniAmount> auctionRewards;
    std::vector<int32_t> auctionGems;
    int32_t UnlimitedSDCounter = 0;  ///< unused

    // Parts.
    uint32_t NPartsID = 1;                                     ///< the counter that part ids come from
    std::vector<std::shared_ptr<PartInstance>> NParts;         ///< in inventory order
    std::vector<std::shared_ptr<PartInstance>> EnhancedParts;  ///< results that wait for the player's choice
    std::vector<PartInstanceOld> Parts;                        ///< older form, read only by the compensations
    int64_t EnhPartCnt = 0;                                    ///< enhancements ever made

    // The account and its history.
    bool WelcomeBack = false;
    int64_t LastWelcomeBack = 0;                         ///< date
    std::vector<HCTier> FTIAPDeals;                      ///< first-time bonuses used
    std::vector<std::shared_ptr<LiverySetup>> Liveries;  ///< older form, converted when the profile becomes current
    std::string GoogleID;
    bool DidIAP = false;
    std::shared_ptr<FavoriteCars> Favorites;

    // The growth fund and spending activities.
    bool GFIAP_L1 = false;
    bool GFIAP_L2 = false;
    uint64_t GFClaimed_L0 = 0;
    uint64_t GFClaimed_L1 = 0;
    uint64_t GFClaimed_L2 = 0;
    std::vector<std::shared_ptr<ActivityRewardsState>> ARStates;

    // Tasks in their earlier form, read only by the migration.
    std::shared_ptr<Tasks> TasksDaily;
    std::shared_ptr<Tasks> TasksMain;
    std::vector<std::shared_ptr<Tasks>> TasksFirstWeek;

    // The first-week quest.
    int32_t FWTokens = 0;
    uint64_t FWClaimed = 0;
    int64_t FWStart = 0;      ///< date
    std::string FWMetaEvent;  ///< the event that the quest follows

    // Piggy banks; the first is the one on offer.
    std::vector<std::shared_ptr<PiggyBankData>> PiggyBanks;

    // Materials, talents and coupons.
    int64_t LvlUpMatStreet = 0;
    int64_t LvlUpMatMuscle = 0;
    int64_t LvlUpMatOffroad = 0;
    int64_t LvlUpMatSuper = 0;
    int64_t BlueprintTier1 = 0;  ///< unused
    int64_t BlueprintTier2 = 0;  ///< unused
    int64_t BlueprintTier3 = 0;  ///< unused
    int64_t BlueprintTier4 = 0;  ///< unused
    int64_t TalentStreet = 0;
    int64_t TalentMuscle = 0;
    int64_t TalentOffroad = 0;
    int64_t TalentSuper = 0;
    int64_t CouponCar = 0;
    int64_t CouponSCar = 0;
    int64_t CouponPart = 0;

    // Energy, pack counters and schedules.
    int64_t Energy = 0;
    std::vector<std::shared_ptr<RechargeRecord>> RRs;
    std::vector<std::shared_ptr<GachaCounters>> GCnts;
    std::vector<std::shared_ptr<GachaOtherCounters>> GOCnts;
    std::vector<std::shared_ptr<ScheduleRecord>> SRs;
    std::vector<UniAmount> UnprocessedRewards;  ///< still to be shown in the lobby

    // Access to the game server.
    std::string AccessToken;  ///< never written to a log
    bool AccessTokenConfirmed = false;

    // Recent races, adverts and milestones.
    std::vector<bool> LastResults;  ///< true for a win, oldest first
    std::vector<std::shared_ptr<SpecialEffect>> CurrentEffects;
    std::vector<int32_t> ReportedEvents;  ///< unused
    int32_t WA = 0;                       ///< rewarded adverts watched
    int64_t FP = 0;                       ///< unused
    int64_t IAdsCleanR = 0;               ///< counted down by each league result
    std::vector<int32_t> CollectedMilestones;

    // Offers to recover a cloud save.
    bool ShowGoogleSaveRecovery = false;
    bool ShowAWSStrongRecovery = true;

    // Daily life.
    std::vector<std::shared_ptr<DealBuyRecord>> BoughtDailyDeals;
    int64_t DailyDealOffersExpire = 0;  ///< date
    int64_t ProfileCreation = 0;        ///< date
    int64_t LastDailyLogin = 0;         ///< date
    std::vector<std::shared_ptr<IdleState>> Idle;
    std::vector<std::shared_ptr<InboxMessage>> Inbox;

    // Challenges, blueprints and their shop.
    int64_t SpeedHunterTicket = 0;
    std::vector<std::shared_ptr<SpeedHunterBaseData>> SpeedHunters;
    std::vector<std::shared_ptr<BlueprintData>> Blueprints;
    int64_t Snippet = 0;
    std::vector<std::shared_ptr<SoloChallengeData>> Solos;
    int32_t SolosVersion = 0;
    uint32_t SnippetShopSeason = 0;
    std::vector<std::shared_ptr<SnippetOfferState>> SnippetShop;
    std::vector<std::shared_ptr<DailyStarsBaseData>> DailyStars;

    // Things that are granted once.
    bool Compensated = false;
    bool StartDealBought = false;
    int64_t StartDealExpire = 0;              ///< date
    std::vector<std::string> LastClaimedIDs;  ///< each a claim type, "-" and an id
    std::string InboxProcessedVersion;

    // Login rewards, the weekly ranking and other holdings.
    std::shared_ptr<vt::DailyRewards> DailyRewards;
    std::vector<std::shared_ptr<VeloRankStateBase>> VeloRanks;
    int32_t VeloRankTier = 0;
    std::vector<std::string> UnlockedStickers;
    int32_t AdminInboxID = 0;  ///< the last staff message received
    std::vector<std::shared_ptr<DealCardData>> DealCards;
    int64_t RefundToken = 0;

    // Where the fixed steering control lies on the screen.
    float SCX = 0;
    float SCY = -250;

    // Saved part sets.
    std::vector<std::shared_ptr<PartSet>> PartSets;

    // The running big event or betting event.
    std::string EventName;
    int64_t Event1 = 0;
    int64_t Event2 = 0;
    int64_t Event3 = 0;
    int64_t Event4 = 0;
    std::vector<std::shared_ptr<BEStageData>> EventStages;
    std::vector<std::shared_ptr<SnippetOfferState>> EventBigOffers;
    std::vector<std::shared_ptr<SnippetOfferState>> EventSmallOffers;
    bool EventPass1 = false;       ///< the pass was bought
    uint64_t EventPassClaim0 = 0;  ///< free track
    uint64_t EventPassClaim1 = 0;  ///< paid track
    int32_t EventSpins = 0;
    int32_t EventGuarantee = 0;         ///< spins since the top prize
    std::shared_ptr<Tasks> EventTasks;  ///< earlier form
    std::vector<int32_t> EventCollectedMilestones;
    std::vector<std::shared_ptr<StakeRecord>> EventStakes;

    // Spending and absence, which weigh on the choice of opponents.
    int64_t LastFTIAPDealsReset = 0;  ///< unused
    float SpendingRMB = 0;            ///< yuan
    float SpendingRMBEffect = 0;      ///< decays with each race
    float AfkEffect = 0;              ///< hours
    int64_t LastLeagueRace = 0;       ///< date

    // The device, refreshed on every load, and what else the server is told.
    std::string DeviceModel;
    std::string DeviceOS;
    int32_t GiftIdx = 0;

    // The last login to each kind of event, in two lists of one order.
    std::vector<std::string> EventTypeName;
    std::vector<int64_t> EventTypeLastLogin;  ///< date

    // Tasks.
    std::shared_ptr<Tasks> NewTasksDaily;
    std::shared_ptr<Tasks> NewTasksMain;
    std::vector<std::shared_ptr<Tasks>> NewTasksFirstWeek;
    std::shared_ptr<Tasks> NewEventTasks;

    // Liveries.
    std::vector<std::shared_ptr<NewLiverySetup>> NewLiveries;

    // The activity log.
    std::string cjlh;
    int64_t LastCJLHTime = 0;  ///< ticks of the last day mark
    int32_t cjlhGVk = -1;      ///< the last gem count written

    // The pending purchase, kept so that it can be recovered.
    std::string WXPOID;          ///< WeChat Pay order
    std::string APPOID;          ///< Alipay order
    std::string DDealCurrentID;  ///< product id
    std::vector<std::shared_ptr<SpecialDealIAP>> POIProduct;

    // Not stored: the state of saving in this run.
    std::string LastSaveHash;       ///< digest of the document last written, taken with HighestNow at 0
    std::string LastCloudSaveHash;  ///< digest of the document last handed to the cloud
    bool CheckedCloudKit = false;   ///< the account check is over, so cloud saves may go
    RoutineHandle cloudSaving;      ///< the cloud save that waits to be sent
    RoutineHandle hasDelayedSave;   ///< the save that waits for the race to end
    int32_t lastCloudSizeSize = 0;  ///< bytes of the largest packed document so far

private:
    static constexpr uint64_t Bit(int32_t position) { return uint64_t{1} << (position & 63); }

    /// The document's digest, which the clock alone never changes.
    std::string Digest();
    void ClampRace();

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
