/*
 * Checks that the answer to a friend list fetch reaches the current player even when the popup
 * that asked for it has been destroyed. Each pass becomes another player, gives it a stale friend,
 * opens the popup and then either removes the scene or leaves it. The popup's own state is checked
 * only on the pass where it survives.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/settings/GameSettings.h"
#include "platform/scene/Scene.h"
#include "platform/ui/graphics/Text.h"
#include "social/PopupFriendList.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/ProfileProbe.h"

namespace vt {
namespace {

using FriendList = OnlineTest;

TEST_F(FriendList, AFetchReplacesTheListWhetherOrNotThePopupIsStillThere) {
    for (const bool lobbyGone : {true, false}) {
        SCOPED_TRACE(lobbyGone ? "the lobby has gone" : "the popup is open");
        // A player whom the server does not know yet has no friends there, and is uploaded.
        BecomePlayer(lobbyGone ? "gone" : "open");
        // The stale entry gives the wait below its meaning: once the list has been seen with a
        // friend, finding it empty shows that the fetch has replaced it.
        player->FriendList = {std::make_shared<FriendData>(FriendData{.userID = "old", .name = "Old Pal"})};
        const Ref<ProfileProbe> profileView = Node::Create("")->Add<ProfileProbe>();
        profileView->Assign(player);
        const Ref<Node> scene = Spawn(R"(
            Canvas: {}
            children:
              - use: screens/popups/layer
                children: [{name: PopupFriendList, use: screens/social/PopupFriendList}]
        )");
        const Ref<PopupFriendList> popup = Singleton<PopupFriendList>::Instance();

        PopupFriendList::Open();
        ASSERT_TRUE(popup->loading);
        if (lobbyGone) {
            DestroyNow(scene);
        }

        ASSERT_TRUE(RunUntil([&] { return player->FriendList.empty(); }));
        EXPECT_GT(profileView->draws, 1);
        EXPECT_TRUE(RunUntil([&] { return player->HasUpdatedOwnData; }));
        if (!lobbyGone) {
            EXPECT_FALSE(popup->loading);
            EXPECT_THAT(popup->TitleText->GetText(),
                        testing::EndsWith(fmt::format(" 0/{}", Game::settings().GetMaxFriendCount())));
            // The other pass destroyed its scene before the answer came. Either way the next pass
            // starts without this popup and finds its own through the singleton.
            DestroyNow(scene);
        }
    }
}

}  // namespace
}  // namespace vt
