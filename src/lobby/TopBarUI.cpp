/*
 * Draws the lobby's currency counters from the bound player and CurrentContext, and sends taps on
 * them to the shop or to a recharge popup. Assign does the whole drawing, and RedrawEverySecond
 * repeats it so that the timers move and refills are noticed. Page changes and popups alter
 * CurrentContext or the canvas order, and the counters follow when Assign runs again. Text for
 * energy and the two main currencies is written only if UIAnim is not blocking it.
 */
#include "lobby/TopBarUI.h"

#include "events/SpeedHunterConfig.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/TopBarItem.h"
#include "lobby/toolkit/SinkEffect.h"
#include "lobby/toolkit/UIAnim.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/Lists.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/EnergyConfig.h"
#include "shop/RechargeRecord.h"
#include "shop/offers/PopupRechargeCard.h"
#include "shop/page/ShopUI.h"

namespace vt {

VT_CLASS(TopBarUI, MPBehaviour, singleton, TopCover, DownShadowImage, HardCurrencyGroup, HardCurrency,
         SoftCurrencyGroup, SoftCurrency, EnergyGroup, Energy, EnergyTime, SpeedHunterTicketText,
         SpeedHunterTicketTimeText, SCTarget, HCTarget, EnergyTarget, Canvas, CouponCar, CouponSCar, CouponPart,
         BlueprintSnippet, SpeedHunterTicket, Event1, Event2, Event3, Event4);
VT_METHODS(TopBarUI, SnapChanged, OnSC, OnHC, OnEnergy);

namespace {

constexpr int kSortOrderAbovePopups = 150;

/// The counters that stand before any that is made for another currency.
constexpr std::string_view kLeadingCurrencies[] = {UniIDs::Energy, UniIDs::SpeedHunterTicket, UniIDs::HardCurrency,
                                                   UniIDs::SoftCurrency};

TopBarUI::Context ContextOf(std::initializer_list<std::string_view> currencies) {
    TopBarUI::Context context;
    for (const std::string_view currency : currencies) {
        context.push_back(UniAmount::Currency(currency, 0));
    }
    return context;
}

// LEUpdate is stored in binary form. The DateTime made from it is the start from which NextTime
// works out the moment that a refill timer counts down to.
DateTime PeriodStart(std::string_view currency, GamePlayer& player) {
    return DateTime::FromBinary(RechargeRecord::Get(currency, &player)->LEUpdate);
}

}  // namespace

const TopBarUI::Context TopBarUI::ContextMainPage =
    ContextOf({UniIDs::Energy, UniIDs::HardCurrency, UniIDs::SoftCurrency});
const TopBarUI::Context TopBarUI::ContextShopPage =
    ContextOf({UniIDs::HardCurrency, UniIDs::CouponSCar, UniIDs::CouponCar, UniIDs::CouponPart, UniIDs::Snippet});
const TopBarUI::Context TopBarUI::ContextShopPage1 =
    ContextOf({UniIDs::HardCurrency, UniIDs::CouponSCar, UniIDs::CouponCar, UniIDs::Snippet});
// This copy relies on ContextMainPage being defined above it: statics of one source file are
// initialised from top to bottom, and a copy placed earlier would read a vector that is not built
// yet.
const TopBarUI::Context TopBarUI::ContextGaragePage = ContextMainPage;
const TopBarUI::Context TopBarUI::ContextChallengePage =
    ContextOf({UniIDs::SpeedHunterTicket, UniIDs::HardCurrency, UniIDs::SoftCurrency});
const TopBarUI::Context TopBarUI::ContextVeloRankPage = ContextMainPage;

void TopBarUI::OnWake() {
    MPBehaviour::OnWake();
    // SpecialCanvasMode(false) puts this value back, so it has to be read before the bar is first
    // raised above the popups.
    usualSortOrder = Canvas->sortOrder;
}

void TopBarUI::OnStart() {
    StartRoutine(RedrawEverySecond());
}

Routine TopBarUI::RedrawEverySecond() {
    while (true) {
        // The wait comes first, so the first redraw is a second after the start; until then the
        // bar shows what its owner assigned.
        co_await Seconds(1);
        ReAssign();
        co_await NextFrame();
    }
}

void TopBarUI::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);

    const Context others = ShowFixedCounters();
    ShowBalances(*player);

    const GameSettings& settings = Game::settings();
    // The second call is skipped when the first returns true, so tickets are then updated in the
    // pass that NotifyChange sets off. Returning here keeps this outer pass from drawing the rest
    // a second time.
    if (settings.EnergyConfig->UpdateEnergy(*player) || settings.SpeedHunterConfig->UpdateTickets(*player)) {
        // That draws the bar again too.
        NotifyChange(player);
        return;
    }

    ShowTickets(*player);
    ShowEnergy(*player);

    // The count tells AssignSubArray how many counters stand in front of the extra ones. The main
    // page shows energy, hard and soft currency, which gives 3; the shop page shows only hard
    // currency of these four, which gives 1.
    const auto leading = std::ranges::count_if(kLeadingCurrencies, [this](std::string_view id) { return Shows(id); });
    AssignSubArray(others, Items, static_cast<int>(leading));
}

bool TopBarUI::Shows(std::string_view currency) const {
    return std::ranges::find(CurrentContext, currency, &UniAmount::id) != CurrentContext.end();
}

TopBarUI::Context TopBarUI::ShowFixedCounters() {
    const std::pair<std::string_view, Ref<TopBarItem>> counters[] = {
        {UniIDs::CouponCar, CouponCar},
        {UniIDs::CouponSCar, CouponSCar},
        {UniIDs::CouponPart, CouponPart},
        {UniIDs::Snippet, BlueprintSnippet},
        {UniIDs::SpeedHunterTicket, SpeedHunterTicket},
        {UniIDs::Event1, Event1},
        {UniIDs::Event2, Event2},
        {UniIDs::Event3, Event3},
        {UniIDs::Event4, Event4},
    };

    // Entries are crossed off a copy, because Shows still needs the full CurrentContext
    // afterwards.
    Context others = CurrentContext;
    for (const auto& [currency, counter] : counters) {
        const auto entry = std::ranges::find(others, currency, &UniAmount::id);
        SetActiveIfNeeded(counter, entry != others.end());
        if (entry != others.end()) {
            // The entry is used before it is erased, since erasing invalidates the iterator. Only
            // the first match is removed, so a currency listed twice would leave its second entry
            // in the result.
            counter->Assign(*entry);
            others.erase(entry);
        }
    }

    // Energy, hard and soft currency are drawn by ShowEnergy and ShowBalances. Left in the list,
    // they would get a second counter among Items.
    std::erase_if(others, [](const UniAmount& entry) { return Holds(std::span(kLeadingCurrencies), entry.id); });
    return others;
}

void TopBarUI::ShowBalances(const GamePlayer& player) const {
    SetActiveIfNeeded(HardCurrencyGroup, Shows(UniIDs::HardCurrency));
    // Blocking holds back the text alone. The group is still shown or hidden above, and the first
    // redraw after the block ends writes the current balance.
    if (!UIAnim::IsBlocking(UIAnim::BlockingType::HC)) {
        SetText(HardCurrency, LHelp::FormatCurrency(player.HardCurrencyGetter()));
    }

    SetActiveIfNeeded(SoftCurrencyGroup, Shows(UniIDs::SoftCurrency));
    if (!UIAnim::IsBlocking(UIAnim::BlockingType::SC)) {
        SetText(SoftCurrency, LHelp::FormatCurrency(player.SoftCurrencyGetter()));
    }
}

void TopBarUI::ShowTickets(GamePlayer& player) const {
    if (!Shows(UniIDs::SpeedHunterTicket)) {
        return;
    }

    const SpeedHunterConfig& config = *Game::settings().SpeedHunterConfig;
    SetText(SpeedHunterTicketText, Format("{0}/{1}", player.SpeedHunterTicket, config.TicketsRechargeTo));

    // A balance may exceed the refill limit. With a limit of 5, 3 tickets read "3/5" with a timer,
    // while 7 read "7/5" without one.
    const bool isRefilling = player.SpeedHunterTicket < config.TicketsRechargeTo;
    SetActiveIfNeeded(SpeedHunterTicketTimeText, isRefilling);
    if (isRefilling) {
        const DateTime next = config.NextTime(PeriodStart(UniIDs::SpeedHunterTicket, player));
        SetText(SpeedHunterTicketTimeText, LHelp::FormatTimeLeft(next));
    }
}

void TopBarUI::ShowEnergy(GamePlayer& player) const {
    SetActiveIfNeeded(EnergyGroup, Shows(UniIDs::Energy));
    if (!Shows(UniIDs::Energy)) {
        return;
    }

    const EnergyConfig& config = *Game::settings().EnergyConfig;
    if (!UIAnim::IsBlocking(UIAnim::BlockingType::Energy)) {
        SetText(Energy, Format("{0}/{1}", player.Energy, config.MaxEnergy()));
    }

    const bool isRefilling = player.Energy < config.MaxEnergy();
    SetActiveIfNeeded(EnergyTime, isRefilling);
    if (isRefilling) {
        SetText(EnergyTime, LHelp::FormatTimeLeft(config.NextTime(PeriodStart(UniIDs::Energy, player))));
    }
}

void TopBarUI::SnapChanged(const std::string& page) {
    // Before a player is bound the page is ignored altogether, as there is nothing to redraw.
    // SnapChangedNotReAssign is the way to set the counters that early.
    if (IsAssigned()) {
        SnapChangedNotReAssign(page);
        ReAssign();
    }
}

void TopBarUI::SnapChangedNotReAssign(const std::string& page) {
    if (page == "MainPage") {
        CurrentContext = ContextMainPage;
    } else if (page == "ChallengePage") {
        CurrentContext = ContextChallengePage;
    } else if (page == "ShopPage") {
        // The lobby asks for its first page before it binds the bar.
        const bool hasPartCoupons = Game::gamePlayer->HighestLeague() >= Game::settings().PartCouponUnlock;
        CurrentContext = hasPartCoupons ? ContextShopPage : ContextShopPage1;
    } else if (page == "DeckPage") {
        CurrentContext = ContextGaragePage;
    } else if (page == "SocialPage") {
        CurrentContext = ContextVeloRankPage;
    }
}

void TopBarUI::SetTopCover(bool isTopCoverDisplay, bool isDisplayDownShadow) {
    SetActiveIfNeeded(TopCover, isTopCoverDisplay);
    DownShadowImage->SetEnabled(isDisplayDownShadow);
}

void TopBarUI::SpecialCanvasMode(bool enabled) {
    SpecialCanvasModeEnabled = enabled;
    Canvas->sortOrder = enabled ? kSortOrderAbovePopups : usualSortOrder;
    // Raising the bar also switches its canvas on, but lowering it does not switch the canvas off.
    if (enabled) {
        Canvas->SetEnabled(true);
    }
}

void TopBarUI::GiveBackToLobby() {
    SpecialCanvasMode(false);
    SetTopCover(true, true);
    // The main page's counters are the fallback for when no player is bound, the lobby has no
    // swiper, or its page name is unknown. The variant without ReAssign is used below so that the
    // bar is drawn once, at the end.
    CurrentContext = ContextMainPage;
    if (!IsAssigned()) {
        return;
    }
    if (const Ref<HSnapSwiping> lobby = HSnapSwiping::MainInstance()) {
        SnapChangedNotReAssign(lobby->SnappedPageName());
    }
    ReAssign();
}

void TopBarUI::OnSC() {
    // Popups go first, as they would cover the shop page. The swiper then brings up that page, and
    // the shop scrolls to its own section if it exists.
    LeavePopups();
    HSnapSwiping::DoOnMain([](HSnapSwiping& swiper) { swiper.ScrollTo("ShopPage"); });
    Singleton<ShopUI>::DoIfNotNull([](ShopUI& shop) { shop.ScrollToSC(); });
}

void TopBarUI::OnHC() {
    LeavePopups();
    HSnapSwiping::DoOnMain([](HSnapSwiping& swiper) { swiper.ScrollTo("ShopPage"); });
    Singleton<ShopUI>::DoIfNotNull([](ShopUI& shop) { shop.ScrollToHC(); });
}

void TopBarUI::OnEnergy() {
    LeavePopups();
    PopupRechargeCard::Open({ERechargeType::Energy, RewardedAdsManager::RewardType::RechargeCurrency});
}

void TopBarUI::LeavePopups() const {
    // Only a bar raised above the popups has to close them; in its usual place it leaves them
    // untouched.
    if (SpecialCanvasModeEnabled) {
        PopupSystem::HideAll();
    }
}

}  // namespace vt
