/*
 * Sells one quick reward per showing, for energy or an advert, and then leads back to PopupIdle.
 * Assign draws the offer and sets the hooks: showing frees the press, hiding starts the wait for
 * other popups to close. Both buttons share clickedFix, and both purchases are granted by
 * PopupIdle::GrantQuickRewards, the energy one at once and the advert by way of BoughtByAd.
 */
#include "shop/offers/PopupIdleSpeedup.h"

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Text.h"
#include "shop/IdleConfig.h"
#include "shop/IdleState.h"
#include "shop/RewardedAdsManager.h"
#include "shop/offers/PopupIdle.h"

namespace vt {
namespace {

using enum Localization::EKey;

const IdleConfig& Config() {
    return *Game::settings().IdleConfig;
}

}  // namespace

VT_CLASS(PopupIdleSpeedup, MPBehaviour, singleton, popup, TimeText, LeftAmountText, LeftAmountAdsText, PurchaseButton,
         rewards);
VT_METHODS(PopupIdleSpeedup, OnBuyByEnergy, OnBuyByAd);

void PopupIdleSpeedup::Assign(std::shared_ptr<IdleState> state) {
    MPBehaviourOf::Assign(state);
    if (!state || !Game::gamePlayer) {
        return;
    }

    const std::string worth = LHelp::FormatTimeLeftStatic(Config().FinalQuickRewardTime());
    SetText(TimeText, Format(Game::localization->Get(IDLEQUICKREWARDSDESC), worth));
    SetText(LeftAmountText, Format(Game::localization->Get(REMAININGTODAY), state->QRCount));
    SetText(LeftAmountAdsText, Format(Game::localization->Get(REMAININGTODAY), state->QRAds));
    // GrantQuickRewards passes the same time, so the preview is worked out in the same way as the
    // payment.
    rewards->Assign(state->GetRewards(Config().FinalQuickRewardTime()));
    SetText(PurchaseButton, std::to_string(Config().QuickRewardEnergyCost));

    // The flag is reset on showing and not by Assign itself, so a new binding during a showing
    // does not allow a second purchase.
    popup.ShowDelegate = [this] { clickedFix = false; };
    popup.HideDelegate = [this, state] { StartRoutine(ReturnToIdle(state)); };
}

// The state is taken by value, so the routine keeps it alive however long the wait lasts. The
// first frame gives the hiding time to finish before the popup system is asked what is showing.
Routine PopupIdleSpeedup::ReturnToIdle(std::shared_ptr<IdleState> state) {
    co_await NextFrame();
    while (PopupSystem::ShowingPopup()) {
        co_await NextFrame();
    }
    ShowPopup<PopupIdle>(state);
}

void PopupIdleSpeedup::OnBuyByEnergy() {
    const std::shared_ptr<IdleState> state = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!state || !player) {
        return;
    }
    const int32_t cost = Config().QuickRewardEnergyCost;
    if (state->QRCount <= 0) {
        ToastSystem::Show(IDLEQUICKREWARDSNOMORE);
        return;
    }
    if (player->Energy < cost) {
        UniAmount::Currency(UniIDs::Energy, cost).NotEnoughToast();
        return;
    }
    // std::exchange returns the old value: the first press gets false and goes on, a second gets
    // true and stops. It comes after the refusals above, so a press without enough energy does not
    // use up the showing's purchase.
    if (std::exchange(clickedFix, true)) {
        return;
    }

    player->ChangeCurrency(UniIDs::Energy, -cost);
    PopupIdle::GrantQuickRewards(*state, state->QRCount);
}

void PopupIdleSpeedup::OnBuyByAd() {
    const std::shared_ptr<IdleState> state = AssignedTo();
    if (!state || std::exchange(clickedFix, true)) {
        return;
    }
    // A refused press uses up the showing's one press too.
    const Ref<RewardedAdsManager> adverts = Singleton<RewardedAdsManager>::Instance();
    if (state->QRAds > 0 && adverts &&
        RewardedAdsManager::IsAvailable(RewardedAdsManager::RewardType::IdleQuickRewards)) {
        adverts->ShowAd(Ref<Node>(GetNode()), RewardedAdsManager::RewardType::IdleQuickRewards);
    } else if (state->QRAds > 0) {
        ToastSystem::Show(NOADAVAILABLE);
    } else {
        ToastSystem::Show(IDLEQUICKREWARDSNOMORE);
    }
}

void PopupIdleSpeedup::BoughtByAd() {
    // Unlike PopupIdle::BoughtByAd, this does not turn to the profile's first state: with nothing
    // bound, nothing is granted.
    const std::shared_ptr<IdleState> state = AssignedTo();
    if (!state || !Game::gamePlayer) {
        return;
    }
    PopupIdle::GrantQuickRewards(*state, state->QRAds);
}

}  // namespace vt
