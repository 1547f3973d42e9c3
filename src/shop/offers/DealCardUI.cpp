/*
 * Draws one pass from the player's record of it and from the pass's settings, and turns taps into
 * claims or payments. Assign is the drawing path: it stores the record, then sets the status
 * colour, perks, countdown, price and buttons from it. The tap handlers take the record back
 * through AssignedTo, so they do nothing on a row that has none.
 */
#include "shop/offers/DealCardUI.h"

#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/DealCardConfig.h"
#include "shop/DealCardData.h"

namespace vt {
namespace {

using enum Localization::EKey;

}  // namespace

VT_CLASS(DealCardUI, MPBehaviour, DealCardConfig, StatusBG, InactiveColor, ActiveColor, ActiveText, MaxEnergyText,
         ExtraFastIdleChanceText, ExtraIdleHourText, CountdownUI, InstantRewards, DailyRewards, BuyButton, TopUpButton,
         ClaimButton, ClaimedButton, BuyButtonText, TopUpButtonText, CountText, CountGroup, LoadingGroup);
VT_METHODS(DealCardUI, OnClick, OnBuy);

void DealCardUI::Assign(std::shared_ptr<DealCardData> record) {
    // Stored before the null test, so that clearing the row also clears what OnClick and OnBuy
    // work on.
    MPBehaviourOf::Assign(record);
    if (!record) {
        return;
    }

    // A claimed conditioned pass has nothing more to give.
    GetNode().SetActive(record->Count != DealCardData::Done);
    if (record->Count == DealCardData::Done) {
        return;
    }

    // The loading mark stands both while there is no store and while a payment runs.
    SetActiveIfNeeded(LoadingGroup, !Game::iap || Game::iap->IAPProcessing());
    if (StatusBG) {
        StatusBG->SetColor(record->IsActive() ? ActiveColor : InactiveColor);
    }

    ShowPerks(*DealCardConfig);
    ShowCountdown(*record);
    if (CountText) {
        SetText(CountText, Format(TextOf(CARDDEALDAYSLEFT), record->Count));
    }
    SetActiveIfNeeded(CountGroup, record->Count > 0);
    ShowPrice();
    ShowButtons(*record);

    if (InstantRewards) {
        InstantRewards->Assign(DealCardConfig->InstantRewards);
    }
    if (DailyRewards) {
        DailyRewards->Assign(DealCardConfig->DailyRewards);
    }
}

void DealCardUI::ShowPerks(const vt::DealCardConfig& config) const {
    if (MaxEnergyText) {
        SetText(MaxEnergyText, Format(TextOf(PERK_EXTRAMAXENERGY), config.ExtraMaxEnergy));
    }
    if (ExtraFastIdleChanceText) {
        SetText(ExtraFastIdleChanceText, Format(TextOf(PERK_FASTIDLE), config.ExtraFastIdleChance));
    }
    if (ExtraIdleHourText) {
        SetText(ExtraIdleHourText, Format(TextOf(PERK_IDLEDURATION), config.ExtraIdleHour));
    }
}

void DealCardUI::ShowCountdown(const DealCardData& record) {
    if (!CountdownUI) {
        return;
    }
    const DateTime next = record.NextClaimTime();
    // A pass that was never claimed has nothing to wait for.
    const bool waits = record.Last != 0 && !record.CanClaim() && LHelp::GetTimeLeft(next) > 0;
    SetActiveIfNeeded(CountdownUI->GetNode(), waits);
    if (waits) {
        CountdownUI->Assign(next, Ref<MPBehaviour>(*this));
    }
}

void DealCardUI::ShowPrice() {
    // Looked up again on each draw until the store gives a product, then kept. Until then the
    // price reads as a dash.
    if (!product && Game::iap) {
        product = Game::iap->GetProduct(DealCardConfig->IAP);
    }
    const std::string price = product ? GetLocalizedPriceString(*product) : "-";
    if (BuyButtonText) {
        SetText(BuyButtonText, Format(TextOf(BUTTONBUYPRICE), price));
    }
    if (TopUpButtonText) {
        SetText(TopUpButtonText, Format(TextOf(BUTTONTOPUPPRICE), price));
    }
}

// An inactive pass shows the buy button, joined by the claimed mark if it is conditioned on
// another pass. An active one shows claim when claimable. Otherwise, a settings Count of 30 gives
// top-up and a Count of 0 gives the claimed mark.
void DealCardUI::ShowButtons(const DealCardData& record) const {
    const bool active = record.IsActive();
    const bool claimable = active && record.CanClaim();
    // The optional node is part of the test: without a top-up button the row must fall back to the
    // claimed mark.
    const bool topsUp = active && !claimable && DealCardConfig->Count > 0 && TopUpButton;
    const bool conditioned = !DealCardConfig->ConditionedOnOther.empty();

    SetActiveIfNeeded(BuyButton, !active);
    SetActiveIfNeeded(TopUpButton, topsUp);
    SetActiveIfNeeded(ClaimButton, claimable);
    SetActiveIfNeeded(ClaimedButton, active ? !claimable && !topsUp : conditioned);
    if (ActiveText) {
        SetText(ActiveText, TextOf(active ? CARDDEALACTIVE : CARDDEALINACTIVE));
    }
}

void DealCardUI::OnClick() {
    const std::shared_ptr<DealCardData> record = AssignedTo();
    if (!record) {
        return;
    }
    // Asked again at the tap, since the buttons show the state of the last draw.
    if (record->CanClaim()) {
        record->Claim();
        return;
    }
    ToastSystem::Show(TextOf(record->ID.starts_with("PlateCard") ? CARDDEALPLATEDESC : TOAST_CARDDEALCLAIMED));
}

void DealCardUI::OnBuy() {
    const std::shared_ptr<DealCardData> record = AssignedTo();
    // A second tap while the first payment runs would start another.
    if (!record || !Game::iap || Game::iap->IAPProcessing()) {
        return;
    }

    const vt::DealCardConfig& config = *DealCardConfig;
    // A LimitCount of 0 means no limit. Otherwise the purchase must leave the total below it: with
    // a Count of 30 and a limit of 90, a record at 59 may buy (89), and one at 60 may not (90).
    if (config.LimitCount != 0 && config.Count + record->Count >= config.LimitCount) {
        ToastSystem::Show(MONTHLYCARDLIIMIT);
        return;
    }
    Game::iap->StartPurchase(Game::iap->GetProduct(config.IAP), config.IAP);
    NotifyChange(Game::gamePlayer);
}

}  // namespace vt
