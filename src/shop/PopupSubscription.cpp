/*
 * Shows the two offers for the sponsor track, a weekly subscription and a single week, and leads
 * from a button to the store. Assign fills in prices, rewards and the closing behaviour. A
 * purchase closes the popup first and then either goes straight to the store or, on Android in the
 * global edition, asks for confirmation in a system dialog. Those dialogs and the return to the
 * racer pass run as routines through Game, because they go on after this popup has been hidden.
 * The edition and the platform decide which path is taken.
 */
#include "shop/PopupSubscription.h"

#include "events/PopupTrophyHunt.h"
#include "events/RewardSummaryItem.h"
#include "events/TrophyHuntSettings.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "online/CloudKit.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/Strings.h"
#include "platform/device/AndroidImpl.h"
#include "platform/device/Device.h"
#include "platform/device/Phone.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Text.h"
#include "shop/page/ShopUI.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {

VT_CLASS(PopupSubscription, MPBehaviour, singleton, popup, SubscribePrice, SubscriptionGroup,
         SubscriptionGroup_CNAndroid, BuyOneWeekText, BuyOneWeekTextCN, BuyOneWeekPriceCN, Rewards, AdPlate);
VT_METHODS(PopupSubscription, Subscribe, BuyOneWeek, OnClose, OnTermsOfService, OnPrivacyPolicies);

namespace {

using EKey = Localization::EKey;

bool IsIOS() {
    return Device::Current().platform == Device::Platform::IOS;
}

// Gives null when there is no store. PriceOf turns a null product into an empty text and
// StartPurchase does nothing with it, so callers may pass the result on unchecked.
IAPImplementation::Product ProductOf(const SpecialDealIAP& record) {
    return Game::iap ? Game::iap->GetProduct(record) : nullptr;
}

std::string PriceOf(const IAPImplementation::Product& product) {
    return product ? GetLocalizedPriceString(*product) : "";
}

void StartPurchase(const SpecialDealIAP& record) {
    if (const auto product = ProductOf(record)) {
        Game::iap->StartPurchase(product, record);
    }
}

/// Asks the player to confirm, and starts the purchase on the first button.
Routine Confirm(std::string title, std::string text, std::string confirm, SpecialDealIAP record) {
    // The texts and the record are parameters by value because this routine is suspended while the
    // dialog is open, and by then the caller's variables may be gone.
    const auto answer =
        co_await LastValue<int>(CloudKit::SystemPopup({.style = CloudKit::AlertStyle::InformationalAlertStyle,
                                                       .title = std::move(title),
                                                       .text = std::move(text),
                                                       .ok = std::move(confirm),
                                                       .cancel = "Cancel"}));
    // Any other answer, cancelling included, ends the routine without a purchase.
    if (answer == AndroidImpl::kOk) {
        StartPurchase(record);
    }
    co_yield false;
}

/// Once the popups that closing hides, and any payment that follows, are out of the way.
Routine ReturnToRacerPass() {
    // The wait of one frame comes first, so that the test below does not run in the middle of the
    // closing that started this routine.
    co_await NextFrame();
    co_await Until([] { return !PopupSystem::ShowingPopup(); });
    // The profile is looked up after the wait, since it may have changed or gone in the meantime.
    if (Game::gamePlayer) {
        ShowPopup<PopupTrophyHunt>(Game::gamePlayer);
    }
}

}  // namespace

void PopupSubscription::Assign(std::string subscriptionId) {
    MPBehaviourOf::Assign(subscriptionId);

    const bool isChina = Game::settings().CNVersion;
    const Localization& texts = *Game::localization;
    // At most one of the groups is visible, and an empty id hides both.
    SubscriptionGroup->SetActive(!subscriptionId.empty() && !isChina);
    SubscriptionGroup_CNAndroid->SetActive(!subscriptionId.empty() && isChina);
    if (!subscriptionId.empty() && isChina) {
        // The China edition has a separate label for the price, so the price's place in this
        // sentence is left blank and the spaces at its ends are trimmed.
        SetText(BuyOneWeekTextCN, Trim(Format(texts.Get(EKey::BUYTHISWEEK), "")));
    }
    for (const Ref<NamePlate>& plate : AdPlate) {
        plate->Assign("");
    }

    const TrophyHuntSettings& pass = *Game::settings().TrophyHunt;
    const auto subscription = ProductOf(pass.SubscriptionIAP);
    // A dash stands in until the store knows the product, as there is no price to show.
    SetText(SubscribePrice, subscription ? Format(texts.Get(EKey::SUBSCRIPTIONPRICE), PriceOf(subscription)) : "-");

    const auto oneWeek = ProductOf(pass.SponsorBuyOneWeekIAP);
    SetText(BuyOneWeekText, oneWeek ? Format(texts.Get(EKey::BUYTHISWEEK), PriceOf(oneWeek)) : "-");
    SetText(BuyOneWeekPriceCN, oneWeek ? PriceOf(oneWeek) : "-");

    DrawWeek();
    // Hiding the popup by other means than its own buttons, such as PopupSystem::HideAll, thereby
    // leads through OnClose as well.
    popup.HideDelegate = [this] { OnClose(); };
    // An action left from an earlier opening must not apply to this one. SetReturnAction therefore
    // has to be called after Assign, or its action is lost.
    ReturnAction = nullptr;
}

void PopupSubscription::DrawWeek() const {
    if (!Game::gamePlayer) {
        return;
    }
    GamePlayer& player = *Game::gamePlayer;
    const TrophyHuntSettings& pass = *Game::settings().TrophyHunt;
    std::shared_ptr<TrophyHuntWeek> week = TrophyHuntWeek::GetCurrentWeek(player.TrophyHuntWeek, player);
    // Without a running week the first one in the settings serves as a sample. If there are none,
    // the lines are bound to null.
    if (!week && !pass.Weeks.empty()) {
        week = pass.Weeks.front();
    }
    for (const Ref<RewardSummaryItem>& line : Rewards) {
        line->Bind(week);
    }
}

void PopupSubscription::OnClose() {
    // The shop, if it exists, is bound to the profile again so that it shows the current state.
    Singleton<ShopUI>::DoIfNotNull([](ShopUI& shop) { shop.Assign(Game::gamePlayer); });
    popup.HideDelegate = nullptr;
    if (ReturnAction) {
        ReturnAction();
    } else {
        // The routine is given to Game and not started on this component, which is being hidden at
        // this moment.
        Game::RunAcrossScenes(ReturnToRacerPass());
    }
}

void PopupSubscription::Close() {
    PopupSystem::HideAll();
    OnClose();
}

void PopupSubscription::Subscribe() {
    const bool isChina = Game::settings().CNVersion;
    // The record is copied, so it does not depend on the popup or the settings during the
    // purchase.
    const SpecialDealIAP record = Game::settings().TrophyHunt->SubscriptionIAP;

    // The popup closes before the purchase starts, so that hiding it does not also hide the payment popup.
    Close();
    // On iOS the store is opened directly. On Android a dialog states the price and the renewal
    // terms first. In the China edition neither branch applies, and the button just closes the
    // popup.
    if (!isChina && IsIOS()) {
        StartPurchase(record);
    } else if (!isChina) {
        Game::RunAcrossScenes(AndroidSubscription());
    }
}

void PopupSubscription::BuyOneWeek() {
    // These tests come before Close, so the popup stays open while another purchase is being
    // processed or while the profile has no week to unlock.
    if ((Game::iap && Game::iap->IAPProcessing()) || Game::gamePlayer->TrophyHuntWeek == 0) {
        return;
    }

    const bool isChina = Game::settings().CNVersion;
    const SpecialDealIAP record = Game::settings().TrophyHunt->SponsorBuyOneWeekIAP;
    Close();
    // Unlike the subscription, the single week is sold in the China edition too, on each platform
    // without the confirmation dialog.
    if (isChina || IsIOS()) {
        StartPurchase(record);
    } else {
        Game::RunAcrossScenes(AndroidOneWeekPass());
    }
}

Routine PopupSubscription::AndroidSubscription() {
    if (Game::settings().CNVersion) {
        co_return;
    }
    const SpecialDealIAP record = Game::settings().TrophyHunt->SubscriptionIAP;
    // The price is written into the text once, before the dialog opens. It is empty if the store
    // does not know the product.
    const std::string text =
        "<small>" + PriceOf(ProductOf(record)) +
        " per week</small>\n\n<small>Subscriber will receive additional rewards for RacerPass feature of the game "
        "every week.</small>\n<small>Your payment will be charged to your Google Play Account once you confirm your "
        "purchase.</small>\n<small>You will be charged again when your subscription automatically renews at the end "
        "of your subscription period, unless you turn off subscription before beginning of new subscription period. "
        "</small>\n<small>You can turn off or manage your subscriptions in Google Play settings any time after "
        "purchase. </small>\n<small>By clicking Subscribe you agree to our Terms of Use and our Privacy "
        "Policy.</small>\n<b></b>\n";
    // Waiting here keeps this routine alive until the player has answered.
    co_await Confirm("Auto-reneweable Subscription", text, "Subscribe", record);
}

Routine PopupSubscription::AndroidOneWeekPass() {
    const SpecialDealIAP record = Game::settings().TrophyHunt->SponsorBuyOneWeekIAP;
    const std::string text =
        "<small>" + PriceOf(ProductOf(record)) +
        " to unlock Sponsor rewards for the current week only</small>\n\n<small>Please note, this is NOT an "
        "auto-renewable subscription! You won't be charged weekly. This purchase grants you access to the Sponsor "
        "rewards for the current week only.</small>\n<b></b>\n";
    co_await Confirm("One-time Purchase Only", text, "Continue", record);
}

void PopupSubscription::TermsOfService() {
    const GameSettings& settings = Game::settings();
    const ServiceSettings& services = settings.Services;
    // The China edition has one page for both the terms and the policies. The global page holds
    // both as well, and the part after # jumps to the right section.
    Device::GetPhone().shell.OpenInBrowser(settings.CNVersion ? services.TermsPage
                                                              : services.GlobalTermsPage + "#terms-en");
}

void PopupSubscription::PrivacyPolicies() {
    const GameSettings& settings = Game::settings();
    const ServiceSettings& services = settings.Services;
    Device::GetPhone().shell.OpenInBrowser(settings.CNVersion ? services.TermsPage
                                                              : services.GlobalTermsPage + "#policies-en");
}

}  // namespace vt
