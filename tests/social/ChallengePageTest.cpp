/*
 * Checks how the challenge page picks its scroll row, refreshes after notifications and waits for
 * a connection, and how the popup of friends' challenges reports its state. The league and the
 * account are set before the lobby is entered, as the page starts its first update there. Pending
 * kinds and the updated flag are then read between frames to tell when a refresh is due, running
 * or done.
 */
#include <gmock/gmock.h>

#include "framework/popups/PopupCapability.h"
#include "game/profile/GamePlayer.h"
#include "lobby/navigation/LobbyPages.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/LineLayout.h"
#include "social/ChallengePageFriendChallenges.h"
#include "social/ChallengePageUI.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

using ChallengePage = LobbyTest;
using Stages = std::vector<std::pair<int32_t, int32_t>>;

// Gives an instance only after a lobby with this page has been entered, and the tests dereference
// it straight away.
Ref<ChallengePageUI> Page() {
    return Singleton<ChallengePageUI>::Instance();
}

// A stage with an uneven pair comes before an earlier {0, 0}: in the second case it stands at
// index 3, and 3 - 2 = 1. Without one, the first {0, 0} counts: index 5 gives 3 in the fourth
// case. Index 1 is held at 0, and an empty list gives -1.
TEST(ChallengePageScroll, GoesTwoRowsAboveTheFirstStageThatWaits) {
    const struct {
        Stages stages;
        int32_t row;
    } cases[] = {
        {{{3, 3}, {2, 1}, {0, 0}}, 0},
        {{{3, 3}, {0, 0}, {0, 0}, {2, 0}}, 1},
        {{{3, 3}, {3, 3}}, 0},
        {{{3, 3}, {3, 3}, {3, 3}, {3, 3}, {1, 1}, {0, 0}, {0, 0}}, 3},
        {{}, -1},
    };
    for (const auto& [stages, row] : cases) {
        // The cases all differ in length, so the size in the message tells which one failed.
        EXPECT_EQ(ChallengePageUI::CurrentSoloRow(stages), row) << stages.size();
    }
}

TEST_F(ChallengePage, NotifiedKindsRefreshOnceAndThenLeave) {
    SetLeague(3);
    EnterLobby(LobbyPages::kChallenge);
    ChallengePageUI& page = *Page();
    // Lets the update that comes with entering the page finish, so that the kinds below come from
    // the notifications alone.
    RunFrames(20);
    ASSERT_TRUE(page.UpdatingData.empty());

    page.HandleNotifications({R"({"m":"speed"})", R"({"m":"speed"})"});
    EXPECT_THAT(page.UpdatingData, testing::ElementsAre("speed", "speed"));
    // A kind that is already waiting is not added again by a later batch, though one batch may
    // hold it twice.
    page.HandleNotifications({R"({"m":"speed"})"});
    EXPECT_EQ(page.UpdatingData.size(), 2);
    EXPECT_TRUE(page.UpdatedData);

    RunFrames(12);
    EXPECT_TRUE(page.UpdatingData.empty());
    const int32_t flushed = page.LastUpdateFrame;
    // An unchanged frame number over 40 more frames shows that the flush does not start another
    // one.
    RunFrames(40);
    EXPECT_EQ(page.LastUpdateFrame, flushed);
    EXPECT_TRUE(page.UpdatingData.empty());
}

TEST_F(ChallengePage, AFriendshipBatchRefetchesFriendsAndDropsItsOtherKinds) {
    SetLeague(3);
    EnterLobby(LobbyPages::kChallenge);
    ChallengePageUI& page = *Page();
    // Resets the flag, so that only the batch below can set it. The unreadable entry is passed
    // over without stopping the rest.
    page.ClearUpdatedData();
    page.HandleNotifications({"not json", R"({"m":"friendship"})", R"({"m":"daily"})"});
    EXPECT_TRUE(page.UpdatedData);
    EXPECT_TRUE(page.UpdatingData.empty());
}

TEST_F(ChallengePage, OneConnectionCheckWaitsForTheServicesHoweverOftenThePageDraws) {
    player->CloudKitID.clear();
    SetLeague(3);
    EnterLobby(LobbyPages::kChallenge);
    ChallengePageUI& page = *Page();
    page.ClearUpdatedData();
    for (int i = 0; i < 5; ++i) {
        Redraw();
    }
    RunSeconds(1);
    EXPECT_TRUE(page.IsCheckingConnection());
    EXPECT_FALSE(page.UpdatedData);
    // Without an account there is no friend bar, and the list keeps only its own margin.
    EXPECT_FALSE(page.FriendManagement->IsActive());
    EXPECT_EQ(page.Content->Padding().top, page.TopSpaceWithoutFriendBar);

    // The account alone is not enough while the platform services are missing, as they are here.
    player->CloudKitID = "account";
    RunSeconds(0.5f);
    EXPECT_TRUE(page.IsCheckingConnection());
    EXPECT_FALSE(page.UpdatedData);

    // The account was set on the player directly, so the friend bar and the wider margin appear
    // only with this redraw.
    Redraw();
    EXPECT_TRUE(page.FriendManagement->IsActive());
    EXPECT_EQ(page.Content->Padding().top, page.TopSpaceWithFriendBar);
}

TEST_F(ChallengePage, TheFriendChallengeListSaysWhenItIsEmptyOrLoadingAndAJoinClosesIt) {
    EnterLobby();
    ShowPopup<PopupChallengeList>(Ref<SpeedHunterConfig>());
    RunSeconds(1);
    PopupChallengeList& list = *Singleton<PopupChallengeList>::Instance();
    ASSERT_TRUE(list.GetNode().Get<Canvas>()->IsEnabled());
    // The state is forced by hand, and assigning anew makes the popup show it. While loading, an
    // empty list must not claim that there are no challenges.
    list.loading = true;
    list.Assign({});
    EXPECT_TRUE(list.LoadingObject->IsActiveInTree());
    EXPECT_FALSE(list.NoChallengesYet->IsActive());

    list.loading = false;
    list.Assign({});
    EXPECT_TRUE(list.NoChallengesYet->IsActive());

    for (const char* name : {"Ada", "Bo"}) {
        list.FriendChallenges.push_back(std::make_shared<FriendChallengeData>(FriendChallengeData{.name = name}));
    }
    list.Assign({});
    RunFrames();
    EXPECT_FALSE(list.NoChallengesYet->IsActive());
    const auto rows = list.GetNode().GetAllInChildren<FriendChallengeItem>();
    ASSERT_EQ(rows.size(), 2u);
    rows[1]->Join();
    RunSeconds(1);
    EXPECT_FALSE(list.GetNode().Get<Canvas>()->IsEnabled());

    // A component without its scene parts must turn the assignment down instead of reaching for
    // them.
    const Ref<PopupChallengeList> bare = Node::Create("List")->Add<PopupChallengeList>();
    bare->Assign({});
    EXPECT_FALSE(bare->IsAssigned()) << "drawn without its parts";
}

}  // namespace
}  // namespace vt
