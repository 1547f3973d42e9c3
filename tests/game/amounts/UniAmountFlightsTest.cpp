/*
 * Follows a reward from its grant to the moment the top bar counts it: the balance changes at
 * once, while the counter keeps its old text until icons have flown to it from the reward tile.
 * The tests grant and launch in one step, then run frames or seconds and compare icons, counter
 * texts and blocking flags. They also cover flights that are stopped midway, a grant that has no
 * flight and a boost that opens a popup.
 */
#include "framework/popups/PopupSpecialReward.h"
#include "framework/popups/PopupSystem.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/profile/GamePlayer.h"
#include "lobby/TopBarUI.h"
#include "lobby/toolkit/SinkEffect.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/RewardsTest.h"

namespace vt {
namespace {

using enum UIAnim::BlockingType;

class RewardFlights : public RewardsTest {
protected:
    // The tile must hold the reward before the flight starts from it, and the change is announced
    // before the flight, so the counter has to resist an update that it has already been told of.
    void GrantAndFly(const UniAmount& reward) {
        const Ref<UniAmountUI> tile = At<UniAmountUI>("Page/Tile");
        tile->Assign(reward);
        reward.Collect();
        MPBehaviour::NotifyChange(player);
        reward.VisualCollect(tile);
    }

    // Landed icons stay in the tree as disabled images, so only enabled ones count as flying.
    static std::vector<Ref<Image>> FlyingIcons() {
        auto icons = NodeAt("Toasts/Flying")->GetAllInChildren<Image>();
        std::erase_if(icons, [](Ref<Image> icon) { return !icon->IsEnabled(); });
        return icons;
    }
};

TEST_F(RewardFlights, GemsFlyFromTheirTileToTheCounterWhichWaitsForThem) {
    GrantAndFly(UniAmount::Currency(UniIDs::HardCurrency, 1000));
    RunFrames(2);
    ASSERT_EQ(FlyingIcons().size(), 8);
    const Ref<Image> icon = FlyingIcons().front();
    EXPECT_LT(glm::distance(icon->GetNode().Position(), NodeAt("Page/Tile")->Position()), 40);

    // The repeated notice in mid-flight must not let the new balance through: the text stays at
    // 100, and reads 1,100 only after landing.
    RunSeconds(0.6f);
    MPBehaviour::NotifyChange(player);
    EXPECT_EQ(bar->HardCurrency->GetText(), "100");

    RunSeconds(2);
    EXPECT_LT(glm::distance(icon->GetNode().Position(), bar->HCTarget->GetNode().Position()), 80);
    EXPECT_GT(bar->HCTarget->LastBump, 0);
    EXPECT_TRUE(FlyingIcons().empty());
    EXPECT_EQ(bar->HardCurrency->GetText(), "1,100");
    EXPECT_FALSE(UIAnim::IsBlocking(HC));
}

TEST_F(RewardFlights, AStopAtAnyMomentLeavesEveryCounterRight) {
    // Balances are reset in each round, so every stop must end at 100 + 50 and 1000 + 500.
    for (const float seconds : {0.0f, 0.3f, 0.9f, 1.5f}) {
        SCOPED_TRACE(seconds);
        player->HardCurrency = 100;
        player->SoftCurrency = 1000;
        GrantAndFly(UniAmount::Currency(UniIDs::HardCurrency, 50));
        GrantAndFly(UniAmount::Currency(UniIDs::SoftCurrency, 500));
        RunSeconds(seconds);

        UIAnim().StopAllChains();
        RunFrames(2);

        EXPECT_EQ(bar->HardCurrency->GetText(), "150");
        EXPECT_EQ(bar->SoftCurrency->GetText(), "1,500");
        EXPECT_EQ(bar->HardCurrency->GetNode().LocalScale(), Vec3(1));
        EXPECT_FALSE(UIAnim::IsBlocking(HC) || UIAnim::IsBlocking(SC));
        EXPECT_TRUE(FlyingIcons().empty());
    }
}

TEST_F(RewardFlights, EnergyCountsOnlyOnceItHasLandedEvenThroughAStop) {
    player->Energy = 10;
    GrantAndFly(UniAmount::Currency(UniIDs::Energy, 5));
    RunSeconds(0.2f);
    UIAnim().StopAllChains();

    // LastBump is negative until something lands. The two-second limit ends the wait if nothing
    // ever does.
    for (const float start = Time::Now(); bar->EnergyTarget->LastBump < 0; RunFrames()) {
        ASSERT_EQ(bar->Energy->GetText(), "10/30");
        ASSERT_LT(Time::Now() - start, 2);
    }
    RunSeconds(0.5f);
    EXPECT_EQ(bar->Energy->GetText(), "15/30");
    EXPECT_FALSE(UIAnim::IsBlocking(Energy));
}

TEST_F(RewardFlights, ACounterWhoseRewardNeverFliesCatchesUpByItself) {
    // Nothing is launched here, so the counter must release itself between 2.9 and 4.1 seconds.
    UniAmount::Currency(UniIDs::SoftCurrency, 500).Collect();
    RunSeconds(2.9f);
    EXPECT_EQ(bar->SoftCurrency->GetText(), "1,000");
    RunSeconds(1.2f);
    EXPECT_EQ(bar->SoftCurrency->GetText(), "1,500");
}

TEST_F(RewardFlights, ABoostOpensTheSpecialRewardPopupInstead) {
    const UniAmount boost = UniAmount::Make(UniAmount::Type::MAGNETSECONDS, "", 3600);
    boost.VisualCollect({});
    EXPECT_TRUE(PopupSystem::ShowingPopup());
    EXPECT_EQ(Singleton<PopupSpecialReward>::Instance()->Reward->AssignedTo(), boost);
}

TEST(FlyingItemCount, GrowsSlowlyUpToFifteen) {
    // Zero and negative counts still give one icon.
    for (const auto [count, icons] : {std::pair{-5, 1}, {0, 1}, {1, 1}, {10, 2}, {100, 4}, {1000, 8}, {10000, 15}}) {
        EXPECT_EQ(UniAmount::FlyingItemCount(count), icons) << count;
    }
}

}  // namespace
}  // namespace vt
