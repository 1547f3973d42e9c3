/*
 * Checks which deals the shop page shows, when their windows open and close, and that the side
 * bar's shortcuts agree. The tests enter the lobby on the shop page, change the profile or the
 * clock, redraw, and read the page and the shortcuts. The page follows a redraw, but the shortcuts
 * are rebuilt on a timer, so checks on them need RedrawAll. Looking at the page can itself change
 * the profile: the starter deal's window is opened by the first look that finds the player
 * eligible.
 */
#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "framework/component/Singleton.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "lobby/navigation/SpecialListItem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Assets.h"
#include "platform/ui/canvas/Canvas.h"
#include "progress/ScheduleRecord.h"
#include "progress/SeasonData.h"
#include "shop/ShopDealConfig.h"
#include "shop/SnippetOfferState.h"
#include "shop/StarterDealConfig.h"
#include "shop/exchange/PopupCurrencyConversion.h"
#include "shop/offers/PopupSnippetShop.h"
#include "shop/offers/ShopDealUI.h"
#include "shop/offers/SnippetShopItem.h"
#include "shop/offers/StarterDealUI.h"
#include "shop/page/ShopUI.h"
#include "tests/support/LobbyTest.h"
#include "tests/support/ProfileProbe.h"

namespace vt {
namespace {

/// The deals on the shop page, and the side bar's shortcuts to them.
class ShopDeals : public LobbyTest {
protected:
    ShopDeals() { EnterLobby("ShopPage"); }

    static ShopUI& Shop() { return *Singleton<ShopUI>::Instance(); }
    static const StarterDealConfig& Starter() { return *Game::settings().StarterDealConfig; }

    /// After the side bars' next rebuild, which comes once a second.
    void RedrawAll() {
        Redraw();
        RunSeconds(1.1f);
    }

    // Finds a shortcut by name, passing over empty entries. A disabled shortcut is still in the
    // list, so tests read Enabled rather than look for its absence. The name must be that of an
    // existing shortcut, because the result is dereferenced directly.
    const SpecialListData& Shortcut(std::string_view name) const {
        const auto item = std::ranges::find_if(lobby->specialItems, [name](const Ref<SpecialListItem>& each) {
            return each && each->AssignedTo()->Name == name;
        });
        return *(*item)->AssignedTo();
    }

    // Collects the deals of the active cards, in the order of the page. Cards that are switched
    // off are left out without reading what they were assigned.
    std::vector<Ref<ShopDealConfig>> ShownDeals() const {
        std::vector<Ref<ShopDealConfig>> shown;
        for (const OptionalRef<ShopDealUI>& card : Shop().ShopDealUIs) {
            if (card->GetNode().IsActive()) {
                shown.push_back(card->AssignedTo());
            }
        }
        return shown;
    }

    // Puts back the purchase, the window and the league, but not the cards: a car added by one
    // case is still owned in the next.
    void ResetStarterDeal() const {
        player->StartDealBought = false;
        player->StartDealExpire = 0;
        player->_HighestLeague = MetaGame::League::League1;
    }
};

TEST_F(ShopDeals, ADealsRewardsReachTheViewsAsOneChange) {
    const Ref<ProfileProbe> probe = Node::Create("")->Add<ProfileProbe>();
    probe->Assign(player);
    // Taken after Assign, which draws once itself, so the difference counts only the draws caused
    // by the rewards.
    const int before = probe->draws;
    const int64_t gems = player->HardCurrency;

    UniAmount::ExpandAndCollect(Starter().OtherRewards.Items);
    // The bundle holds several rewards, yet the views are told once, after the whole bundle, and
    // do not draw a half-granted state.
    EXPECT_EQ(probe->draws, before + 1);
    EXPECT_EQ(player->HardCurrency, gems + 120);
    PopupSystem::HideAll();
}

TEST_F(ShopDeals, TheStarterDealsWindowOpensAtTheFirstLookFromItsLeagueAndLastsItsDuration) {
    EXPECT_FALSE(Shop().ShowsStarterDeal());
    // Zero means that no window has been opened yet; looking at the page below the deal's league
    // must leave it so.
    EXPECT_EQ(player->StartDealExpire, 0);

    SetLeague(2);
    // Noted before the redraw that opens the window, hence the tolerance of one second on its
    // length.
    const DateTime opened = GamePlayer::Now();
    RedrawAll();
    ASSERT_TRUE(Shop().ShowsStarterDeal());
    EXPECT_NEAR((DateTime::FromBinary(player->StartDealExpire) - opened).TotalSeconds(), Starter().DurationSeconds, 1);
    EXPECT_TRUE(Shortcut("StarterDeal").Enabled);

    // Later looks leave the window where it is.
    const int64_t end = player->StartDealExpire;
    // Leaves about a minute of the window, so the deal is still shown. The 61 seconds that follow
    // carry the clock past its end.
    AdvanceClock(Starter().DurationSeconds - 60.0);
    RedrawAll();
    EXPECT_EQ(player->StartDealExpire, end);
    EXPECT_TRUE(Shop().ShowsStarterDeal());

    AdvanceClock(61);
    RedrawAll();
    EXPECT_FALSE(Shop().ShowsStarterDeal());
    EXPECT_FALSE(Shortcut("StarterDeal").Enabled);
}

TEST_F(ShopDeals, TheStarterDealIsNotOfferedBeyondItsLeaguesOnceBoughtOrToAnOwnerOfItsCar) {
    struct Case {
        const char* what;
        std::function<void(GamePlayer&)> arrange;
        bool opensWindow;
    };
    // One league above the last in which the deal may start, taken from the configuration so that
    // the case follows a change of the limit.
    const auto beyond = static_cast<MetaGame::League>(static_cast<int>(Starter().LimitStartLeagueMax) + 1);
    // The order matters: the last case adds the deal's car, which ResetStarterDeal does not take
    // away, so a case placed after it would start with the car owned.
    const std::vector<Case> cases = {
        {"first seen beyond its last league", [beyond](GamePlayer& p) { p._HighestLeague = beyond; }, false},
        {"bought",
         [](GamePlayer& p) {
             p._HighestLeague = MetaGame::League::League2;
             p.StartDealBought = true;
         },
         false},
        {"its car owned",
         [](GamePlayer& p) {
             p._HighestLeague = MetaGame::League::League2;
             p.AddCard(std::make_shared<Card>(Starter().Car));
         },
         true},
    };
    for (const Case& each : cases) {
        ResetStarterDeal();
        each.arrange(*player);
        Redraw();
        EXPECT_FALSE(Shop().ShowsStarterDeal()) << each.what;
        // Owning the car hides the deal but does not stop its window from opening, whereas a
        // purchase or too high a league leaves StartDealExpire at zero.
        EXPECT_EQ(player->StartDealExpire != 0, each.opensWindow) << each.what;
    }
}

TEST_F(ShopDeals, TheStarterDealShowsItsSkinOnTheCarOnlyWhileTheSkinIsKnown) {
    SetLeague(2);
    RedrawAll();
    StarterDealUI& row = *Shop().StarterDeal;
    // Looks at the canvas, because the popup's instance exists whether or not it is open.
    const auto isDetailsOpen = [] { return Singleton<PopupCardDetails>::Instance()->popup.canvas->IsEnabled(); };
    row.OnViewSkin();
    RunFrames(3);
    EXPECT_TRUE(isDetailsOpen());
    // The popup has to be closed again, or the check after the second OnViewSkin would see this
    // first opening.
    PopupSystem::HideAll();
    RunFrames(3);

    // Works on a copy, so the unknown skin id does not reach the shared settings.
    const Ref<StarterDealConfig> renamed = Assets::Copy(Starter());
    renamed->SkinReward.id = "RETIRED_sk1";
    row.Assign(renamed);
    row.OnViewSkin();
    RunFrames(3);
    EXPECT_FALSE(isDetailsOpen());
    Destroy(renamed);
}

TEST_F(ShopDeals, AShopDealIsShownFromItsLeagueWhileScheduledAndUntilItIsBought) {
    // Windows open by the server's clock.
    Game::LastServerTime = GamePlayer::Now().ToLocal();
    SetLeague(4);
    RedrawAll();
    EXPECT_THAT(ShownDeals(), testing::IsEmpty());
    EXPECT_FALSE(Shortcut("ShopDeal").Enabled);

    SetLeague(5);
    RedrawAll();
    // One deal a week is in the schedule.
    const std::vector<Ref<ShopDealConfig>> shown = ShownDeals();
    // The player's league now allows the deals, but the schedule still picks one, so a single card
    // is active.
    ASSERT_EQ(shown.size(), 1U);
    const ShopDealConfig& deal = *shown.front();
    EXPECT_EQ(Shop().FeaturedShopDeal(), shown.front());
    EXPECT_TRUE(Shortcut("ShopDeal").Enabled);
    // The shortcut counts down to the end of the deal's scheduled window, not to a time of its
    // own.
    EXPECT_EQ(Shortcut("ShopDeal").EndTime, DateTime::FromBinary(ScheduleRecord::Get(player, deal.Name())->EndTime));
    // A skin counts as offered only while a deal that contains it is on show; the second id
    // belongs to no such deal.
    EXPECT_TRUE(Shop().OffersSkin(deal.Rewards.Items.front().id));
    EXPECT_FALSE(Shop().OffersSkin("TRUE86_sk1"));

    // A grant that has not gone through yet does not count as bought.
    player->BoughtSpecialDeals.emplace_back(deal.Name(), /*isProcessed=*/false);
    RedrawAll();
    EXPECT_EQ(ShownDeals().size(), 1U);

    // Marking the same record as processed is what takes the deal off the page and clears its
    // shortcut.
    player->BoughtSpecialDeals.back().processed = true;
    RedrawAll();
    EXPECT_THAT(ShownDeals(), testing::IsEmpty());
    EXPECT_FALSE(Shop().FeaturedShopDeal());
    EXPECT_FALSE(Shortcut("ShopDeal").Enabled);
}

TEST_F(ShopDeals, ABlueprintOfferIsSoldThroughTheExchangeAndCountsDownItsStock) {
    player->ActiveSeason =
        std::make_shared<SeasonData>(SeasonData{.ID = 7, .EndTime = GamePlayer::Now().AddDays(3).ToBinary()});
    // Enough for both purchases below, so neither exchange can fail for want of snippets.
    player->Snippet = 10'000;
    Shop().OnSnippetShop();
    RunSeconds(1);
    ASSERT_FALSE(player->SnippetShop.empty());

    // One round buys an offer with a limited stock and one without. Left is above zero only for
    // the first kind; for the other it is no count and must stay unchanged.
    for (const bool isLimited : {true, false}) {
        const auto row = std::ranges::find_if(Singleton<PopupSnippetShop>::Instance()->Items, [&](const auto& item) {
            return item && item->IsAssigned() && (item->AssignedTo()->Left > 0) == isLimited &&
                   item->AssignedTo()->Cost.id == "Snippet";
        });
        ASSERT_NE(row, Singleton<PopupSnippetShop>::Instance()->Items.end()) << isLimited;
        // Keeps the offer itself, since the row may show another one after the purchase redraws
        // the list. The stock and the balance are read before the click for the same reason.
        const std::shared_ptr<SnippetOfferState> offer = (*row)->AssignedTo();
        const int32_t left = offer->Left;
        const int64_t snippets = player->Snippet;

        (*row)->OnClick();
        RunFrames(3);
        // The click on the row only opens the exchange; the snippets are spent when it is
        // confirmed here.
        Singleton<PopupCurrencyConversion>::Instance()->OnBuy();
        RunSeconds(1);
        EXPECT_EQ(player->Snippet, snippets - offer->Cost.amount) << isLimited;
        EXPECT_EQ(offer->Left, isLimited ? left - 1 : left) << isLimited;
        // Closes the exchange and the shop's popups so that the second round starts without the
        // first one's windows on top.
        PopupSystem::HideAll();
        RunFrames(3);
    }
}

}  // namespace
}  // namespace vt
