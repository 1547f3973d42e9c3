#include "framework/popups/PopupSystem.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "progress/TaskSettings.h"
#include "shop/offers/PopupDeals.h"
#include "shop/offers/PopupIdle.h"
#include "shop/offers/PopupRechargeCard.h"

namespace vt {
namespace {

void GoToPage(std::string_view page) {
    PopupSystem::HideAll();
    HSnapSwiping::DoOnMain([&](HSnapSwiping& pages) { pages.ScrollTo(page); });
}

}  // namespace

void TaskSettings::GoTo_MainPage() {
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
    // TODO(shop): ShopUI::ScrollToCarGacha
}

void TaskSettings::GoTo_SnippetShop() {
    GoTo_Shop();
    // TODO(shop): ShopUI::OnSnippetShop
}

void TaskSettings::GoTo_PartGacha() {
    GoTo_Shop();
    // TODO(shop): ShopUI::ScrollToPartGacha
}

void TaskSettings::GoTo_CoinShop() {
    GoTo_Shop();
    // TODO(shop): ShopUI::ScrollToSC
}

void TaskSettings::GoTo_GemShop() {
    GoTo_Shop();
    // TODO(shop): ShopUI::ScrollToHC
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
    // TODO(events): open PopupTrophyHunt
}

void TaskSettings::GoTo_SpeedStake() {
    PopupSystem::HideAll();
    // TODO(events): open PopupSpeedStake, and GoToSpeedStakePage(-1)
}

void TaskSettings::GoTo_ChangeName() {
    PopupSystem::HideAll();
    // TODO(social): open PopupPlateSelection
}

}  // namespace vt
