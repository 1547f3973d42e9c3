/*
 * Runs the upload of the player's own public profile and checks what it changes on both sides: the
 * token, the name, the public record, the inbox and the region. Most tests talk to the server of
 * the base fixture; AnswerWith points the settings at a scripted listener where a particular
 * answer is needed. Answers arrive while frames run, so the tests start a request and then run
 * until the state they wait for.
 */
#include <gmock/gmock.h>

#include "framework/settings/GameSettings.h"
#include "game/profile/Card.h"
#include "localserver/HttpListener.h"
#include "localserver/game/Wire.h"
#include "platform/core/log/Console.h"
#include "social/InboxMessage.h"
#include "social/PopupFriendList.h"
#include "tests/support/OnlineTest.h"

namespace vt {
namespace {

class OwnProfile : public OnlineTest {
protected:
    // Gives nothing when no answer arrives before RunUntil gives up, which is a valid outcome and
    // the reason why its result is ignored. The answer is shared with the callback, so that one
    // called after this method has returned still writes to live memory.
    std::optional<bool> AskForName(const std::string& name) {
        const auto answer = std::make_shared<std::optional<bool>>();
        PopupFriendList::TryChangeOwnName(name, [answer](bool accepted) { *answer = accepted; });
        std::ignore = RunUntil([&] { return answer->has_value(); });
        return *answer;
    }

    /// Has every upload answered with this status and these inbox messages.
    void AnswerWith(int status, const std::vector<std::string>& inbox) {
        // Captures by value, because the listener goes on answering after this method has returned
        // and its arguments may be gone.
        scripted.emplace(0, [=](const HttpListener::Request& call) {
            Reply reply = Request(AsBytes(call.body)).Answer(MessageKind::StatusWithStrings);
            reply.Byte(status).Byte(std::ssize(inbox));
            for (const std::string& message : inbox) {
                reply.WideText(message);
            }
            const Bytes bytes = reply.Done();
            // The finished message travels inside an outer reply, preceded by its own length in
            // bytes.
            return HttpListener::Reply{ToText(Reply().Short(1).Int(std::ssize(bytes)).Raw(bytes).Done())};
        });
        Game::settings().HTTPServerAddress = scripted->Address();
    }

    // Asks the server for the record instead of reading the profile, so it shows what an upload
    // has stored there. An empty answer makes at() throw.
    LeaderboardReply PublicRecord() {
        const auto rows = Ask(GameMessage::Type::LeaderboardResultNew, [](auto& m) { return m.GetLeaderboardNew({}); });
        return GameMessage::LeaderboardResultNew(rows.at(0));
    }

    std::optional<HttpListener> scripted;
};

TEST_F(OwnProfile, TheTokenIsConfirmedInTwoStepsAndNeverLogged) {
    std::string log;
    Console::SetThreshold(Console::Level::Info);
    // The sink holds a reference to the local log, so the former sink has to be back before this
    // test returns. The checks in between are EXPECT and not ASSERT, since an early return would
    // skip that.
    const Console::Sink before = Console::Redirect([&](Console::Level, std::string_view line) { log += line; });

    PopupFriendList::UpdateOwnData();
    EXPECT_TRUE(RunUntil([&] { return player->HasUpdatedOwnData; }));
    // The first step is the upload, which leaves the token unconfirmed and the update still
    // running. Only the second step ends it.
    EXPECT_FALSE(player->AccessTokenConfirmed);
    EXPECT_TRUE(PopupFriendList::UpdatingOwnData());
    EXPECT_TRUE(RunUntil([&] { return player->AccessTokenConfirmed; }));
    Console::Redirect(before);

    EXPECT_FALSE(PopupFriendList::UpdatingOwnData());
    EXPECT_EQ(player->AccessToken.size(), 36u);
    EXPECT_THAT(log, testing::HasSubstr("Confirmed access token"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(player->AccessToken)));
}

TEST_F(OwnProfile, NeitherANameNorAnAccountCanBeTakenOver) {
    ASSERT_TRUE(Register());
    BecomePlayer("bob");
    EXPECT_EQ(AskForName("driver ANN"), false);
    // The same account gets another name at once, so the refusal before it was about the name.
    EXPECT_EQ(AskForName("Bobby"), true);

    BecomePlayer("ann");
    EXPECT_EQ(AskForName("Impostor"), false);
    // An account with an empty id gets no answer at all, which is different from a refusal.
    BecomePlayer("");
    EXPECT_EQ(AskForName("Guest"), std::nullopt);
}

TEST_F(OwnProfile, ShowsTheCarRacedLastOrADefaultOne) {
    player->Cards.clear();
    ASSERT_TRUE(Register());
    EXPECT_EQ(PublicRecord().level, 1);

    const DateTime now = GamePlayer::Now();
    // The levels 2, 3, 4 and 5 go with the four use times in turn. Level 4 belongs to the card
    // used just now, so the record must show 4; neither the card never used nor the one with a
    // time of 0 may win.
    for (int level = 2;
         const int64_t lastUse : {Card::kNeverUsed, now.AddDays(-2).ToBinary(), now.ToBinary(), int64_t{0}}) {
        const auto card = player->Cards.emplace_back(std::make_shared<Card>(static_cast<MetaGame::ECard>(level)));
        card->level = level++;
        card->lastUse = lastUse;
    }
    ASSERT_TRUE(Register());
    EXPECT_EQ(PublicRecord().level, 4);
}

TEST_F(OwnProfile, EvenARefusalBringsTheNewInboxMessages) {
    player->Inbox.clear();
    player->AdminInboxID = 4;
    player->GiftIdx = 5;
    // Gifts and other messages are each measured against a mark of their own. Gift 7 is above 5
    // and message 6 is above 4, so both are taken in and become the new marks, while message 4 is
    // not above 4 and is left out. The later message ends up first in the inbox.
    AnswerWith(0, {R"({"ID":7,"Code":"gift","Message":"gift"})", R"({"ID":4,"Message":"old"})", "{broken",
                   R"({"ID":6,"Message":"new"})"});

    // The text that cannot be read is logged as an error, and does not keep the message after it
    // from being taken in.
    ExpectError("{broken");
    EXPECT_EQ(AskForName("Annie"), false);
    ASSERT_EQ(player->Inbox.size(), 2u);
    EXPECT_EQ(std::tie(player->Inbox[0]->Message, player->Inbox[1]->Message), std::tuple("new", "gift"));
    EXPECT_EQ(std::tie(player->AdminInboxID, player->GiftIdx, player->HasUpdatedOwnData), std::tuple(6, 7, false));
}

TEST_F(OwnProfile, TheServerCanResetAName) {
    // With this status the request counts as accepted, yet the player ends up with a generated
    // name of the prefix and five more characters instead of "Rude".
    AnswerWith(45, {});
    EXPECT_EQ(AskForName("Rude"), true);
    EXPECT_THAT(player->Name, testing::MatchesRegex("NAMERESET_....."));
}

TEST_F(OwnProfile, AnAnswerForTheLastAccountConfirmsNothingForThisOne) {
    PopupFriendList::UpdateOwnData();
    BecomePlayer("bob");
    // Waits for the end of the update, since the flag checked next is expected never to be set and
    // cannot be waited for.
    EXPECT_TRUE(RunUntil([] { return !PopupFriendList::UpdatingOwnData(); }));
    EXPECT_FALSE(player->HasUpdatedOwnData);
}

TEST_F(OwnProfile, OnlyTheChinaEditionAsksForTheRegionAndOnlyOnce) {
    PopupFriendList::CNGeoLocation();
    EXPECT_FALSE(Network().HasMessageOfType(GameMessage::Type::GeoLocation));

    Game::settings().CNVersion = true;
    PopupFriendList::CNGeoLocation();
    EXPECT_TRUE(RunUntil([&] { return player->Region == "BJ"; }));
    // The region is known by now, so this call must send nothing.
    PopupFriendList::CNGeoLocation();
    EXPECT_FALSE(Network().HasMessageOfType(GameMessage::Type::GeoLocation));
}

}  // namespace
}  // namespace vt
