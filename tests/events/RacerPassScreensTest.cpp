#include "events/PopupTrophyHunt.h"
#include "events/RewardSummaryItem.h"
#include "events/TrophyHuntButton.h"
#include "events/TrophyHuntItem.h"
#include "events/TrophyHuntSettings.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/localdata/LowImportantData.h"
#include "lobby/toolkit/SinkEffect.h"
#include "lobby/toolkit/UIAnim.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "progress/SeasonData.h"
#include "progress/TaskSettings.h"
#include "shop/PopupSubscription.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

class RacerPassScreens : public LobbyTest {
protected:
    RacerPassScreens() {
        player->RemoteSeason->ID = player->TrophyHuntWeek = 2702;
        player->TrophyHuntConfigIdx = 0;
    }

    static std::vector<bool> FilledSlots(const TrophyHuntButton& button) {
        std::vector<bool> filled;
        for (const Ref<Node>& slot : button.FilledSlots) {
            filled.push_back(slot->IsActive());
        }
        return filled;
    }
};

TEST_F(RacerPassScreens, WonTokensFlyIntoTheSlotsThatTheyFillWhileTheButtonWaits) {
    // The first step is free and each next one takes five: six points are one towards the step at ten.
    player->TrophyHuntTokens = 6;
    player->UndergroundRewardsClaimed = 0b11;
    EnterLobby();
    const TrophyHuntButton& button = *lobby->TrophyHuntButton;
    ASSERT_EQ(FilledSlots(button), (std::vector{true, false, false, false, false}));

    const Ref<UniAmountUI> tile = Node::Create("Tile", lobby->GetNode())->Add<UniAmountUI>();
    const UniAmount tokens = UniAmount::Currency(UniIDs::TrophyHuntTokens, 2);
    tokens.Collect();
    MPBehaviour::NotifyChange(player);
    tokens.VisualCollect(tile);
    RunFrames(2);
    EXPECT_TRUE(UIAnim::IsBlocking(UIAnim::BlockingType::THToken));
    EXPECT_EQ(FilledSlots(button), (std::vector{true, false, false, false, false}));

    RunSeconds(5);
    EXPECT_FALSE(UIAnim::IsBlocking(UIAnim::BlockingType::THToken));
    EXPECT_EQ(player->TrophyHuntTokens, 8);
    EXPECT_EQ(FilledSlots(button), (std::vector{true, true, true, false, false}));
    std::vector<bool> hit;
    for (const Ref<SinkEffect>& slot : button.Slots) {
        hit.push_back(slot->LastBump > 0);
    }
    EXPECT_EQ(hit, (std::vector{false, true, true, false, false}));
}

// The glow frames the side whose reward can be claimed, and a sponsor reward that waits for the sponsor pass shakes
// now and then to say so. Each case opens the pass afresh, so that its rows set out at rest.
TEST_F(RacerPassScreens, AReachedStepLightsTheSideThatCanBeClaimedAndNudgesTheSponsorsWithoutThePass) {
    player->TrophyHuntTokens = 12;
    EnterLobby();

    struct Case {
        const char* name;
        bool hasPass;
        uint64_t freeClaimed;
        bool freeGlows, sponsorGlows, nudges;
    };
    for (const auto& [name, hasPass, freeClaimed, freeGlows, sponsorGlows, nudges] : {
             Case{"the pass, the free rewards claimed", true, 0b111, false, true, false},
             Case{"the pass, nothing claimed", true, 0, true, true, false},
             Case{"no pass, nothing claimed", false, 0, true, false, true},
             Case{"no pass, the free rewards claimed", false, 0b111, false, false, true},
         }) {
        player->TrophyHuntSingleWeek = hasPass ? player->TrophyHuntWeek : 0;
        player->UndergroundRewardsClaimed = freeClaimed;
        MPBehaviour::NotifyChange(player);
        ShowPopup<PopupTrophyHunt>(player);
        RunSeconds(1);
        const std::vector<Ref<TrophyHuntItem>>& rows = Singleton<PopupTrophyHunt>::Instance()->items;
        ASSERT_GT(rows.size(), 3U) << name;

        // The second step is reached by twelve tokens, the fourth is not.
        const Node& reached = rows[1]->GetNode();
        const Node& unreached = rows[3]->GetNode();
        float turned = 0;
        float unreachedTurned = 0;
        for (float elapsed = 0; elapsed < 3; elapsed += 0.05f) {
            RunSeconds(0.05f);
            turned = std::max(turned, std::abs(reached.Find("Sponsor/Reward")->LocalEuler().z));
            unreachedTurned = std::max(unreachedTurned, std::abs(unreached.Find("Sponsor/Reward")->LocalEuler().z));
        }
        EXPECT_EQ(reached.Find("Free/Glow")->IsActive(), freeGlows) << name;
        EXPECT_EQ(reached.Find("Sponsor/Glow")->IsActive(), sponsorGlows) << name;
        EXPECT_EQ(turned > 1, nudges) << name;
        EXPECT_FALSE(unreached.Find("Free/Glow")->IsActive()) << name;
        EXPECT_FALSE(unreached.Find("Sponsor/Glow")->IsActive()) << name;
        EXPECT_LT(unreachedTurned, 1) << name;
        PopupSystem::HideAll();
        RunSeconds(1);
    }
}

TEST_F(RacerPassScreens, TheSponsorOfferSumsTheWeeksRewardsByKind) {
    EnterLobby();
    ShowPopup<PopupSubscription>(Game::settings().TrophyHunt->SubscriptionIAP.mainID());
    RunSeconds(1);

    // Gems are four steps' 30 but the first, whose place the plate takes while it has not been won.
    std::vector<std::string> counts;
    for (const Ref<RewardSummaryItem>& row : Singleton<PopupSubscription>::Instance()->Rewards) {
        counts.push_back(row->GetNode().IsActive() ? row->Count->GetText() : "");
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"x90", "x4900", "x118", "x8", "x3", "x3"}));
}

TEST_F(RacerPassScreens, ATasksWayToThePassOpensIt) {
    EnterLobby();
    TaskSettings::GoTo("GoTo_RacerPass");
    RunSeconds(1);
    EXPECT_TRUE(Singleton<PopupTrophyHunt>::Instance()->popup.canvas->IsEnabled());
}

TEST_F(RacerPassScreens, APassThatLosesItsProfileAsItOpensStopsScrolling) {
    // Tokens won since the pass was last seen make it animate the steps that they unlock.
    player->TrophyHuntTokens = 12;
    EnterLobby();
    Game::lowImportantData->RPSeenUnlockWeek = player->TrophyHuntWeek;
    Game::lowImportantData->RPSeenUnlockTokens = 0;
    ShowPopup<PopupTrophyHunt>(player);
    Singleton<PopupTrophyHunt>::Instance()->Unassign();
    RunSeconds(1);
    EXPECT_TRUE(Singleton<PopupTrophyHunt>::Instance()->popup.canvas->IsEnabled());
}

}  // namespace
}  // namespace vt
