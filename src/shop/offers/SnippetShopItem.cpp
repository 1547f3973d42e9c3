#include "shop/offers/SnippetShopItem.h"

#include <cmath>

#include "events/betting/PopupSpeedStake.h"
#include "events/bigevent/PopupBigEvent.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Assets.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/CurrencyExchangeConfig.h"
#include "shop/SkinData.h"
#include "shop/SnippetOfferState.h"
#include "shop/exchange/PopupCurrencyConversion.h"
#include "shop/offers/PopupSnippetShop.h"

namespace vt {
namespace {

using enum Localization::EKey;

}  // namespace

VT_CLASS(SnippetShopItem, MPBehaviour, Reward, RewardDesc, Cost, Remaining, RemainingText, CheckMark, Discount,
         DiscountText, EEventType, ButtonSprite);
VT_METHODS(SnippetShopItem, OnClick, PreviewSkin, OpenSnippetShop);

void SnippetShopItem::Assign(std::shared_ptr<SnippetOfferState> state) {
    MPBehaviourOf::Assign(state);
    if (!state) {
        return;
    }

    Reward->Assign(state->Reward);
    if (RewardDesc) {
        RewardDesc->Assign(state->Reward);
    }

    const bool counted = state->Left >= 0;
    const bool soldOut = state->Left == 0;
    SetActiveIfNeeded(Remaining, counted);
    if (counted) {
        SetText(RemainingText, Format(Game::localization->Get(REMAINING), state->Left));
    }
    SetActiveIfNeeded(CheckMark, soldOut);
    SetActiveIfNeeded(Cost->GetNode(), !soldOut);
    if (!soldOut) {
        Cost->Assign(state->Cost);
    }

    const bool discounted = state->Discnt > 0 && state->Discnt < 1;
    SetActiveIfNeeded(Discount, discounted);
    if (discounted) {
        // Halves go to the even side, as the shop's other discounts do.
        const float percent = state->Discnt * 100.0f;
        SetText(DiscountText, Format(Game::localization->Get(DISCOUNT), static_cast<int>(std::nearbyint(percent))));
    }
}

void SnippetShopItem::OnClick() {
    const std::shared_ptr<SnippetOfferState> state = AssignedTo();
    if (!state) {
        return;
    }
    if (state->Left == 0) {
        ToastSystem::Show(NOMORELEFT);
        return;
    }
    if (!exchange) {
        exchange = Assets::Create<CurrencyExchangeConfig>();
    }
    exchange->Reward = state->Reward;
    exchange->Cost = state->Cost;
    exchange->Limit = state->Left;

    Singleton<PopupCurrencyConversion>::DoIfNotNull([this, state](PopupCurrencyConversion& popup) {
        popup.SetButtonImage(ButtonSprite ? ButtonSprite->GetSprite() : Ref<Sprite>());
        popup.CloseAction = nullptr;
        // Runs only after the exchange went through; an unlimited offer stays so.
        popup.BuyAction = [state] {
            if (state->Left > 0) {
                --state->Left;
            }
            MPBehaviour::NotifyChange(Game::gamePlayer);
        };
        popup.Assign(exchange);
        popup.popup.Show();
    });
}

void SnippetShopItem::OnDestroy() {
    MPBehaviourOf::OnDestroy();
    if (exchange) {
        Destroy(exchange);
    }
}

void SnippetShopItem::PreviewSkin() {
    const std::shared_ptr<SnippetOfferState> state = AssignedTo();
    if (!state || state->Reward.type != UniAmount::Type::SKIN) {
        return;
    }
    const std::shared_ptr<SkinData> skin = Game::settings().GetSkin(state->Reward.id);
    if (!skin || skin->ForCar == MetaGame::ECard::COMINGSOON) {
        return;
    }
    PopupSystem::HideAll();
    PopupCardDetails::ShowSkin(*skin);
    if (EEventType == vt::EEventType::BigEvent) {
        PopupBigEvent::ComeBackAfterDetails();
    }
    if (EEventType == vt::EEventType::SpeedStake) {
        Singleton<PopupCardDetails>::DoIfNotNull(
            [](PopupCardDetails& details) { details.ComeBackAction = PopupSpeedStake::Open; });
    }
}

Routine SnippetShopItem::OpenSnippetShop() {
    co_await NextFrame();
    while (PopupSystem::ShowingPopup()) {
        co_await NextFrame();
    }
    PopupSnippetShop::OpenPopup();
}

}  // namespace vt
