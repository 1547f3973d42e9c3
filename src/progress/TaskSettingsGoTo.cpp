/*
 * Takes the player from a task to the place in the lobby where it can be done. A caller hands a
 * target's name to GoTo, which looks it up in a fixed table and runs the function behind it; the
 * functions can also be called directly. Page targets share one helper, targets inside the shop go
 * to the shop page first and then scroll within it, and several others open a popup. Nothing is
 * remembered here between calls.
 */
#include <array>
#include <utility>

#include "events/PopupTrophyHunt.h"
#include "events/betting/PopupSpeedStake.h"
#include "framework/popups/PopupSystem.h"
#include "game/controller/Game.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "progress/TaskSettings.h"
#include "shop/offers/PopupDeals.h"
#include "shop/offers/PopupIdle.h"
#include "shop/offers/PopupRechargeCard.h"
#include "shop/page/ShopUI.h"
#include "social/PopupPlateSelection.h"

namespace vt {
namespace {

void GoToPage(std::string_view page) {
    // The page name is passed on unchecked, so renaming a lobby page means changing the callers
    // below as well.
    PopupSystem::HideAll();
    HSnapSwiping::DoOnMain([&](HSnapSwiping& pages) { pages.ScrollTo(page); });
}

}  // namespace

void TaskSettings::GoTo_MainPage() {
    // Closing the popups is the whole move. Unlike the page targets, this one asks for no scroll.
    PopupSystem::HideAll();
}

void TaskSettings::GoTo_ChallengePage() {
    GoToPage("ChallengePage");
}

void TaskSettings::GoTo_DailyWarmup() {
    GoTo_ChallengePage();
}

void TaskSettings::GoTo_Deck() {
    GoToPage("DeckPage");
}

void TaskSettings::GoTo_Auction() {
    GoToPage("SocialPage");
}

void TaskSettings::GoTo_Shop() {
    GoToPage("ShopPage");
}

void TaskSettings::GoTo_CarGacha() {
    GoTo_Shop();
    // GoTo_Shop has to come first: it closes the popups and heads for the shop page, while this
    // scroll only picks the place within that page.
    Singleton<ShopUI>::DoIfNotNull([](ShopUI& shop) { shop.ScrollToCarGacha(); });
}

void TaskSettings::GoTo_SnippetShop() {
    GoTo_Shop();
    // The page behind the blueprint shop comes to rest on the car pack, where the player is when the shop closes.
    Singleton<ShopUI>::DoIfNotNull([](ShopUI& shop) {
        shop.ScrollToCarGacha();
        shop.OnSnippetShop();
    });
}

void TaskSettings::GoTo_PartGacha() {
    GoTo_Shop();
    Singleton<ShopUI>::DoIfNotNull([](ShopUI& shop) { shop.ScrollToPartGacha(); });
}

void TaskSettings::GoTo_CoinShop() {
    GoTo_Shop();
    Singleton<ShopUI>::DoIfNotNull([](ShopUI& shop) { shop.ScrollToSC(); });
}

void TaskSettings::GoTo_GemShop() {
    GoTo_Shop();
    Singleton<ShopUI>::DoIfNotNull([](ShopUI& shop) { shop.ScrollToHC(); });
}

void TaskSettings::GoTo_DailyDeals() {
    PopupSystem::HideAll();
    PopupDeals::OpenPopup();
}

void TaskSettings::GoTo_Energy() {
    PopupRechargeCard::Open({ERechargeType::Energy, RewardedAdsManager::RewardType::RechargeCurrency});
}

void TaskSettings::GoTo_Idle() {
    PopupSystem::HideAll();
    PopupIdle::OpenPopup();
}

void TaskSettings::GoTo_RacerPass() {
    PopupSystem::HideAll();
    ShowPopup<PopupTrophyHunt>(Game::gamePlayer);
}

void TaskSettings::GoTo_SpeedStake() {
    PopupSystem::HideAll();
    // Without a profile the popups are still closed, but no stakes popup follows.
    if (Game::gamePlayer) {
        // The stakes page glides into view, so that the player sees where the task led.
        ShowPopup<PopupSpeedStake>(Game::gamePlayer);
        // The popup is shown before this call, because the scroll reaches the popup's instance
        // through the singleton.
        Singleton<PopupSpeedStake>::DoIfNotNull(
            [](PopupSpeedStake& page) { page.GoToSpeedStakePage(HSnapSwiping::kDefaultTime); });
    }
}

void TaskSettings::GoTo_ChangeName() {
    PopupSystem::HideAll();
    PopupPlateSelection::Open();
}

bool TaskSettings::GoTo(std::string_view action) {
    // The settings name a row's target, so that each task type can lead to its own place.
    static constexpr std::array<std::pair<std::string_view, void (*)()>, 17> kTargets = {{
        {"GoTo_MainPage", GoTo_MainPage},
        {"GoTo_ChallengePage", GoTo_ChallengePage},
        {"GoTo_DailyWarmup", GoTo_DailyWarmup},
        {"GoTo_Deck", GoTo_Deck},
        {"GoTo_Auction", GoTo_Auction},
        {"GoTo_Shop", GoTo_Shop},
        {"GoTo_CarGacha", GoTo_CarGacha},
        {"GoTo_SnippetShop", GoTo_SnippetShop},
        {"GoTo_PartGacha", GoTo_PartGacha},
        {"GoTo_CoinShop", GoTo_CoinShop},
        {"GoTo_GemShop", GoTo_GemShop},
        {"GoTo_DailyDeals", GoTo_DailyDeals},
        {"GoTo_Energy", GoTo_Energy},
        {"GoTo_Idle", GoTo_Idle},
        {"GoTo_RacerPass", GoTo_RacerPass},
        {"GoTo_SpeedStake", GoTo_SpeedStake},
        {"GoTo_ChangeName", GoTo_ChangeName},
    }};
    // The match is exact, prefix and case included: "GoTo_Shop" finds a target, "Shop" or an empty
    // action finds none. The array's size must follow its rows, since a spare slot would hold an
    // empty name and a null function, which an empty action would then match.
    const auto* found = std::ranges::find(kTargets, action, &std::pair<std::string_view, void (*)()>::first);
    if (found == kTargets.end()) {
        return false;
    }
    found->second();
    // True means that a target ran, not that something opened: GoTo_SpeedStake without a profile
    // ends here too.
    return true;
}

}  // namespace vt
