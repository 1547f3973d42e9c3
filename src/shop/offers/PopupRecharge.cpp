/*
 * Shows the refills of one resource and passes purchases by gems or advert on to Refills. Open
 * picks the record and settings with SetRechargeType before it calls Assign, which draws from
 * them. Assign also stores the price, the limit flag and its message, and the two buy methods use
 * these stored values, so they act on the state last drawn. An advert's reward comes back later
 * through AdComplete, which works from CurrentRR and not from the binding.
 */
#include "shop/offers/PopupRecharge.h"

#include "events/SpeedHunterConfig.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"
#include "shop/EnergyConfig.h"
#include "shop/RewardedAdsManager.h"
#include "shop/offers/Refills.h"

namespace vt {
namespace {

using enum Localization::EKey;

}  // namespace

VT_CLASS(PopupRecharge, MPBehaviour, singleton, popup, Title, DescText, CountDown, RewardByGems, RewardByAd, LeftByGems,
         LeftByAds, GemPrice, Limit);
VT_METHODS(PopupRecharge, BuyByGems, BuyByAd);

void PopupRecharge::Open(const std::string& id) {
    PopupSystem::HideAll();
    // The order matters: Assign stops before drawing when no record is chosen, and it installs the
    // delegate that must be in place when Show runs.
    Singleton<PopupRecharge>::DoIfNotNull([&id](PopupRecharge& recharge) {
        recharge.SetRechargeType(id);
        recharge.Assign(Game::gamePlayer);
        recharge.popup.Show();
    });
}

// Any id other than Energy gets the ticket settings. CurrentRC is a copy, so later changes to the
// settings reach it only through another call.
void PopupRecharge::SetRechargeType(const std::string& id) {
    CurrentRR = RechargeRecord::Get(id);
    CurrentRC = id == UniIDs::Energy ? Game::settings().EnergyConfig->RechargeSettings
                                     : Game::settings().SpeedHunterConfig->RechargeSettings;
}

void PopupRecharge::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    if (!player || !CurrentRR) {
        return;
    }

    const std::string& id = CurrentRR->ID;
    // Cleared first, because an id that skips the block below must not inherit the limit of the
    // resource shown before.
    overLimit = false;
    if (id == UniIDs::Energy || id == UniIDs::SpeedHunterTicket) {
        const UniAmount one = UniAmount::Currency(id, 1);
        SetText(Title, id == UniIDs::Energy ? TextOf(ENERGYTITLE) : one.ToTypeString());
        const int32_t limit = Game::settings().EnergyCurrenciesLimit;
        overLimitToast = Format(TextOf(CURRENCYLIMIT), one.ToTypeString(), limit);
        SetText(Limit, overLimitToast);
        // Holding exactly the limit already blocks a refill: with a limit of 50, a player with 50
        // is over it and one with 49 is not.
        overLimit = (id == UniIDs::Energy ? player->Energy : player->SpeedHunterTicket) >= limit;
        SetActiveIfNeeded(DescText, false);
        UpdateRechargeData();
    }
    SetReward();

    popup.ShowDelegate = [this] {
        Layout::RebuildNow(*DescText->GetNode().Parent()->Get<Rect>());
        Layout::RebuildNow(*CountDown->GetNode().Get<Rect>());
    };
    // Hiding releases the player but leaves CurrentRR and CurrentRC in place, which AdComplete
    // still needs.
    popup.HideDelegate = [this] { CleanAssignment(); };
}

void PopupRecharge::UpdateRechargeData() {
    Refills::ShowNextRefill(*CountDown, CurrentRR.get(), CurrentRR ? CurrentRR->ID : "", Ref<MPBehaviour>(*this));
}

// Dereferences CurrentRR, so the caller must have checked it, as Assign does. The returned price
// is kept for BuyByGems, which thereby passes on the amount that was drawn.
void PopupRecharge::SetReward() {
    price = Refills::Draw(CurrentRC, *CurrentRR, *RewardByGems, *RewardByAd, *LeftByGems, *LeftByAds, *GemPrice);
}

// The limit is handed on to Refills with its message, whereas BuyByAd tests it itself.
void PopupRecharge::BuyByGems() {
    if (const std::shared_ptr<GamePlayer> player = AssignedTo(); player && CurrentRR) {
        Refills::BuyForGems(*player, *CurrentRR, CurrentRC, price, overLimit, overLimitToast);
    }
}

void PopupRecharge::BuyByAd() {
    if (!CurrentRR) {
        return;
    }
    const Ref<RewardedAdsManager> adverts = Singleton<RewardedAdsManager>::Instance();
    // With 3 recharges allowed, counts of 0 to 2 leave a refill and a count of 3 leaves none. The
    // tests below go from the limit to the advert, so a player with refills left but no advert
    // ready is told about the advert, not about the count.
    const bool refillsLeft = CurrentRR->CBuyEByAds < CurrentRC.Recharges;
    if (overLimit) {
        ToastSystem::Show(overLimitToast);
    } else if (refillsLeft && adverts &&
               RewardedAdsManager::IsAvailable(RewardedAdsManager::RewardType::RechargeCurrency)) {
        PopupSystem::HideAll();
        // The reward comes back here because the advert flies from this popup.
        adverts->ShowAd(Ref<Node>(GetNode()), RewardedAdsManager::RewardType::RechargeCurrency);
    } else if (refillsLeft) {
        ToastSystem::Show(NOADAVAILABLE);
    } else {
        ToastSystem::Show(NOMORELEFT);
    }
}

// The popups were hidden before the advert started, so the resource is taken from CurrentRR and
// the profile from Game.
void PopupRecharge::AdComplete() {
    if (CurrentRR && Game::gamePlayer) {
        Refills::GrantForAdvert(*CurrentRR, CurrentRC);
    }
}

}  // namespace vt
