/*
 * Draws one deal and takes it for free, for money or for an advert. Assign first puts the buttons
 * and marks into a plain state, then adds price and value for a deal that is still to be had. The
 * three tap handlers share CanTake, which both decides and tells the player why not. Free deals
 * pay out at once, while the other two ways hand over to the store or to the advert popup.
 */
#include "shop/offers/DealItem.h"

#include "events/SpeedStakeEventConfig.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/DailyDealTiers.h"
#include "shop/DailyDealsConfig.h"
#include "shop/DealCardData.h"
#include "shop/offers/PopupDeals.h"
#include "shop/offers/PopupRechargeCard.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {
namespace {

using enum Localization::EKey;

bool SpeedStakeIsOn() {
    const Ref<SpeedStakeEventConfig> event = Game::settings().SpeedStakeEvent;
    return event && !event->IsEnd();
}

// Does nothing when the popup has no instance, so a purchase can be started without it.
void RedrawDeals() {
    Singleton<PopupDeals>::DoIfNotNull([](PopupDeals& deals) { deals.ReAssign(); });
}

}  // namespace

VT_ENUM(EEventType, None, BigEvent, SpeedStake);
VT_CLASS(DealItem, MPBehaviour, BG, TitleText, RemainingText, IAPBG, AdBG, Rewards, BuyBuyFreeButton,
         BuyFreeButtonBadge, BuyBuyAdButton, BuyAdButtonBadge, BuyButton, BuyButtonText, LoadingObj, BoughtMark,
         ValueObj, ValueText, ProecessingObject, EEventType);
VT_METHODS(DealItem, OnFree, OnBuy, OnBuyByAd);

void DealItem::Assign(std::shared_ptr<DailyDealTiers> deal) {
    MPBehaviourOf::Assign(deal);
    if (!deal) {
        return;
    }

    AssignSubArrayStatic(deal->Rewards, Rewards);
    SetText(TitleText, Game::localization->Get(*TitleText, deal->LocalizationKey));
    SetText(RemainingText, Format(TextOf(DEAL_REMAIN), deal->GetRemaining()));
    SetActiveIfNeeded(BoughtMark, false);

    const bool soldOut = deal->IsBought();
    const bool badged = !soldOut && SpeedStakeIsOn();
    SetActiveIfNeeded(BuyFreeButtonBadge, badged);
    SetActiveIfNeeded(BuyAdButtonBadge, badged);
    // Must run before ShowPrice and ShowValue: it switches the loading, processing and value marks
    // off, and those two switch on what the deal needs.
    ShowButtons(*deal, soldOut);
    // A sold-out row stops here, as ShowPrice would write a price over the sold-out text.
    if (soldOut) {
        return;
    }

    BG->SetColor(deal->CostsMoney() ? IAPBG : AdBG);
    ShowPrice(*deal);
    ShowValue(*deal);
}

void DealItem::ShowButtons(const DailyDealTiers& deal, bool soldOut) const {
    SetActiveIfNeeded(BuyBuyFreeButton, deal.IsFree());
    SetActiveIfNeeded(BuyBuyAdButton, deal.ForAd);
    // Without a store the button is hidden, and ShowPrice shows the loading mark instead. A
    // sold-out deal keeps the button either way, because it carries the sold-out text.
    SetActiveIfNeeded(BuyButton, deal.CostsMoney() && (soldOut || Game::iap));
    SetActiveIfNeeded(LoadingObj, false);
    SetActiveIfNeeded(ProecessingObject, false);
    SetActiveIfNeeded(ValueObj, false);
    if (soldOut && deal.CostsMoney()) {
        SetText(BuyButtonText, TextOf(SOLDOUT));
    }
}

void DealItem::ShowPrice(const DailyDealTiers& deal) const {
    if (!deal.CostsMoney()) {
        return;
    }
    if (!Game::iap) {
        SetActiveIfNeeded(LoadingObj, true);
        SetActiveIfNeeded(ProecessingObject, true);
        return;
    }
    const IAPImplementation::Product product = Game::iap->GetProduct(deal.IAP);
    SetText(BuyButtonText, product ? GetLocalizedPriceString(*product) : "-");
    // The processing mark covers a product that the store does not know as well as a payment under
    // way.
    SetActiveIfNeeded(ProecessingObject, !product || Game::iap->IAPProcessing());
}

void DealItem::ShowValue(const DailyDealTiers& deal) const {
    // A value of 1 is no gain and shows nothing; a value of 3 shows as "3X".
    const bool shown = deal.Value > 1;
    SetActiveIfNeeded(ValueObj, shown);
    if (shown && ValueText) {
        SetText(ValueText, Format("{0}X", deal.Value));
    }
}

// Has a visible effect when it refuses, so call it for a tap and not to draw a row. The end of the
// event is tested before the stock, so a sold-out deal of an ended event reports the end.
bool DealItem::CanTake(const DailyDealTiers& deal) const {
    const Ref<SpeedStakeEventConfig> stakes = Game::settings().SpeedStakeEvent;
    // The member has the same name as its type and hides it here, hence the qualified name on the
    // right.
    if (EEventType == vt::EEventType::SpeedStake && stakes && stakes->IsEnd()) {
        ToastSystem::Show(EVENTEND);
        return false;
    }
    if (deal.IsBought()) {
        ToastSystem::Show(NOMORELEFT);
        return false;
    }
    return true;
}

void DealItem::OnFree() {
    if (const std::shared_ptr<DailyDealTiers> deal = AssignedTo(); deal && CanTake(*deal)) {
        deal->Reward();
    }
}

void DealItem::OnBuy() {
    const std::shared_ptr<DailyDealTiers> deal = AssignedTo();
    // CanTake comes before the store tests, so a sold-out deal gets its message even when there is
    // no store. A missing store or a running payment ends the tap silently.
    if (!deal || !CanTake(*deal) || !Game::iap || Game::iap->IAPProcessing()) {
        return;
    }
    const IAPImplementation::Product product = Game::iap->GetProduct(deal->IAP);
    if (!product) {
        return;
    }

    // Set after the product is known and before the payment starts: a failed lookup leaves the
    // earlier value alone, and whatever the payment calls can already read the deal.
    DailyDealsConfig::CurrentlyBuying = deal;
    Game::iap->StartPurchase(product, deal->IAP);
    // Redrawn after the start, so that the rows read the store's processing state afresh.
    RedrawDeals();
    NotifyChange(Game::gamePlayer);
}

void DealItem::OnBuyByAd() {
    const std::shared_ptr<DailyDealTiers> deal = AssignedTo();
    if (!deal || !CanTake(*deal) || !Singleton<PopupRechargeCard>::Instance()) {
        return;
    }

    const Ref<Node> row(GetNode());
    // With an advert skip the reward type and row go straight to ShowAd, and the deals popup opens
    // without waiting for a result. Without one, the recharge popup takes the same two and the
    // deals open again on success alone. That callback captures nothing, so it does not depend on
    // this row.
    if (DealCardData::HasAdSkip()) {
        Singleton<PopupRechargeCard>::Instance()->ShowAd(RewardedAdsManager::RewardType::DailyDeals, row);
        PopupDeals::OpenPopup();
        return;
    }
    PopupRechargeCard::Open({ERechargeType::Ad,
                             RewardedAdsManager::RewardType::DailyDeals,
                             {},
                             [](bool success) {
                                 if (success) {
                                     PopupDeals::OpenPopup();
                                 }
                             },
                             row});
}

// Pays out without asking CanTake, which OnBuyByAd has asked before the advert.
void DealItem::BoughtByAd() {
    if (const std::shared_ptr<DailyDealTiers> deal = AssignedTo()) {
        deal->Reward();
    }
}

}  // namespace vt
