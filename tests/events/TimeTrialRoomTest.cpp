/*
 * Drives the time trial part of the challenges page through a room's life: paying to join, taking
 * the server's answer, showing the seats, and collecting or confirming at the end. The player's
 * SpeedHunters list and ChallengePageUI::Current both point at the room on show and have to change
 * together, which Open does for a prepared room. TakeReply is the way in for an answer, and the
 * tests hand it rooms built by Room and Member instead of waiting for a server.
 */
#include <gmock/gmock.h>

#include "events/SpeedHunterConfig.h"
#include "events/SpeedHunterData.h"
#include "events/rooms/SpeedHunterHeaderItem.h"
#include "events/rooms/SpeedHunterItem.h"
#include "events/rooms/SpeedHunterOfferItem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/ClaimedTypes.h"
#include "game/amounts/UniAmountUI.h"
#include "game/profile/GamePlayer.h"
#include "lobby/navigation/LobbyPages.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "shop/offers/PopupRechargeCard.h"
#include "social/ChallengePageUI.h"
#include "tests/support/LobbyTest.h"
#include "tests/support/LoggedErrors.h"

namespace vt {
namespace {

/// The challenges page, with the rooms open to the player.
class TimeTrialRoom : public LobbyTest {
protected:
    void SetUp() override {
        // Members are matched to the player by this id, so a record made for "me" is the player's
        // own.
        player->CloudKitID = "me";
        SetLeague(3);
        EnterLobby(LobbyPages::kChallenge);
        // Read after EnterLobby, since the page is found through its singleton and has to exist by
        // then.
        page = Singleton<ChallengePageUI>::Instance();
    }

    // A negative time left makes a room that is already over.
    static std::shared_ptr<SpeedHunterData> Room(const std::string& id, TimeSpan left) {
        auto room = std::make_shared<SpeedHunterData>();
        room->ID = id;
        room->EndTime = (GamePlayer::Now() + left).ToBinary();
        return room;
    }

    // The reference stays good when more members are added, because the list holds pointers and
    // growing it does not move the records.
    static SpeedHunterRecord& Member(SpeedHunterData& room, const std::string& id, float result) {
        SpeedHunterRecord& record = *room.Records.emplace_back(std::make_shared<SpeedHunterRecord>());
        record.UserID = id;
        record.Name = "Driver " + id;
        record.Result = result;
        return record;
    }

    // Replaces whatever rooms the player had. Redraw comes last so that the page draws the new
    // state, and anything it drops while drawing is gone when this returns.
    void Open(const std::shared_ptr<SpeedHunterData>& room) {
        player->SpeedHunters = {room};
        ChallengePageUI::Current = room;
        Redraw();
    }

    Ref<ChallengePageUI> page;
};

TEST_F(TimeTrialRoom, AJoinCostsATicketOrOffersSome) {
    const Ref<SpeedHunterOfferItem> card = page->SpeedHunterOfferItem;
    // Without a ticket the click opens the recharge popup and must not leave a half-joined room
    // behind.
    player->SpeedHunterTicket = 0;
    card->OnClick();
    RunFrames(3);
    EXPECT_TRUE(Singleton<PopupRechargeCard>::Instance()->GetNode().IsActiveInTree());
    EXPECT_TRUE(player->SpeedHunters.empty());

    // The same card now spends the ticket and adds a room at once, before any answer has come. The
    // header is shown for it, but racing has to wait.
    player->SpeedHunterTicket = 1;
    card->OnClick();
    RunFrames(3);
    ASSERT_EQ(player->SpeedHunters.size(), 1U);
    EXPECT_EQ(player->SpeedHunterTicket, 0);
    EXPECT_EQ(ChallengePageUI::Current, player->SpeedHunters.front());
    EXPECT_TRUE(page->SpeedHunterHeaderItem->GetNode().IsActiveInTree());
    EXPECT_FALSE(page->SpeedHunterHeaderItem->RaceButton->GetNode().IsActive()) << "while joining";
}

TEST_F(TimeTrialRoom, TheCardIsLockedBelowItsLeague) {
    SetLeague(1);
    // SetUp has already put the player in league 3, so the highest league is lowered along with
    // the current one. The card is then assigned again to draw its lock from the new values.
    player->_HighestLeague = MetaGame::League::League1;
    page->SpeedHunterOfferItem->ReAssign();
    EXPECT_TRUE(page->SpeedHunterOfferItem->Lock->IsActive());
    EXPECT_FALSE(page->SpeedHunterOfferItem->Button->IsInteractable());
}

TEST_F(TimeTrialRoom, ARoomThatABuildOfTheOtherKindJoinedIsDropped) {
    const auto room = Room("a", TimeSpan::FromMinutes(30));
    room->IsDebug = true;
    // The room still has thirty minutes left, so time cannot be the reason it goes. The drop
    // happens during this call.
    Open(room);
    EXPECT_TRUE(player->SpeedHunters.empty());
    EXPECT_FALSE(page->SpeedHunterHeaderItem->GetNode().IsActive());
}

TEST_F(TimeTrialRoom, AnAnswerIsTakenOnlyForThePlayersRoom) {
    // A placeholder of the base type stands in the list while the player waits for a room.
    const auto joining = std::make_shared<SpeedHunterBaseData>();
    player->SpeedHunters = {joining};
    ChallengePageUI::Current = joining;

    SpeedHunterHeaderItem::TakeReply(Room("over", -TimeSpan::FromSeconds(1)));
    EXPECT_EQ(player->SpeedHunters.front(), joining) << "a room that is over takes nobody in";

    const auto joined = Room("a", TimeSpan::FromMinutes(30));
    SpeedHunterHeaderItem::TakeReply(joined);
    EXPECT_EQ(player->SpeedHunters.front(), joined);
    EXPECT_EQ(ChallengePageUI::Current, joined);

    // Room b is as open as room a was, but the player is no longer joining and already holds a, so
    // the answer is ignored.
    SpeedHunterHeaderItem::TakeReply(Room("b", TimeSpan::FromMinutes(30)));
    EXPECT_EQ(player->SpeedHunters.front(), joined);
}

TEST_F(TimeTrialRoom, AnAnswerThatSetOutBeforeTheLatestRunKeepsThatRun) {
    const auto raced = Room("a", TimeSpan::FromMinutes(30));
    // This run is newer than the answer below, in which the same player still has a result of 0.
    // The local room keeps the record alive, so run can be compared after the player's list has
    // moved on.
    SpeedHunterRecord& run = Member(*raced, "me", 40);
    run.ReplayData = {1, 2, 3};
    player->SpeedHunters = {raced};

    const auto stale = Room("a", TimeSpan::FromMinutes(30));
    Member(*stale, "me", 0);
    Member(*stale, "ann", 41);
    SpeedHunterHeaderItem::TakeReply(stale);
    // The answer does become the player's room, which brings in the new member "ann". Only the
    // player's own result and replay are carried over from the old one.
    ASSERT_EQ(player->SpeedHunters.front(), stale);
    EXPECT_EQ(stale->MyRecord()->Result, 40);
    EXPECT_EQ(stale->MyRecord()->ReplayData, run.ReplayData);
    EXPECT_EQ(SpeedHunterData::Load("a")->MyRecord()->Result, 40) << "and saves it";
}

TEST_F(TimeTrialRoom, AnUnknownRoomEndsTheEntryWithoutARefund) {
    player->SpeedHunterTicket = 0;
    Open(Room("gone", TimeSpan::FromMinutes(30)));
    // Announced before the call that logs it.
    ExpectError("SpeedHunter error");
    // The answer's id is "error" and not the id of the room on show, yet it ends that room: both
    // the list and the current room are cleared, and the ticket count stays at 0.
    SpeedHunterHeaderItem::TakeReply(Room("error", {}));
    EXPECT_TRUE(player->SpeedHunters.empty());
    EXPECT_FALSE(ChallengePageUI::Current);
    EXPECT_EQ(player->SpeedHunterTicket, 0);
}

TEST_F(TimeTrialRoom, EmptySeatsShowTheirPlaceAndRewardAndTheLeaderNoGap) {
    const auto room = Room("a", TimeSpan::FromMinutes(30));
    // The slower member is added first, so the seats are right only if they are sorted by result.
    // "ann" leads with 41 and the player is second, 42.5 - 41 = 1.5 seconds behind.
    Member(*room, "me", 42.5f);
    Member(*room, "ann", 41);
    Open(room);
    RunFrames(3);

    const auto& seats = page->SpeedHunterHeaderItem->items;
    ASSERT_EQ(seats.size(), 5U);
    for (int32_t place = 1; place <= 5; ++place) {
        const SpeedHunterItem& seat = *seats[place - 1];
        EXPECT_EQ(seat.Number->GetText(), std::to_string(place));
        EXPECT_EQ(seat.GetNode().SiblingIndex(), place - 1);
        EXPECT_TRUE(seat.Rewards.front()->GetNode().IsActive()) << place;
        // Two members fill places 1 and 2, so places 3 to 5 have no time. A gap needs both a time
        // and someone ahead, which leaves place 2 alone.
        EXPECT_EQ(seat.Time->GetNode().IsActive(), place <= 2) << place;
        EXPECT_EQ(seat.TimeDifferenceGroup->IsActive(), place == 2) << place;
    }
    EXPECT_EQ(seats[1]->TimeDifference->GetText(), "+0:01,50");
    EXPECT_TRUE(seats[1]->YouMarker->IsActive());
}

TEST_F(TimeTrialRoom, APlacePaysOnceForEachRoom) {
    // Builds a new finished room with the same id on each call and returns the gems gained. Since
    // the room object is new, only what the player remembers can stop a second payment.
    const auto pay = [&]() -> int64_t {
        const auto room = Room("a", -TimeSpan::FromMinutes(1));
        room->Finished = true;
        Member(*room, "ann", 40);
        Member(*room, "me", 41);
        Open(room);
        EXPECT_TRUE(page->SpeedHunterHeaderItem->CollectButton->GetNode().IsActive());
        const int64_t before = player->HardCurrency;
        page->SpeedHunterHeaderItem->OnCollectReward();
        // Gives the claim time to run its course before the room list and the gems are read.
        RunSeconds(5);
        EXPECT_TRUE(player->SpeedHunters.empty());
        return player->HardCurrency - before;
    };

    // The second place's reward holds 10 gems.
    EXPECT_EQ(pay(), 10);
    EXPECT_THAT(player->LastClaimedIDs, testing::Contains("SpeedHunter-a"));
    // The id is already among the claimed ones, so nothing is paid, yet the checks inside pay
    // still expect the button to be shown and the room to be cleared.
    EXPECT_EQ(pay(), 0);
}

TEST_F(TimeTrialRoom, ARoomRacedWithoutAResultIsOnlyConfirmed) {
    const auto room = Room("a", -TimeSpan::FromMinutes(1));
    room->Finished = true;
    // Only "ann" has a record. With none for the player there is no place to pay, so the header
    // offers OK in place of Collect.
    Member(*room, "ann", 40);
    Open(room);
    const SpeedHunterHeaderItem& header = *page->SpeedHunterHeaderItem;
    EXPECT_FALSE(header.CollectButton->GetNode().IsActive());
    EXPECT_FALSE(header.RaceButton->GetNode().IsActive());
    EXPECT_TRUE(header.OkButton->GetNode().IsActive());

    page->SpeedHunterHeaderItem->OnOk();
    EXPECT_TRUE(player->SpeedHunters.empty());
    EXPECT_FALSE(ChallengePageUI::Current);
}

}  // namespace
}  // namespace vt
