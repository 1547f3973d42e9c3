#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "car/model/CardView.h"
#include "events/MilestoneConfig.h"
#include "events/MilestoneItem.h"
#include "events/MilestoneItemGroup.h"
#include "events/SpeedStakeEventConfig.h"
#include "events/StakeData.h"
#include "events/StakeRecord.h"
#include "events/betting/PopupSpeedStake.h"
#include "events/betting/PopupStakeLeaderboard.h"
#include "events/betting/PopupStakeReward.h"
#include "events/betting/StakeItem.h"
#include "framework/localization/Localization.h"
#include "framework/popups/rows/RewardsItem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/ClaimedTypes.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniCardItem.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/RaceCollection.h"
#include "garage/tiles/CardLabels.h"
#include "lobby/NamePlate.h"
#include "localserver/game/Wire.h"
#include "online/network/MVNetwork.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/json/Json.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/text/Format.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/texture/Sprite.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "progress/ScheduleConfig.h"
#include "tests/support/LobbyTest.h"
#include "tests/support/OnlineTest.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

struct Sent {
    std::string id;
    int64_t tier = 0;
    int64_t league = 1;
    int64_t race = 0;
    int64_t leftBets = 100;
    int64_t rightBets = 100;
    int64_t result = 0;
    std::string endsUnix;
    Bytes recording{1, 2, 3};  ///< of the race, for its replay
};

struct BoardRow {
    std::string id;
    int32_t ranking = 0;
};

/// The racers of every stake: each is named after its side, and drives a car of its own.
struct Racer {
    const char* name;
    MetaGame::ECard car;
};
constexpr Racer kLeftRacer{"left", MetaGame::ECard::THOR};
constexpr Racer kRightRacer{"right", MetaGame::ECard::RONIN};

/// A stakes reply as the server writes it, with one stake and the rows of the board that it sends along.
Bytes StakesReply(const Sent& stake, const std::vector<BoardRow>& board = {}) {
    Reply reply;
    reply.Byte(52).Byte(1).Byte(0).Byte(1);
    reply.Text(stake.id).Byte(stake.tier).Text(stake.endsUnix).Byte(stake.result).Byte(stake.league).Short(stake.race);
    reply.Int(stake.leftBets).Int(stake.rightBets).Byte(0);
    for (const auto& [name, car] : {kLeftRacer, kRightRacer}) {
        reply.Text(name).WideText(name).Text("").Short(static_cast<int64_t>(car)).Byte(1).Byte(0).Byte(0).Text("{}");
        reply.Block({});
    }
    reply.Block(stake.recording).Byte(static_cast<int64_t>(board.size()));
    for (const auto& [id, ranking] : board) {
        reply.Text(id).WideText(id).Text("").Int(1000 - ranking).Short(ranking);
    }
    return reply.Done();
}

class BettingPage : public LobbyTest {
protected:
    BettingPage() {
        player->CloudKitID = "me";
        // The calendar has the event on at the start of the clock, once the server has told the time.
        Game::LastServerTime = GamePlayer::Now();
        EnterLobby();
        // Entering the lobby has started the event afresh.
        player->Event1 = 500;
        PopupSpeedStake::Open();
        RunSeconds(1);
        page = Singleton<PopupSpeedStake>::Instance();
    }

    std::string InTenMinutes() const {
        return std::to_string(GamePlayer::Now().ToUniversal().AddMinutes(10).ToUnixSeconds());
    }

    Ref<StakeItem> CardOf(const std::string& id) const {
        for (const Ref<StakeItem>& card : page->Cards) {
            if (card && card->IsAssigned() && card->AssignedTo()->ID == id) {
                return card;
            }
        }
        return {};
    }

    static std::vector<fs::path> FilesBelow(const fs::path& folder) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            found.push_back(entry.path());
        }
        return found;
    }

    /// The medal milestone rows on show, group by group.
    std::vector<Ref<MilestoneItem>> ShownRows() const {
        std::vector<Ref<MilestoneItem>> shown;
        for (const Ref<MilestoneItemGroup>& group : page->MilestoneGroups) {
            for (const Ref<MilestoneItem>& row : group->Items) {
                if (row->GetNode().IsActive() && row->IsAssigned()) {
                    shown.push_back(row);
                }
            }
        }
        return shown;
    }

    Ref<PopupSpeedStake> page;
};

/// What a card shows, in words: its cover, each side's racer and car, buttons and marks, the track, what waits after
/// the race, the badge of a payout to come, and the call to follow.
std::string FaceOf(const StakeItem& card) {
    const auto shows = [](const Ref<Image>& image, std::string_view sprite) {
        return image->GetNode().IsActiveInTree() && image->GetSprite() && image->GetSprite()->Name() == sprite;
    };
    std::string face;
    if (card.Mask->IsActive()) {
        face += "cover " + card.MaskText->GetText() + (card.MaskLoading->IsActive() ? " loading" : "") + " | ";
    }
    for (const auto& [racer, side] : {std::pair{kLeftRacer, &card.Left}, std::pair{kRightRacer, &card.Right}}) {
        const std::string_view name = racer.name;
        face += Format("{0} {1}/{2} {3}/{4}", name, side->SmallText->GetText(), side->LargeText->GetText(),
                       side->SmallChips->GetText(), side->LargeChips->GetText());
        const bool grey = side->SmallButton->GetSprite() == card.ActionBulttonSpritesSpecial.at(0);
        const bool lit = std::ranges::all_of(side->Highlights, [](const Ref<Node>& glow) { return glow->IsActive(); });
        face += grey ? " grey" : "";
        face += lit ? " lit" : "";
        face += side->YourBet->IsActive() ? " mine" : "";
        face += side->WinGroup->IsActive() ? " won" : "";
        face += side->LoseGroup->IsActive() ? " lost" : "";
        const Ref<NamePlate> plate = card.GetPlate(side->PlateParent);
        const bool hasPlate = plate && plate->GetNode().IsActiveInTree() &&
                              plate->GetNode().Parent() == side->PlateParent && plate->AssignedTo() == name;
        face += hasPlate && !side->PlatePlaceholder->IsActive() ? "" : " no plate";
        const bool hasCar = side->Car->GetNode().IsActive() && side->Car->Icon->GetNode().IsActiveInTree() &&
                            side->Car->Icon->GetSprite();
        face += hasCar ? "" : " no car";
        face += hasCar && side->Car->NameText->GetText() != CardLabels::NameText(racer.car) ? " the other's car" : "";
        face += shows(side->ChipImage, "Event1") ? "" : " no chip";
        face += shows(side->BaseRewardImage, "Event2") ? "" : " no medal";
        face += " | ";
    }
    if (card.TrackImage->GetNode().IsActiveInTree() && card.TrackImage->GetSprite()) {
        face += card.TrackImage->GetSprite()->Name() + ", ";
    }
    face += shows(card.MiddleChipImage, "Event1") ? "" : "no chip, ";
    if (card.Countdown->GetNode().IsActive()) {
        face += "time";
    }
    if (card.ClaimGroup->IsActive()) {
        const bool won = card.ClaimImage->GetSprite() == card.ClaimSprites.at(0);
        face += Format("claim {0} {1}", won ? "won" : "lost", card.ClaimText->GetColor() == kBlack ? "black" : "white");
    }
    if (card.ReplayButton->IsActive()) {
        face += ", replay";
    }
    if (card.EndReward->GetNode().IsActive()) {
        face += Format(", prize at {0}", card.EndReward->AnchoredPosition().x);
    }
    face += card.Badge->IsActive() ? ", badge" : "";
    face += card.FollowImage->GetSprite() == card.FollowSprites.at(0) ? ", following" : "";
    face += card.FollowHighlight->IsActive() ? ", follow" : "";
    return face;
}

TEST_F(BettingPage, ACardShowsEachStateOfItsStake) {
    ASSERT_TRUE(page);
    const auto say = [](Localization::EKey key) { return Game::localization->Get(key); };
    const std::string loading = say(Localization::EKey::LEADERBOARDPROCESSING);
    const std::string over = say(Localization::EKey::SPEEDSTAKEOVER);
    // Races on a track that the game knows, without their recordings, so that opening a replay loads no scene: the
    // cards stay on show.
    Sent left{.id = "l", .tier = 0, .endsUnix = InTenMinutes(), .recording = {}};
    Sent right{.id = "r", .tier = 1, .endsUnix = InTenMinutes(), .recording = {}};
    Sent followed{.id = "f", .tier = 2, .leftBets = 300, .endsUnix = InTenMinutes(), .recording = {}};
    const auto send = [&] {
        for (const Sent* stake : {&left, &right, &followed}) {
            PopupSpeedStake::SpeedStakeMessageHandler(StakesReply(*stake));
        }
        RunSeconds(1);
    };
    const auto faceOf = [&](const std::string& id) {
        const Ref<StakeItem> card = CardOf(id);
        return card ? FaceOf(*card) : "no card";
    };
    send();
    // The card's content has the currency icons too, which would hide a drawing that left them out: take them off.
    for (const Ref<StakeItem>& card : page->Cards) {
        for (const Ref<Image>& icon : {card->MiddleChipImage, card->Left.ChipImage, card->Right.ChipImage,
                                       card->Left.BaseRewardImage, card->Right.BaseRewardImage}) {
            icon->SetSprite({});
        }
    }
    page->ReAssign();
    // The first tier bets 10 or 50 chips a press, the second 20 or 100, the third 50 or 250.
    EXPECT_EQ(faceOf("l"), "left Bet/Bet X10/X50 lit | right Bet/Bet X10/X50 lit | Zone2, time, follow") << "open";

    CardOf("f")->OnFollowButton();
    CardOf("f")->OnLeftButton();
    EXPECT_EQ(faceOf("f"),
              "left Raise/Raise X50/X250 lit mine | right Bet/Bet X50/X250 grey | Zone2, time, badge, following")
        << "followed";

    CardOf("l")->OnLeftButton();
    CardOf("l")->OnLeft10Button();
    const std::string backedLeft = "left Raise/Raise X10/X50 lit mine | right Bet/Bet X10/X50 grey | Zone2, time";
    EXPECT_EQ(faceOf("l"), backedLeft + ", badge, follow") << "backed left";
    EXPECT_EQ(CardOf("l")->Left.Multiplier->GetText(), "X60");
    // 200 chips stand on the left of 400: the row of 4 medals a chip.
    EXPECT_EQ(CardOf("l")->Left.Reward->CountText->GetText(), "x240");
    EXPECT_FALSE(CardOf("l")->Right.Reward->GetNode().IsActive());

    CardOf("l")->OnRightButton();
    EXPECT_EQ(StakeRecord::Get("l")->BetAmount, 60) << "refused";
    EXPECT_EQ(faceOf("l"), backedLeft + ", badge, follow") << "refused";

    CardOf("r")->OnRightButton();
    EXPECT_EQ(faceOf("r"),
              "left Bet/Bet X20/X100 grey | right Raise/Raise X20/X100 lit mine | Zone2, time, badge, follow")
        << "backed right";

    // Betting has closed, and the result has not come yet.
    AdvanceClock(11 * 60);
    send();
    EXPECT_EQ(faceOf("l"), "cover " + loading + " loading | " + backedLeft + ", badge, follow") << "ended";

    left.result = right.result = followed.result = 1;
    send();
    EXPECT_EQ(faceOf("l"),
              "left Raise/Raise X10/X50 grey mine won | right Bet/Bet X10/X50 grey | Zone2, claim won black, replay, "
              "badge, follow")
        << "won";
    EXPECT_EQ(
        faceOf("r"),
        "left Bet/Bet X20/X100 grey | right Raise/Raise X20/X100 grey mine lost | Zone2, claim lost white, replay, "
        "badge, follow")
        << "lost";
    EXPECT_FALSE(CardOf("r")->Right.Reward->GetNode().IsActive()) << "a losing bet wins nothing more";

    // Once the race has been watched the payout shows beside the middle, over the side that was not backed.
    CardOf("l")->OnWatchReplay();
    CardOf("r")->OnWatchReplay();
    CardOf("f")->OnWatchReplay();
    RunSeconds(1);
    EXPECT_EQ(faceOf("l"),
              "left Raise/Raise X10/X50 grey mine won | right Bet/Bet X10/X50 grey | Zone2, claim won "
              "black, prize at 130, badge, follow");
    EXPECT_EQ(CardOf("l")->Left.Car->Icon->GetNode().LocalScale(), CardOf("l")->mLeftCarIconScale)
        << "the winner stands out";
    EXPECT_EQ(CardOf("r")->Left.Car->Icon->GetNode().LocalScale(), CardOf("r")->mLeftCarIconOriginalScale);
    EXPECT_EQ(faceOf("r"),
              "left Bet/Bet X20/X100 grey | right Raise/Raise X20/X100 grey mine lost | Zone2, claim lost "
              "white, prize at -130, badge, follow");

    CardOf("l")->OnCompensation();
    RunSeconds(1);
    const std::string closedSides =
        "left Bet/Bet X0/X0 grey no plate no car | right Bet/Bet X0/X0 grey no plate no car | time";
    EXPECT_EQ(faceOf("l"), "cover " + loading + " loading | " + closedSides) << "claimed";

    // Paid on another phone of the account: the followed stake stays, closed in its tier's look, and pays nothing here.
    player->RegisterClaimedID(ClaimedTypes::SpeedStake, "Tier3+f");
    const int64_t medals = player->Event2;
    CardOf("f")->OnCompensation();
    RunSeconds(1);
    EXPECT_EQ(faceOf("f"), "cover " + loading +
                               " loading | left Bet/Bet X50/X250 no plate no car | right Bet/Bet X50/X250 no plate no "
                               "car | time")
        << "claimed elsewhere";
    // A closed stake shows what a chip pays at an even share, the row of 4 medals on either side, and no longer the
    // row of its own share that its bet showed (350 of 450 chips on the left: 3 and 6).
    EXPECT_EQ(CardOf("f")->Left.BaseReward->GetText(), "X4");
    EXPECT_EQ(CardOf("f")->Right.BaseReward->GetText(), "X4");
    EXPECT_EQ(player->Event2, medals) << "paid once";

    page->StakeDataSet->IsOver = true;
    page->ReAssign();
    EXPECT_EQ(faceOf("r"), "cover " + over + " | " + closedSides) << "closed, with the payout not taken";

    ExpectError("has no stake");
    const Ref<StakeItem> card = CardOf("r");
    card->Assign(nullptr);
    EXPECT_EQ(FaceOf(*card), "cover " + over + " | " + closedSides) << "placeholder";
}

TEST_F(BettingPage, AnAccountIdThatLeadsOutOfTheDataFolderStaysInIt) {
    ASSERT_TRUE(page);
    player->CloudKitID = "../../escape";
    const fs::path outside = dataFolder.Path().parent_path();

    PopupSpeedStake::SpeedStakeMessageHandler(StakesReply({.id = "s1", .endsUnix = InTenMinutes()}));

    EXPECT_FALSE(fs::exists(outside / "escape.data"));
    EXPECT_FALSE(fs::exists(dataFolder.Path() / "escape.data"));
    const auto all = FilesBelow(dataFolder.Path());
    EXPECT_TRUE(std::ranges::any_of(
        all, [](const fs::path& file) { return file.filename() == "speedstakes_..%2F..%2Fescape.data"; }));
    EXPECT_FALSE(fs::exists(outside.parent_path() / "escape.data"));
}

TEST_F(BettingPage, AStakeOfAnUnknownRaceShowsNoTrackAndIsPaidWithoutItsReplay) {
    ASSERT_TRUE(page);
    struct Case {
        int64_t tier;
        int64_t league;
        int64_t race;
    };
    int64_t paid = 0;
    // Each in a tier of its own, since the older stake of a tier stays until it is paid.
    for (const auto [tier, league, race] : {Case{0, 250, 0}, Case{1, 1, 60'000}}) {
        const std::string id = "odd" + std::to_string(tier);
        Sent sent{.id = id, .tier = tier, .league = league, .race = race, .endsUnix = InTenMinutes()};
        PopupSpeedStake::SpeedStakeMessageHandler(StakesReply(sent));
        RunSeconds(1);
        // Betting is over and the server has decided.
        const Ref<StakeItem> card = CardOf(id);
        ASSERT_TRUE(card) << id;
        EXPECT_FALSE(card->TrackImage->GetSprite()) << id;
        EXPECT_EQ(card->TrackImage->GetColor(), card->TrackColor) << id;

        card->OnLeftButton();
        AdvanceClock(11 * 60);
        sent.result = 1;
        PopupSpeedStake::SpeedStakeMessageHandler(StakesReply(sent));
        RunSeconds(1);
        ASSERT_TRUE(CardOf(id)) << id;
        const auto record = StakeRecord::Get(id);
        ASSERT_TRUE(record) << id;
        CardOf(id)->OnWatchReplay();
        EXPECT_TRUE(record->IsWatchReplay) << id;
        CardOf(id)->OnCompensation();

        EXPECT_TRUE(record->IsToClaim) << id;
        EXPECT_EQ(LoadingUI::Mode, GameMode::NORMAL) << "no race scene is loaded";
        EXPECT_GT(player->Event2, paid) << id;
        paid = player->Event2;
    }
}

TEST_F(BettingPage, ABetOnTheRightIsShownAndPaidFromTheRightColumnsOfTheRowTheLeftShareChose) {
    ASSERT_TRUE(page);
    // [least left share, left wins, left loses, right wins, right loses]: every column of a row pays differently, and
    // the rows differ too, so a payout from the wrong row or the wrong side's columns shows.
    Game::settings().SpeedStakeEvent->Ratios = {{0, 2, 1, 9, 4}, {0.6f, 5, 2, 7, 3}};
    const std::string basePrize = Game::localization->Get(Localization::EKey::BASEPRIZE);
    struct Case {
        int64_t tier;    ///< each case in a tier of its own, since the older stake of a tier stays until it is paid
        int64_t result;  ///< 1 the left racer wins, 2 the right
        int32_t chips;   ///< the tier's small and large steps
        int32_t perChip;
    };
    // 300 of 400 chips stand on the left: a share of 0.75, which picks the second row for either side.
    for (const auto [tier, result, chips, perChip] : {Case{0, 2, 10 + 50, 7}, Case{1, 1, 20 + 100, 3}}) {
        const std::string id = "right" + std::to_string(tier);
        // A race that the game does not know, so that opening its replay loads no scene.
        Sent sent{.id = id, .tier = tier, .league = 250, .leftBets = 300, .endsUnix = InTenMinutes()};
        PopupSpeedStake::SpeedStakeMessageHandler(StakesReply(sent));
        RunSeconds(1);
        ASSERT_TRUE(CardOf(id)) << id;
        CardOf(id)->OnRightButton();
        CardOf(id)->OnRight10Button();
        EXPECT_EQ(CardOf(id)->Right.BaseReward->GetText(), "X7") << "what a chip pays if the right racer wins";

        AdvanceClock(11 * 60);
        sent.result = result;
        PopupSpeedStake::SpeedStakeMessageHandler(StakesReply(sent));
        RunSeconds(1);
        const Ref<StakeItem> card = CardOf(id);
        ASSERT_TRUE(card) << id;
        card->OnWatchReplay();
        EXPECT_EQ(card->EndRewardBaseText->GetText(), basePrize);
        EXPECT_EQ(card->EndRewardBase->CountText->GetText(), Format("x{0}", perChip)) << id;
        EXPECT_EQ(card->EndRewardMultiplier->GetText(), Format("X{0}", chips)) << id;
        EXPECT_EQ(card->EndRewardTotal->CountText->GetText(), Format("x{0}", perChip * chips)) << id;
        const int64_t before = player->Event2;
        card->OnCompensation();
        EXPECT_EQ(player->Event2 - before, perChip * chips) << id;
    }
}

TEST_F(BettingPage, TheTimeLeftCountsDownToTheWindowsEndAndIsNoneWithoutAWindow) {
    ASSERT_TRUE(page);
    const Ref<SpeedStakeEventConfig> event = Game::settings().SpeedStakeEvent;
    const ScheduleConfig::Window window = Game::settings().ScheduleConfig->GetScheduleItem(event);
    ASSERT_TRUE(window);
    const DateTime end = window->GetFeaturingEndLocal();
    ASSERT_FALSE(page->CountDowns.empty());
    const auto endsIn = [](const std::string& timeLeft) {
        return Format(Game::localization->Get(Localization::EKey::ENDSIN), timeLeft);
    };

    // Held still, the page draws nothing, but its labels go on counting.
    page->BlockUI(true);
    AdvanceClock((end - GamePlayer::Now()).TotalSeconds() - 90);
    RunSeconds(2);
    // The labels tick together once a second, from whenever the first countdown of the game began, so each shows the
    // time left now or at most a second ago.
    const std::vector<std::string> nowOrASecondAgo{endsIn(LHelp::FormatTimeLeft(end)),
                                                   endsIn(LHelp::FormatTimeLeft(end.AddSeconds(1)))};
    for (const Ref<CountdownUI>& countdown : page->CountDowns) {
        EXPECT_THAT(countdown->EndTimeText->GetText(), testing::AnyOfArray(nowOrASecondAgo));
    }

    // The event stays on for a while after its window, which has gone.
    AdvanceClock(60 * 60);
    page->BlockUI(false);
    ASSERT_FALSE(Game::settings().ScheduleConfig->GetScheduleItem(event));
    for (const Ref<CountdownUI>& countdown : page->CountDowns) {
        EXPECT_EQ(countdown->EndTimeText->GetText(), endsIn("0m 0s"));
    }
}

TEST_F(BettingPage, ABetReplyThatFindsTheRecordGoneLetsTheNextBetBeReported) {
    ASSERT_TRUE(page);
    MVNetwork& network = *Singleton<MVNetwork>::Instance();
    PopupSpeedStake::SpeedStakeMessageHandler(StakesReply({.id = "s1", .endsUnix = InTenMinutes()}));
    RunSeconds(1);
    const Ref<StakeItem> card = CardOf("s1");
    ASSERT_TRUE(card);
    card->OnLeftButton();
    RunSeconds(1);
    ASSERT_TRUE(StakeRecord::Get("s1"));
    const int32_t sent = StakeRecord::Get("s1")->BetAmount;

    // The record went while the report was on its way, so the reply has nothing to confirm.
    std::erase_if(player->EventStakes, [](const auto& record) { return record->ID == "s1"; });
    EXPECT_FALSE(card->TakeBetReply(sent));

    StakeRecord later{.ID = "s1", .BetAmount = sent + 10, .Status = EStakeBettingStatus::Left};
    const size_t queued = network.MessageCount();
    card->SendBetMessageIfNeeded(later);
    EXPECT_EQ(network.MessageCount(), queued + 1);
}

TEST_F(BettingPage, TheSpecialRewardWaitsUnderTheListUntilNothingIsLeftToCollect) {
    ASSERT_TRUE(page);
    const float bottom = page->MilestoneRect->MinOffset().y;
    const float room = page->SpecialMilestoneParentRect->Height();
    std::vector<int32_t> everyLoop;
    for (int32_t medals = 6000; medals <= 20000; medals += 1000) {
        everyLoop.push_back(medals);
    }
    struct Case {
        std::vector<int32_t> collected;
        int32_t shown;  ///< 0 for none
    };
    // The default event has one special step, of 5000 medals, and its loop starts at 6000. The player has medals
    // enough for every step.
    player->Event2 = 100'000;
    for (auto [collected, shown] : {Case{{}, 5000}, Case{{200, 5000}, 6000}, Case{{5000, 6000}, 7000}}) {
        player->EventCollectedMilestones = collected;
        Game::settings().SpeedStakeEvent->IsNeedUpdate = true;
        page->ReAssign();
        ASSERT_TRUE(page->SpecialMilestoneParentRect->GetNode().IsActive()) << shown;
        EXPECT_EQ(page->SpecialMilestone->AssignedTo()->Requirement, shown);
        EXPECT_EQ(page->MilestoneRect->MinOffset().y, bottom);
    }

    everyLoop.push_back(5000);
    player->EventCollectedMilestones = everyLoop;
    Game::settings().SpeedStakeEvent->IsNeedUpdate = true;
    page->ReAssign();
    EXPECT_FALSE(page->SpecialMilestoneParentRect->GetNode().IsActive());
    EXPECT_EQ(page->MilestoneRect->MinOffset().y, bottom - room) << "the list takes the block's room";
}

TEST_F(BettingPage, TheOwnRankComesFromALeadingPlaceOrTheLastRowAndIsOtherwiseBeyondTheBoard) {
    ASSERT_TRUE(page);
    struct Case {
        std::vector<BoardRow> board;
        std::string rank;
        std::vector<bool> filled;  ///< the leading places that show a bettor
    };
    for (const auto& [board, rank, filled] : {
             Case{{{"a", 1}, {"me", 2}, {"c", 3}}, "2", {true, true, true}},
             Case{{{"a", 1}, {"b", 2}, {"c", 3}, {"me", 57}}, "57", {true, true, true}},
             Case{{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}, "200+", {true, true, true}},
             Case{{{"me", 1}}, "1", {true, false, false}},
             Case{{}, "200+", {false, false, false}},
         }) {
        PopupSpeedStake::SpeedStakeMessageHandler(StakesReply({.id = "s1", .endsUnix = InTenMinutes()}, board));
        RunSeconds(1);
        EXPECT_EQ(page->SelfRankingText->GetText(), rank);
        for (size_t place = 0; place < filled.size(); ++place) {
            EXPECT_EQ(page->PlateParents.at(place)->IsActive(), filled[place]) << rank << " " << place;
            EXPECT_EQ(page->PlateParentsPlacelholders.at(place)->IsActive(), !filled[place]) << rank << " " << place;
            if (!filled[place]) {
                EXPECT_EQ(page->Event2CountTexts.at(place)->GetText(), "-");
            }
        }
    }
}

TEST_F(BettingPage, TheBoardShowsItsLeadingThreeApartAndThePlayerAmongTheRest) {
    PopupStakeLeaderboard::Open();
    RunSeconds(1);
    const Ref<PopupStakeLeaderboard> board = Singleton<PopupStakeLeaderboard>::Instance();
    ASSERT_TRUE(board);
    const auto boardReply = [](const std::vector<BoardRow>& rows) {
        Reply reply;
        reply.Byte(57).Byte(1).Byte(0).Byte(static_cast<int64_t>(rows.size()));
        for (const auto& [id, ranking] : rows) {
            reply.Text(id).WideText(id).Text("").Int(1000 - ranking).Short(ranking);
        }
        return reply.Done();
    };
    const auto shownRows = [&] {
        return std::ranges::count_if(board->mItems, [](const auto& row) { return row && row->GetNode().IsActive(); });
    };

    PopupStakeLeaderboard::TakeBoard(boardReply({{"a", 1}, {"b", 2}}));
    RunSeconds(1);
    EXPECT_FALSE(board->PlateParentsPlacelholders.at(1)->IsActive());
    EXPECT_TRUE(board->PlateParentsPlacelholders.at(2)->IsActive());
    EXPECT_EQ(shownRows(), 0);
    EXPECT_EQ(board->SelfRankingText->GetText(), "200+");

    PopupStakeLeaderboard::TakeBoard(boardReply({{"a", 1}, {"b", 2}, {"c", 3}, {"me", 4}, {"e", 5}}));
    RunSeconds(1);
    EXPECT_EQ(board->SelfRankingText->GetText(), "4");
    EXPECT_EQ(board->Event2CountTexts.at(0)->GetText(), "999") << "a plain number among the leaders";
    ASSERT_EQ(shownRows(), 2);
    const auto own = std::ranges::find_if(
        board->mItems, [](const auto& row) { return row && row->IsAssigned() && row->AssignedTo()->UserId == "me"; });
    ASSERT_NE(own, board->mItems.end());
    EXPECT_EQ((*own)->BGImage->GetColor(), (*own)->SelfColor);
    EXPECT_EQ((*own)->RankingText->GetText(), "4");
}

TEST_F(BettingPage, AbsurdChipCountsAreShownAsTheyCame) {
    ASSERT_TRUE(page);
    PopupSpeedStake::SpeedStakeMessageHandler(
        StakesReply({.id = "big", .leftBets = INT32_MAX, .rightBets = -5, .endsUnix = InTenMinutes()}));
    RunSeconds(1);
    const Ref<StakeItem> card = CardOf("big");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Left.ChipCounter->GetText(), "X2147483647");
}

TEST_F(BettingPage, MedalRowsAreTitledByTheirKindAndCountFromTheStepBefore) {
    ASSERT_TRUE(page);
    const SpeedStakeEventConfig& event = *Game::settings().SpeedStakeEvent;
    const auto word = [](Localization::EKey key) { return Game::localization->Get(key); };
    // The default event has one special step, of 5000 medals, where its loop of 1000 medals a round starts.
    player->Event2 = 6400;
    page->ReAssign();

    std::set<EMilestoneBGType> seen;
    const std::vector<Ref<MilestoneItem>> rows = ShownRows();
    for (const Ref<MilestoneItem>& row : rows) {
        const MilestoneStep& step = *row->AssignedTo();
        seen.insert(step.BgType);
        std::string title;
        float base = 0;
        switch (step.BgType) {
            case EMilestoneBGType::Normal:
                title = Format(word(Localization::EKey::REACHMEDALS), LHelp::FormatCurrency(step.Requirement));
                break;
            case EMilestoneBGType::Special:
                title = word(Localization::EKey::SPECIALREWARDS) + " " + LHelp::FormatCurrency(step.Requirement);
                break;
            case EMilestoneBGType::Loop: {
                const auto before = event.GetPreMilestoneStep(step);
                base = static_cast<float>(before ? before->Requirement : event.LoopStartPoint());
                title = Format(word(Localization::EKey::LOOPREWARDSITEM), LHelp::FormatCurrency(event.LoopValue),
                               event.GetMilestoneStep(step));
                break;
            }
        }
        EXPECT_EQ(row->Title->GetText(), title) << step.Requirement;
        EXPECT_EQ(row->Progress->Max(), static_cast<float>(step.Requirement) - base) << step.Requirement;
        EXPECT_EQ(row->Progress->Value(), std::clamp(6400 - base, 0.0f, row->Progress->Max())) << step.Requirement;
    }
    EXPECT_EQ(seen.size(), 3U) << "every kind of step is listed";

    // A title groups its thousands as the count beside it does.
    const auto twoThousand = std::ranges::find_if(
        rows, [](const Ref<MilestoneItem>& row) { return row->AssignedTo()->Requirement == 2000; });
    ASSERT_NE(twoThousand, rows.end());
    EXPECT_EQ((*twoThousand)->Title->GetText(), Format(word(Localization::EKey::REACHMEDALS), "2,000"));
}

TEST_F(BettingPage, TheRepeatingMedalStepsAreAGroupOfTheirOwnBelowTheirTitle) {
    ASSERT_TRUE(page);
    page->Pages->ScrollTo("MilestonesPage", 0, /*scrollToTop=*/true);
    RunSeconds(1);
    ASSERT_EQ(page->MilestoneGroups.size(), 2U);
    const MilestoneItemGroup& regular = *page->MilestoneGroups[0];
    const MilestoneItemGroup& repeating = *page->MilestoneGroups[1];
    // The rows as they stand from the top, with where each group's title and panel end.
    const auto rows = [](const MilestoneItemGroup& group) {
        std::vector<std::pair<float, int32_t>> placed;
        for (const Ref<MilestoneItem>& row : group.Items) {
            if (row->GetNode().IsActive()) {
                placed.emplace_back(-row->GetNode().Get<Rect>()->BoxIn(group.GetNode()).max.y,
                                    row->AssignedTo()->Requirement);
            }
        }
        std::ranges::sort(placed);
        std::vector<int32_t> requirements;
        for (const auto& [top, requirement] : placed) {
            requirements.push_back(requirement);
        }
        return requirements;
    };
    const auto topOf = [](const Rect& rect, const MilestoneItemGroup& group) {
        return rect.BoxIn(group.GetNode()).max.y;
    };

    // The shipped event's regular steps end at 5000 medals, where its loop of a step each 1000 medals starts.
    EXPECT_EQ(rows(regular), (std::vector{200, 600, 1200, 2000, 3000, 5000}));
    EXPECT_FALSE(regular.TitleBlock->GetNode().IsActive());
    EXPECT_FALSE(regular.ExtraText->GetNode().IsActive());
    EXPECT_EQ(topOf(*regular.BG, regular), topOf(*regular.GetNode().Get<Rect>(), regular))
        << "the panel holds the whole group";

    EXPECT_EQ(rows(repeating), (std::vector{6000})) << "one row stands for the loop";
    ASSERT_TRUE(repeating.TitleBlock->GetNode().IsActive());
    EXPECT_EQ(repeating.TitleText->GetText(), Game::localization->Get(Localization::EKey::LOOPREWARDS));
    EXPECT_EQ(repeating.ExtraText->GetText(), "5,000+");
    const float titleBottom = repeating.TitleBlock->BoxIn(repeating.GetNode()).min.y;
    EXPECT_EQ(topOf(*repeating.BG, repeating), titleBottom) << "the title stands above the panel";
    const Ref<MilestoneItem> loopRow = repeating.Items.front();
    EXPECT_LE(topOf(*loopRow->GetNode().Get<Rect>(), repeating), titleBottom) << "the rows come after the title";

    // Drawn again, as every change of the profile does, the groups keep their place.
    page->ReAssign();
    RunSeconds(1);
    EXPECT_EQ(topOf(*repeating.BG, repeating), titleBottom);
    EXPECT_EQ(topOf(*regular.BG, regular), topOf(*regular.GetNode().Get<Rect>(), regular));
}

/// The betting page against the game server, on a phone whose clock is off by less than the game corrects. The
/// server's first tier runs a stake of ten minutes at a time and opens the next at the first request after its end.
class BettingOnAnUncorrectedClock : public OnlineTest {
protected:
    void SetUp() override {
        server.SeatComputerPlayers();
        ASSERT_TRUE(Register());
        player->RaceCollection->Reset();
        Spawn("{name: MetaGame, use: scenes/MetaGame}");
        RunFor(1);
    }

    /// The phone's clock runs that many minutes ahead of the server's, or behind when negative.
    void SetSkew(int minutes) {
        ASSERT_LE(std::abs(minutes * 60), Game::settings().CheatingSaveTime) << "the game leaves the skew alone";
        // Phone and server share one clock here: a correction the other way gives the player's clock the lead that a
        // phone's own clock would have.
        Game::ServerTimeCorrection = -minutes * 60;
        player->HighestNow = 0;
    }

    void OpenPage() {
        player->Event1 = 500;
        PopupSpeedStake::Open();
        page = Singleton<PopupSpeedStake>::Instance();
        ASSERT_TRUE(page);
        Poll();
    }

    /// Lets a poll go out and its reply be drawn.
    void Poll() { RunFor(7); }

    Ref<StakeItem> CardOf(SpeedStakeEventConfig::Tier tier) const {
        const auto card = std::ranges::find_if(page->Cards, [tier](const Ref<StakeItem>& each) {
            return each && each->GetNode().IsActive() && each->IsAssigned() && each->AssignedTo()->Tier == tier;
        });
        return card == page->Cards.end() ? Ref<StakeItem>() : *card;
    }

    /// What the card of a tier shows: whether it takes bets and for how many minutes more, or the words on its cover.
    std::string Shows(SpeedStakeEventConfig::Tier tier) const {
        const Ref<StakeItem> card = CardOf(tier);
        if (!card) {
            return "no card";
        }
        const StakeItem& shown = *card;
        const StakeData& stake = *shown.AssignedTo();
        const bool hasRecord = !stake.ID.empty() && StakeRecord::Get(stake.ID);
        if (shown.Mask->IsActive()) {
            return shown.MaskText->GetText() + (hasRecord ? "" : ", no record");
        }
        if (shown.ClaimGroup->IsActive()) {
            return "decided";
        }
        const double left = (DateTime::FromBinary(stake.EndTime) - GamePlayer::Now()).TotalMinutes();
        return Format("bets for {0} minutes", std::ceil(left));
    }

    Ref<PopupSpeedStake> page;
};

TEST_F(BettingOnAnUncorrectedClock, ACardClosesItsStakeByThePhonesClockAndTakesTheNextOnceTheServerOpensIt) {
    using enum SpeedStakeEventConfig::Tier;
    const std::string loading = Game::localization->Get(Localization::EKey::LEADERBOARDPROCESSING);
    const std::string noRecord = ", no record";
    struct Moment {
        double minutes;  ///< after the page was opened, on the server's clock
        std::string firstTier;
    };
    struct Case {
        int skewMinutes;
        bool bets;  ///< on the first tier's stake, at once
        std::vector<Moment> moments;
        std::string secondTierAtFirst;  ///< the second tier runs half-hour stakes
    };
    // A phone five minutes fast sees each stake five minutes short, and its end five minutes before the server
    // opens the next; a bet on it waits for the result, which comes a minute after the server's end. One twelve
    // minutes fast sees every stake of the first tier ended on arrival: the tier has no stake that can be bet on and
    // shows its empty slot, while the second tier still does. A phone five minutes slow holds on to each stake until
    // its own clock ends it, and so still offers bets when the server has closed it, and shows the result before its
    // own end; then it takes the stake that the server opened meanwhile. The bet comes last, since its stake keeps
    // the tier's card until its payout is taken. The page stays open through each case.
    for (const auto& [skew, bets, moments, secondTier] : {
             Case{0, false, {{0, "bets for 10 minutes"}, {11, "bets for 10 minutes"}}, "bets for 30 minutes"},
             Case{5,
                  false,
                  {{0, "bets for 5 minutes"}, {6, loading + noRecord}, {11, "bets for 5 minutes"}},
                  "bets for 25 minutes"},
             Case{12,
                  false,
                  {{0, loading + noRecord}, {11, loading + noRecord}, {22, loading + noRecord}},
                  "bets for 18 minutes"},
             Case{-5,
                  false,
                  {{0, "bets for 15 minutes"},
                   {10.5, "bets for 5 minutes"},
                   {11.5, "decided"},
                   {16, "bets for 10 minutes"}},
                  "bets for 35 minutes"},
             Case{5, true, {{0, "bets for 5 minutes"}, {6, loading}, {10.5, loading}, {11.5, "decided"}}, ""},
         }) {
        // Each case starts when every tier opens a stake afresh.
        AdvanceClock(2 * 60 * 60);
        const DateTime start = WallClock::UtcNow();
        SetSkew(skew);
        OpenPage();
        if (!secondTier.empty()) {
            EXPECT_EQ(Shows(Tier2), secondTier) << skew;
        }
        for (const auto& [minutes, firstTier] : moments) {
            AdvanceClock(std::max(start.AddMinutes(minutes) - WallClock::UtcNow(), TimeSpan()));
            Poll();
            EXPECT_EQ(Shows(Tier1), firstTier) << skew << " minutes off, " << minutes << " minutes in";
            if (bets && minutes == 0) {
                ASSERT_TRUE(CardOf(Tier1));
                CardOf(Tier1)->OnLeftButton();
                Poll();
                ASSERT_EQ(StakeRecord::Get(CardOf(Tier1)->AssignedTo()->ID)->BetAmountServer, 10);
            }
        }
        page->OnClose();
        EXPECT_NEAR((GamePlayer::Now() - WallClock::Now()).TotalMinutes(), skew, 0.01) << "the skew has held";
    }
}

TEST(StakeBoard, TheSampleHoldsTheOwnRowApartFromThreeLeaders) {
    const StakeRankData board = StakeRankData::Load();
    EXPECT_EQ(board.EndTime, 0);
    EXPECT_EQ(std::tie(board.Self->Name, board.Self->Event2Count, board.Self->Ranking), std::make_tuple("Self", 1, 11));
    EXPECT_EQ(board.Self->Plate + board.Self->UserId, "");

    std::vector<std::tuple<std::string, int32_t, int32_t>> others;
    for (const auto& row : board.Others) {
        others.emplace_back(row->Name, row->Event2Count, row->Ranking);
    }
    EXPECT_THAT(others, testing::ElementsAre(std::make_tuple("Self1", 10, 1), std::make_tuple("Self2", 20, 2),
                                             std::make_tuple("Self3", 30, 3)));

    StakeRankData stored;
    Json::ReadOver(Json::Write(board), stored);
    EXPECT_EQ(Json::Write(stored), Json::Write(board));
}

}  // namespace
}  // namespace vt

namespace vt {

TEST(StakeBoard, EachLeadingRankHasItsBackgroundAndEveryOtherRankTheLast) {
    struct Case {
        int32_t ranking;
        size_t expected;
    };
    for (const auto [ranking, expected] : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{5, 3}, Case{200, 3},
                                           Case{0, 3}, Case{-7, 3}, Case{INT32_MAX, 3}}) {
        EXPECT_EQ(RankBackgroundIndex(4, ranking), expected) << ranking;
    }
    EXPECT_EQ(RankBackgroundIndex(0, 1), std::nullopt);
}

// The car pictures face each other across the middle in every state that shows the cars, an enlarged winner's too on
// either side: each side's x scale turns the nose of the picture's car towards the other side.
TEST_F(BettingPage, TheTwoCarsFaceEachOtherAcrossTheMiddle) {
    ASSERT_TRUE(page);
    // The pictures are taken from the card's eye towards its look-at point, of a car that faces +z: where its nose
    // points on the screen of such a camera is where it points in the picture, 1 to the right and -1 to the left.
    const Ref<Camera> portrait = Spawn("{Camera: {}}")->Get<Camera>();
    portrait->SetEnabled(false);
    portrait->GetNode().SetPosition(kCardEye);
    portrait->GetNode().SetRotation(RotationFacing(kCardLookAt - kCardEye));
    const auto across = [&](Vec3 point) { return portrait->WorldToViewport(point).x; };
    const float nose = across(kCardLookAt + kForward) > across(kCardLookAt - kForward) ? 1.f : -1.f;

    struct Case {
        std::string id;
        int64_t tier;    ///< each case in a tier of its own, since the older stake of a tier stays until it is paid
        int64_t result;  ///< 1 the left racer wins, 2 the right
    };
    for (const auto& [id, tier, result] : {Case{"left", 0, 1}, Case{"right", 1, 2}}) {
        const bool backsLeft = result == 1;
        // An unknown race, so that opening its replay loads no scene.
        Sent sent{.id = id, .tier = tier, .league = 250, .endsUnix = InTenMinutes()};
        const auto send = [&] {
            PopupSpeedStake::SpeedStakeMessageHandler(StakesReply(sent));
            RunSeconds(1);
        };
        const auto expectFacing = [&](const std::string& state) {
            const Ref<StakeItem> card = CardOf(id);
            ASSERT_TRUE(card) << id << " " << state;
            ASSERT_TRUE(card->Left.Car->GetNode().IsActiveInTree() && card->Right.Car->GetNode().IsActiveInTree())
                << id << " " << state;
            EXPECT_GT(card->Left.Car->Icon->GetNode().LocalScale().x * nose, 0)
                << id << " " << state << ": the left car points right";
            EXPECT_LT(card->Right.Car->Icon->GetNode().LocalScale().x * nose, 0)
                << id << " " << state << ": the right car points left";
        };
        send();
        expectFacing("open");
        backsLeft ? CardOf(id)->OnLeftButton() : CardOf(id)->OnRightButton();
        expectFacing("backed");
        AdvanceClock(11 * 60);
        sent.result = result;
        send();
        expectFacing("won");
        CardOf(id)->OnWatchReplay();
        RunSeconds(1);
        expectFacing("won and watched");
        const StakeSideUI& winner = backsLeft ? CardOf(id)->Left : CardOf(id)->Right;
        EXPECT_GT(std::abs(winner.Car->Icon->GetNode().LocalScale().x), 1) << id << ": the winner stands out";
    }
}

// The mark of a won or lost call hides nothing of the card: not the backed car's name and level, not a count, a
// button or the payout over the other half.
TEST_F(BettingPage, TheWinAndLoseMarksCoverNothingThatTheCardShows) {
    ASSERT_TRUE(page);
    Sent left{.id = "l", .tier = 0, .league = 250, .endsUnix = InTenMinutes()};
    Sent right{.id = "r", .tier = 1, .league = 250, .endsUnix = InTenMinutes()};
    const auto send = [&] {
        PopupSpeedStake::SpeedStakeMessageHandler(StakesReply(left));
        PopupSpeedStake::SpeedStakeMessageHandler(StakesReply(right));
        RunSeconds(1);
    };
    send();
    CardOf("l")->OnLeftButton();
    CardOf("r")->OnRightButton();
    AdvanceClock(11 * 60);
    // The left racer wins both: the left call is right and the right one wrong.
    left.result = 1;
    right.result = 1;
    send();

    const auto shown = [](const StakeItem& card) {
        std::vector<std::pair<std::string, const Node*>> parts;
        for (const auto& [name, side] : {std::pair{"left", &card.Left}, std::pair{"right", &card.Right}}) {
            const std::string of = std::string(" of the ") + name;
            parts.insert(parts.end(), {{"name" + of, &side->Car->NameText->GetNode()},
                                       {"level" + of, &side->Car->LevelText->GetNode()},
                                       {"car" + of, &side->Car->Icon->GetNode()},
                                       {"plate" + of, side->PlateParent.Get()},
                                       {"chips" + of, &side->ChipCounter->GetNode()},
                                       {"base reward" + of, &side->BaseReward->GetNode()},
                                       {"own chips" + of, &side->Multiplier->GetNode()},
                                       {"winnings" + of, &side->Reward->GetNode()},
                                       {"buttons" + of, &side->ButtonBG->GetNode()},
                                       {"your bet" + of, side->YourBet.Get()}});
        }
        parts.emplace_back("payout", &card.EndReward->GetNode());
        return parts;
    };
    const auto expectClear = [&](const std::string& state) {
        for (const auto& [id, side, won] : {std::tuple{"l", &StakeItem::Left, true}, {"r", &StakeItem::Right, false}}) {
            const Ref<StakeItem> card = CardOf(id);
            ASSERT_TRUE(card) << id;
            const Node& mark = won ? *((*card).*side).WinGroup : *((*card).*side).LoseGroup;
            ASSERT_TRUE(mark.IsActiveInTree()) << id << " " << state;
            const Box2 markBox = mark.Get<Rect>()->BoxIn(card->GetNode());
            for (const auto& [part, node] : shown(*card)) {
                if (node->IsActiveInTree()) {
                    EXPECT_FALSE(markBox.Overlaps(node->Get<Rect>()->BoxIn(card->GetNode())))
                        << id << " " << state << ": the mark covers the " << part;
                }
            }
        }
    };
    expectClear("decided");
    CardOf("l")->OnWatchReplay();
    CardOf("r")->OnWatchReplay();
    RunSeconds(1);
    expectClear("watched");
}

// The stars at the ends of the board's prize frame stay inside its tile, off the tile beside it.
TEST_F(BettingPage, ThePrizeFramesStarsStayInsideTheirTile) {
    ASSERT_TRUE(page);
    PopupStakeReward::Open();
    RunSeconds(1);
    const Ref<PopupStakeReward> prizes = Singleton<PopupStakeReward>::Instance();
    ASSERT_TRUE(prizes);
    int framed = 0;
    for (const Ref<RewardsItem>& row : prizes->Rows) {
        for (const Ref<UniAmountUI>& tile : row->mItems) {
            Node& space = tile->GetNode();
            const Box2 area = space.Get<Rect>()->BoxIn(space);
            for (const Ref<NamePlate>& plate : space.GetAllInChildren<NamePlate>()) {
                framed += plate->IsFrame ? 1 : 0;
                for (const Ref<Rect>& star : plate->IsFrame ? plate->Scalings : std::vector<Ref<Rect>>{}) {
                    const Box2 drawn = star->BoxIn(space);
                    EXPECT_EQ(area.Intersection(drawn), drawn) << star->GetNode().Name() << " of a prize frame";
                }
            }
        }
    }
    EXPECT_GT(framed, 0) << "the board pays a frame";
}

}  // namespace vt
