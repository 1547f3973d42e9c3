/*
 * Feeds chat lines to the room's chat and checks which are kept, in what order, and which ids it
 * would ask the server for. Lines go straight into the message handler as encoded bytes, so ids
 * can arrive late, twice or with gaps. The kept lines can be read at once, whereas rows need a few
 * frames to be drawn. Membership comes from the records of the current room, which a test may
 * change before a redraw.
 */
#include <gmock/gmock.h>

#include "events/SpeedHunterData.h"
#include "game/controller/PublisherSettings.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "lobby/navigation/LobbyPages.h"
#include "localserver/game/Wire.h"
#include "online/network/MVNetwork.h"
#include "platform/device/Device.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/InputField.h"
#include "social/ChallengePageUI.h"
#include "social/FriendInvitation.h"
#include "social/PopupBecomeFriends.h"
#include "social/chat/ChallengeChatUI.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatItem.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The chat of an open time-trial room whose members are the player and Ann; a stranger writes there too.
class ChallengeChat : public LobbyTest {
protected:
    // The room has to be the player's and the current one before the lobby is entered, because the
    // chat opens with it. ASSERT_TRUE returns from its function, which a constructor does not
    // allow, hence SetUp.
    void SetUp() override {
        player->CloudKitID = "me";
        SetLeague(3);
        room = std::make_shared<SpeedHunterData>();
        room->ID = "room";
        for (const char* id : {"me", "ann"}) {
            room->Records.push_back(std::make_shared<SpeedHunterRecord>());
            room->Records.back()->UserID = id;
            room->Records.back()->Name = std::string("Driver ") + id;
        }
        player->SpeedHunters = {room};
        ChallengePageUI::Current = room;
        EnterLobby(LobbyPages::kChallenge);
        chat = Singleton<ChallengeChatUI>::Instance();
        ASSERT_TRUE(chat && chat->GetNode().IsActiveInTree());
    }

    /// A line as the server sends it, announcing the room's ids up to `last`.
    void Receive(int32_t id, const std::string& author, const std::string& text, int32_t last = 0) const {
        // The fields have to follow the order in which the chat reads them. Raising last to at
        // least id lets the default 0 announce the line's own id. The handler returns true even
        // for lines that it then leaves out, such as duplicates.
        const Bytes line = Reply()
                               .Byte(static_cast<int>(MessageKind::ChatLine))
                               .Byte(0)
                               .Short(id)
                               .Short(1)
                               .Short(std::max(last, id))
                               .Text("room")
                               .Text(author)
                               .WideText(text)
                               .Done();
        EXPECT_TRUE(chat->ProcessNewMessage(line));
    }

    std::vector<int32_t> Ids() const {
        std::vector<int32_t> ids;
        std::ranges::transform(chat->allMessages, std::back_inserter(ids), &ChatData::Id);
        return ids;
    }

    // IsFirst marks the line that opens a run by one author, the one that carries the plate for
    // the whole run.
    std::vector<bool> Firsts() const {
        std::vector<bool> firsts;
        std::ranges::transform(chat->allMessages, std::back_inserter(firsts), &ChatData::IsFirst);
        return firsts;
    }

    std::shared_ptr<SpeedHunterData> room;
    Ref<ChallengeChatUI> chat;
};

TEST(ChatLine, IsTheSameByPlateAndTextAlone) {
    const std::string ann = NamePlateSerialization("Ann", "04_Taxi").ToSerialized();
    const ChatData line(3, ann, "你好 👋");
    EXPECT_EQ(std::tie(line.Id, line.NamePlate.Name, line.NamePlate.Plate), std::tuple(3, "Ann", "04_Taxi"));
    // The ids 3 and 9 differ and the lines are still the same, so the id takes no part. Changing
    // the plate or the text alone is enough to tell them apart.
    EXPECT_TRUE(line.IsSame(ChatData(9, ann, "你好 👋")));
    EXPECT_FALSE(line.IsSame(ChatData(3, NamePlateSerialization("Ann", "").ToSerialized(), "你好 👋")));
    EXPECT_FALSE(line.IsSame(ChatData(3, ann, "你好")));
}

TEST_F(ChallengeChat, LinesStandInIdOrderOnceEachAndARunSharesOnePlate) {
    Receive(5, "ann", "五");
    Receive(3, "ann", "three 👋");
    Receive(4, "ann", "four");
    Receive(4, "ann", "four again, by another way");
    Receive(6, "me", "mine");
    Receive(7, "me", "mine");
    Receive(8, "ann", "mine");
    Receive(9, "stranger", "not a member");
    RunFrames(3);

    // 5, 3 and 4 are sorted on arrival, and the second 4 is dropped for its id. 7 repeats the text
    // of 6 by the same author and goes too, while 8 has that text from Ann and stays. 9 comes from
    // a non-member.
    EXPECT_THAT(Ids(), ElementsAre(3, 4, 5, 6, 8));
    EXPECT_THAT(Firsts(), ElementsAre(true, false, false, true, true));
    // Right is set for the player's own line and not for Ann's.
    EXPECT_TRUE(chat->allMessages[3]->Right);
    EXPECT_FALSE(chat->allMessages[4]->Right);
    EXPECT_EQ(chat->items.size(), 5U);
    EXPECT_FALSE(chat->BeFirst->IsActive());
}

TEST_F(ChallengeChat, TheOldestLineGoesPastFiftyAndWhatWasLetGoIsNeverAskedForAgain) {
    for (int32_t id = 1; id <= 51; ++id) {
        Receive(id, "ann", "line " + std::to_string(id));
    }
    EXPECT_EQ(chat->allMessages.size(), 50U);
    // The 51st line pushes out id 1. Ids below the oldest kept line do not count as missing, or
    // the chat would fetch 1 again and drop it again.
    EXPECT_EQ(chat->allMessages.front()->Id, 2);
    EXPECT_THAT(chat->MissingIds(), IsEmpty());

    // Ann repeats herself in 53; 52 and 54 have not come.
    Receive(53, "ann", "line 51", 55);
    Receive(55, "ann", "last", 55);
    EXPECT_THAT(chat->MissingIds(), ElementsAre(52, 54));
}

TEST_F(ChallengeChat, ADebugBuildShowsTheNetworksTroublesAmongTheLinesUnderItsOwnPlate) {
    Receive(1, "ann", "hi");
    MVNetwork::HandleError("Restarting network");
    EXPECT_EQ(chat->allMessages.size(), 1U) << "not in a release build";

    Device::Current().isDebugBuild = true;
    MVNetwork::HandleError("Restarting network");
    // The same trouble twice gives two lines, since a diagnostic line is not dropped for repeating
    // the one before. They take the ids after the newest line, 2 and 3.
    MVNetwork::HandleError("Restarting network");
    EXPECT_THAT(Ids(), ElementsAre(1, 2, 3)) << "each after the newest line, and never a repeat";
    const ChatData& debug = *chat->allMessages[1];
    EXPECT_TRUE(debug.Debug);
    EXPECT_EQ(std::tie(debug.NamePlate.Name, debug.NamePlate.Plate), std::tuple("Debug", "00_Default"));
    EXPECT_THAT(Firsts(), ElementsAre(true, true, false)) << "the two share one plate";

    // The room has lines up to 3, of which 2 never came: the diagnostic line that took its id does not stand for it.
    Receive(3, "ann", "still there?", 3);
    // A server line is not a duplicate of a diagnostic line with the same id. Both stay, the
    // server's after the diagnostic one.
    ASSERT_THAT(Ids(), ElementsAre(1, 2, 3, 3));
    EXPECT_EQ(chat->allMessages[3]->Message, "still there?");
    EXPECT_THAT(chat->MissingIds(), ElementsAre(2));

    RunFrames(5);
    // Looks for the row by the line it holds, because ids are no longer unique here.
    const auto row = std::ranges::find_if(
        chat->items, [&](const Ref<ChatItem>& item) { return item->AssignedTo() == chat->allMessages[1]; });
    ASSERT_NE(row, chat->items.end());
    const Ref<NamePlate> plate = (*row)->GetPlate((*row)->NamePlateParent[0]);
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->AssignedTo(), "Debug");
}

TEST_F(ChallengeChat, ALineOfSomeoneWhoJoinedSinceIsAskedForOnceTheRoomKnowsThem) {
    Receive(1, "ann", "hi");
    Receive(2, "bob", "I'm new here");
    Redraw();
    EXPECT_THAT(chat->MissingIds(), IsEmpty()) << "a stranger's line is not asked for again and again";

    room->Records.push_back(std::make_shared<SpeedHunterRecord>());
    room->Records.back()->UserID = "bob";
    room->Records.back()->Name = "Bob";
    // The withheld line becomes wanted only now: with Bob among the records, id 2 counts as
    // missing and can be fetched.
    Redraw();
    EXPECT_THAT(chat->MissingIds(), ElementsAre(2));
}

TEST_F(ChallengeChat, LeavingTheRoomForgetsItsLines) {
    Receive(1, "ann", "hello");
    ChallengePageUI::Current = nullptr;
    // The redraw notices that there is no current room and resets both the lines and the note of
    // having asked for recent ones, so another room starts afresh.
    Redraw();
    EXPECT_THAT(chat->allMessages, IsEmpty());
    EXPECT_EQ(chat->askedForRecentMessages, "");
}

TEST_F(ChallengeChat, ALineOfSpacesIsNotSentAndStaysTyped) {
    chat->ChatInput->SetText("   ");
    chat->Chat();
    EXPECT_EQ(chat->ChatInput->GetText(), "   ");
    // Nothing is awaited from the server, so the chat is not left blocked by a line that never
    // went out.
    EXPECT_FALSE(chat->waitingForMessage);
}

TEST_F(ChallengeChat, OfAnotherPlayersLineOnlyAFriendLinkIsTakenUp) {
    const FriendInvitation invitation{"ann", 3};
    const std::string link = fmt::format("https://velotrax.invalid/?friend=ann&id=3&code={}", invitation.CheckCode());
    const std::string plateCode = "plt=" + PublisherSettings::Get().PlateAccessCode;

    // The first line carries the codes and a valid link, the second the codes alone, so the link
    // is what makes the difference between the two rows.
    Receive(1, "ann", plateCode + " spprtcd=12345 " + link);
    Receive(2, "ann", plateCode + " spprtcd=12345");
    RunFrames(3);
    ASSERT_EQ(chat->items.size(), 2U);
    // Dereferences the search result unchecked, which holds because both rows were asserted to
    // exist.
    const auto rowOf = [&](int32_t id) {
        return *std::ranges::find_if(chat->items, [id](const auto& row) { return row->AssignedTo()->Id == id; });
    };
    EXPECT_TRUE(rowOf(1)->Invitation->IsActive());
    EXPECT_FALSE(rowOf(2)->Invitation->IsActive());

    // A copy taken before the clicks, so that a plate unlocked by either line would show as a
    // difference.
    const std::vector<std::string> platesBefore = player->ToUnlockPlates;
    rowOf(2)->OnClick();
    rowOf(1)->OnClick();
    RunFrames(3);
    EXPECT_EQ(player->ToUnlockPlates, platesBefore);
    EXPECT_TRUE(Singleton<PopupBecomeFriends>::Instance()->GetNode().IsActiveInTree());
}

}  // namespace
}  // namespace vt
