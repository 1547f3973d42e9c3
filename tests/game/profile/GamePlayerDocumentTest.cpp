/*
 * Pins down the JSON form of GamePlayer: which keys it has and in which order, how exact its
 * numbers are, which defaults fill the gaps, and what the records inside it write. The tests
 * compare text wherever the stored form matters, because a round trip alone would not notice a key
 * that was renamed for reading and writing alike. Json::Read is used to show that a document can
 * be restored and that keys it lacks or does not know do no harm. A change to the profile's fields
 * therefore has to be matched here on purpose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/RaceCollection.h"
#include "livery/LiverySetup.h"
#include "platform/core/json/Json.h"
#include "progress/Tasks.h"

namespace vt {
namespace {

using testing::HasSubstr;

// Saved profiles and the cloud's copies depend on these names and on their order.
constexpr std::string_view kStoredKeys =
    "HardCurrency SoftCurrency Trophies TrophyHunt TrophyHuntTokens NextTrophyHunt TrophyHuntWeek TrophyHuntWeekEnd "
    "UndergroundRewardsClaimed SponsorRewardsClaimed SponsorRewardsEarned TrophyHuntSubscribedReceipt "
    "TrophyHuntVerified TrophyHuntSingleWeek TrophyHuntConfigIdx SponsorPlateClaim Unlocked10Step RaceCollection "
    "NextHCDrops OwnedCards Cards InCollectionCards BoughtSpecialDeals ProcessingSpecialDeal Region _HighestLeague "
    "RemoteSeason ActiveSeason ClaimedSeasons SeasonSDLevel SeasonSDAvail LeaderboardTrophies Races NormalChests "
    "HighestNow GDPR SoundOn MusicOn VibrationOn Language IsUniqueName Name Plate CloudKitID UnlockedPlates "
    "ToUnlockPlates ProcessedVersion LastAppVersion MetricSystem ControlMode OverdriveControlMode ShownIAPNotice "
    "ShownReviewNotice ActionCounter APN APNPacks APNChallengeEnd APNFriendChallenge APNLostLead APNMatch Skins "
    "SkinAssignments Smokes Emojis SeenCustoms GemRefunds ReportedInstall SupportTicket IAPs FriendList "
    "CreatedFriendList FriendShareId FriendIdsAdded HasUpdatedOwnData ProfileRequests ABGrp CurrencyISO "
    "auctionRewards auctionGems UnlimitedSDCounter NPartsID NParts EnhancedParts Parts EnhPartCnt WelcomeBack "
    "LastWelcomeBack FTIAPDeals Liveries GoogleID DidIAP Favorites GFIAP_L1 GFIAP_L2 GFClaimed_L0 GFClaimed_L1 "
    "GFClaimed_L2 ARStates TasksDaily TasksMain TasksFirstWeek FWTokens FWClaimed FWStart FWMetaEvent PiggyBanks "
    "LvlUpMatStreet LvlUpMatMuscle LvlUpMatOffroad LvlUpMatSuper BlueprintTier1 BlueprintTier2 BlueprintTier3 "
    "BlueprintTier4 TalentStreet TalentMuscle TalentOffroad TalentSuper CouponCar CouponSCar CouponPart Energy RRs "
    "GCnts GOCnts SRs UnprocessedRewards AccessToken AccessTokenConfirmed LastResults CurrentEffects ReportedEvents "
    "WA FP IAdsCleanR CollectedMilestones ShowGoogleSaveRecovery ShowAWSStrongRecovery BoughtDailyDeals "
    "DailyDealOffersExpire ProfileCreation LastDailyLogin Idle Inbox SpeedHunterTicket SpeedHunters Blueprints "
    "Snippet Solos SolosVersion SnippetShopSeason SnippetShop DailyStars Compensated StartDealBought StartDealExpire "
    "LastClaimedIDs InboxProcessedVersion DailyRewards VeloRanks VeloRankTier UnlockedStickers AdminInboxID DealCards "
    "RefundToken SCX SCY PartSets EventName Event1 Event2 Event3 Event4 EventStages EventBigOffers EventSmallOffers "
    "EventPass1 EventPassClaim0 EventPassClaim1 EventSpins EventGuarantee EventTasks EventCollectedMilestones "
    "EventStakes LastFTIAPDealsReset SpendingRMB SpendingRMBEffect AfkEffect LastLeagueRace DeviceModel DeviceOS "
    "GiftIdx EventTypeName EventTypeLastLogin NewTasksDaily NewTasksMain NewTasksFirstWeek NewEventTasks NewLiveries "
    "cjlh LastCJLHTime cjlhGVk WXPOID APPOID DDealCurrentID POIProduct";

/// The keys of the outermost object, separated by blanks. No text in `json` may hold a quote or a bracket.
std::string OuterKeys(std::string_view json) {
    // Depth counts braces alone, so a key inside a nested object, or inside an object in an array,
    // sits at depth 2 or more and is passed over. A quote followed by a colon ends a key, and the
    // search backwards from there finds the quote that opens it. For {"A":1,"B":{"C":2}} the
    // result is "A B". A brace or quote within a text value would upset both steps.
    std::string keys;
    int depth = 0;
    for (size_t at = 0; at < json.size(); ++at) {
        if (json[at] == '{') {
            ++depth;
        } else if (json[at] == '}') {
            --depth;
        } else if (depth == 1 && json.substr(at).starts_with("\":")) {
            const size_t start = json.rfind('"', at - 1) + 1;
            // The blank goes in before each key but the first, so the result has none at either
            // end and can be compared with the list directly.
            keys += keys.empty() ? "" : " ";
            keys += json.substr(start, at - start);
        }
    }
    return keys;
}

TEST(GamePlayerDocument, HoldsEveryKeyInOrder) {
    // The whole text is compared, so a key that is added, lost, renamed or moved makes this fail.
    // A default player is enough, since fields are written even when nothing has been set.
    EXPECT_EQ(OuterKeys(Json::Write(GamePlayer())), kStoredKeys);
}

TEST(GamePlayerDocument, KeepsSixtyFourBitValuesExact) {
    GamePlayer player;
    player.SoftCurrency = 9007199254740993;  // the first whole number that a double cannot hold
    // The largest unsigned 64-bit value; read as a signed number it would come out as -1.
    player.GFClaimed_L2 = 18446744073709551615U;
    // Brings a nested record into the document, whose default lastUse is the largest signed value.
    player.Cards.push_back(std::make_shared<Card>());

    const std::string document = Json::Write(player);
    // The comma is part of the match: it proves that the number ends there, with no further digit,
    // fraction or exponent.
    EXPECT_THAT(document, HasSubstr(R"("SoftCurrency":9007199254740993,)"));
    EXPECT_THAT(document, HasSubstr(R"("GFClaimed_L2":18446744073709551615,)"));
    EXPECT_THAT(document, HasSubstr(R"("HighestNow":-9223372036854775808,)"));
    EXPECT_THAT(document, HasSubstr(R"("lastUse":9223372036854775807,)"));
    // Writing the restored player again covers the reading side for all fields at once, without
    // naming them.
    EXPECT_EQ(Json::Write(Json::Read<GamePlayer>(document)), document);
}

TEST(GamePlayerDocument, LeavesDefaultsWhereAnOlderDocumentIsSilent) {
    // "Forgotten" is no field of the profile and is skipped, and Trophies is the one value that
    // the document supplies.
    const auto player = Json::Read<GamePlayer>(R"({"Trophies":12,"Forgotten":[1]})");

    EXPECT_EQ(player.Trophies, 12);
    EXPECT_EQ(player.SCY, -250);
    EXPECT_EQ(player.ControlMode, 2);
    EXPECT_EQ(player.ABGrp, -1);
    EXPECT_EQ(player.NPartsID, 1U);
    EXPECT_EQ(player.Name, "Rivazo Player");
    // A held record that the document does not mention must still exist, since other code reaches
    // through the pointer. The assertion stops the test before the next line would follow a null.
    ASSERT_NE(player.RaceCollection, nullptr);
    EXPECT_EQ(player.RaceCollection->state, RaceCollectionState::Future);
}

TEST(GamePlayerDocument, WritesHeldRecordsWithoutTheirWorkingFields) {
    GamePlayer player;
    player.RaceCollection->win.push_back(UniAmount::Make(UniAmount::Type::PLATE, "Gold", 1, 14));
    player.NewTasksDaily->R.push_back(std::make_shared<NewTaskRecord>());
    player.Liveries.push_back(std::make_shared<LiverySetup>());

    const std::string document = Json::Write(player);
    // The match includes the closing braces and brackets, so an extra field in any of these
    // records breaks it. The plate shows the short form of an amount: 4 is PLATE, and 14 is the
    // expiration passed to Make.
    EXPECT_THAT(document, HasSubstr(R"("win":[{"type":4,"id":"Gold","amount":1,"expiration":14}])"));
    EXPECT_THAT(document, HasSubstr(R"("NewTasksDaily":{"Records":[],"C":[],"R":[{"L":0,"S":0,"ID":""}],"E":0})"));
    EXPECT_THAT(document,
                HasSubstr(R"([{"ID":0,"skin":"","layers":[],"colorHistory":[],"AuthorName":"","AuthorPlate":""}])"));
}

}  // namespace
}  // namespace vt
