/*
 * Runs the popup's wheel page inside a live lobby and checks what a ten-spin sequence needs and
 * when it takes effect. The fixture opens the page and waits a second, so each test starts with a
 * popup that can be driven directly.
 */
#include <gmock/gmock.h>

#include "events/BigEventConfig.h"
#include "events/bigevent/PopupBigEvent.h"
#include "framework/settings/GameSettings.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

class BigEventPopup : public LobbyTest {
protected:
    BigEventPopup() {
        EnterLobby();
        PopupBigEvent::Open(PopupBigEvent::kWheelPage);
        RunSeconds(1);
        popup = Singleton<PopupBigEvent>::Instance();
    }

    Ref<PopupBigEvent> popup;
};

TEST_F(BigEventPopup, TenSpinsNeedTenMedals) {
    player->Event2 = 9;
    MPBehaviour::NotifyChange(player);
    RunFrames(2);
    EXPECT_TRUE(popup->SpinOneBadge->IsActive());
    EXPECT_FALSE(popup->SpinTenBadge->IsActive());

    popup->SpinWheelTen();
    RunFrames(2);
    EXPECT_FALSE(popup->IsSpinning());
    EXPECT_EQ(player->Event2, 9);
}

TEST_F(BigEventPopup, ASequenceCutShortSpendsAndGrantsNothing) {
    player->Event2 = 10;
    const int64_t coins = player->SoftCurrency;
    popup->SpinWheelTen();
    RunFrames(10);
    ASSERT_TRUE(popup->IsSpinning());

    // Ends the sequence in mid-spin. The thirty seconds that follow give a late payment or reward
    // time to show itself.
    Destroy(popup->GetNode());
    RunSeconds(30);
    EXPECT_EQ(player->Event2, 10);
    EXPECT_EQ(player->EventSpins, 0);
    EXPECT_EQ(player->SoftCurrency, coins);
}

}  // namespace
}  // namespace vt
