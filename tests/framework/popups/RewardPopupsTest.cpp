/*
 * Shows reward popups and rows with prepared amounts, then checks the texts they display and what
 * the player owns afterwards. Popups are driven by taps on their buttons, with time run in
 * between, while rows are assigned directly. Many checks assign or draw the same object twice,
 * since a repeated draw must not pay again and a reused row must not keep old content.
 */
#include "events/BigEventConfig.h"
#include "events/MilestoneConfig.h"
#include "framework/popups/PopupSingleCard.h"
#include "framework/popups/PopupSpecialReward.h"
#include "framework/popups/PopupStreamlining.h"
#include "framework/popups/PopupSystem.h"
#include "framework/popups/rows/RevealSummaryItems.h"
#include "framework/popups/rows/RewardChanceItem.h"
#include "framework/popups/rows/RewardsItem.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/RewardsTest.h"

namespace vt {
namespace {

using RewardPopups = RewardsTest;

TEST_F(RewardPopups, APlateIsGrantedOnceHoweverOftenItIsDrawn) {
    Game::settings().PlateConversionGems = 25;
    const UniAmount plate = UniAmount::Make(UniAmount::Type::PLATE, "47_Hairpin", 1);
    const Ref<PopupSpecialReward> popup = Singleton<PopupSpecialReward>::Instance();

    const auto actionsBefore = player->ActionCounter;
    ShowPopup<PopupSpecialReward>(plate);
    // A language change draws the open popup again. The counter has to rise by one in total, so
    // the grant belongs to showing the popup and not to drawing it.
    Game::RefreshLanguage();
    EXPECT_EQ(player->ActionCounter, actionsBefore + 1);
    EXPECT_EQ(player->HardCurrency, 100);
    EXPECT_FALSE(popup->ConversionObject->IsActive());

    // The player now has the plate already, so it turns into 25 gems: 100 becomes 125. A second
    // payment on the redraw would make it 150.
    player->ToUnlockPlates = {plate.id};
    ShowPopup<PopupSpecialReward>(plate);
    Game::RefreshLanguage();
    EXPECT_EQ(player->HardCurrency, 125);
    EXPECT_TRUE(popup->ConversionResultHC->IsActiveInTree());

    RunSeconds(1);
    Tap("PopupSpecialReward/Card/Body/Ok");
    RunSeconds(1);
    EXPECT_FALSE(PopupSystem::ShowingPopup());
}

TEST_F(RewardPopups, ACoveredPriceIsPaidWholeOrNotAtAll) {
    struct Case {
        // The price is 6 coupons, of which 4 are paid in coupons and the missing 2 with 1680 gems.
        // With 4 coupons and 1700 gems, 20 gems remain. One coupon or one gem too few leaves both
        // balances as they were.
        int64_t coupons, gems, couponsLeft, gemsLeft;
        bool bought;
    };
    for (const auto [coupons, gems, couponsLeft, gemsLeft, bought] :
         {Case{4, 1700, 0, 20, true}, Case{3, 1700, 3, 1700, false}, Case{4, 1679, 4, 1679, false}}) {
        player->CouponCar = coupons;
        player->HardCurrency = gems;
        bool ran = false;
        ShowPopup<PopupStreamlining>(
            Streamlining{UniAmount::Currency(UniIDs::CouponCar, 6), UniAmount::Currency(UniIDs::CouponCar, 4),
                         UniAmount::Currency(UniIDs::HardCurrency, 1680), [&] { ran = true; }});
        RunSeconds(1);
        Tap("PopupStreamlining/Card/Body/Buttons/Confirm");
        RunSeconds(1);

        EXPECT_EQ(player->CouponCar, couponsLeft);
        EXPECT_EQ(player->HardCurrency, gemsLeft);
        // The action runs only if the price was paid, so it cannot hand out anything after a
        // refused purchase.
        EXPECT_EQ(ran, bought);
    }
}

TEST_F(RewardPopups, LeavingTheSingleCardRunsItsAction) {
    // Counts the calls instead of setting a flag, so an action that ran twice would be noticed.
    int returns = 0;
    ShowPopup<PopupSingleCard>(MultiAssignment<std::shared_ptr<GamePlayer>, std::shared_ptr<SingleCardData>>{
        player, std::make_shared<SingleCardData>(ECardType::AdfreeCard, [&] { ++returns; })});
    RunSeconds(1);
    Tap("PopupSingleCard/Card/Header/Close");
    EXPECT_EQ(returns, 1);
}

TEST_F(RewardPopups, RowsShowChancesAndRangesAndForgetOldRewards) {
    RewardChanceItem& chance = *At<RewardChanceItem>("Page/Chance");
    // A decimal is written only where it is needed: 0.125 gives 12.5%, but 0.5 gives 50% and not
    // 50.0%.
    for (const auto& [share, text] : {std::pair{0.125f, "12.5%"}, {0.5f, "50%"}}) {
        chance.Assign(std::make_shared<LuckyWheelTier>(1, share, UniAmount::Currency(UniIDs::Energy, 1)));
        EXPECT_EQ(chance.ChanceText->GetText(), text);
    }

    RewardsItem& row = *At<RewardsItem>("Page/Ranks");
    row.Assign(std::make_shared<MilestoneStep>(
        MilestoneStep{.Requirement = 60, .Rewards = {UniAmount::Currency(UniIDs::Energy, 1)}, .PreRequirement = 30}));
    // The range starts one above the previous requirement: 30 + 1 to 60.
    EXPECT_EQ(row.NumberText->GetText(), "31-60");
    EXPECT_EQ(row.mItems.size(), 1);

    // The same row gets a step without rewards or a previous requirement, so it shows a single
    // number and has to drop the item from before.
    row.Assign(std::make_shared<MilestoneStep>(60));
    EXPECT_EQ(row.NumberText->GetText(), "60");
    EXPECT_TRUE(row.mItems.empty());
}

TEST_F(RewardPopups, OnlyADuplicateCarShowsWhatItBecame) {
    const Ref<RevealSummaryItem> row = Spawn(R"(
        RevealSummaryItem: {ConvertGroup: Converted, ConvertedTo: [Converted], Animator: .}
        CanvasGroup: {}
        Animator: {controller: reveal_row}
        children: [{name: Converted, use: widgets/amount}])")
                                           ->Get<RevealSummaryItem>();
    const auto owned = std::make_shared<Card>(MetaGame::ECard::APEX);
    // The player owns the first card before either is shown, which makes the second one of the
    // same kind a duplicate.
    player->AddCard(owned);

    row->Assign(owned);
    EXPECT_FALSE(row->ConvertGroup->IsActive());

    const auto duplicate = std::make_shared<Card>(MetaGame::ECard::APEX);
    // The conversion is filled in by hand, so the row has only to display it.
    duplicate->ConvertedItems = {UniAmount::Currency(UniIDs::Snippet, 20)};
    // The first card left the group hidden in this same row, so assigning the duplicate has to
    // switch it on again.
    row->Assign(duplicate);
    EXPECT_TRUE(row->ConvertGroup->IsActive());
    EXPECT_EQ(row->ConvertedTo.front()->CountText->GetText(), "x20");
}

}  // namespace
}  // namespace vt
