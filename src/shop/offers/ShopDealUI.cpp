#include "shop/offers/ShopDealUI.h"

#include <cmath>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/tiles/CardLabels.h"
#include "livery/LiveryDataOperation.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Text.h"
#include "progress/ScheduleRecord.h"
#include "shop/ShopDealConfig.h"
#include "shop/SkinData.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {
namespace {

using enum Localization::EKey;

/// "x2.5", "x3": at most one decimal.
std::string ValueText(float value) {
    const auto tenths = static_cast<int64_t>(std::llround(static_cast<double>(value) * 10));
    return tenths % 10 == 0 ? Format("x{0}", tenths / 10) : Format("x{0}.{1}", tenths / 10, tenths % 10);
}

}  // namespace

VT_CLASS(ShopDealUI, MPBehaviour, ShopDealConfig, Title, CountDown, PriceText, ValueGroup, ValueText, Discount,
         DiscountText, Rewards, RewardDescs, ProecessingObject);
VT_METHODS(ShopDealUI, OnClick);

void ShopDealUI::Assign(Ref<vt::ShopDealConfig> deal) {
    MPBehaviourOf::Assign(deal);
    if (!deal) {
        return;
    }

    SetActiveIfNeeded(CountDown->GetNode(), Game::gamePlayer != nullptr);
    if (Game::gamePlayer) {
        const auto record = ScheduleRecord::Get(Game::gamePlayer, deal->Name());
        CountDown->Assign(DateTime::FromBinary(record->EndTime), Ref<MPBehaviour>(*this));
    }

    const bool valued = deal->Value > 0;
    SetActiveIfNeeded(ValueGroup, valued);
    if (valued && ValueText) {
        SetText(ValueText, vt::ValueText(deal->Value));
    }
    ShowTitle(*deal);
    ShowPrice(*deal);

    const bool discounted = deal->Discnt > 0 && deal->Discnt < 1;
    SetActiveIfNeeded(Discount, discounted);
    if (discounted && DiscountText) {
        SetText(DiscountText, Format(Game::localization->Get(DISCOUNT),
                                     static_cast<int>(std::nearbyint(static_cast<double>(deal->Discnt) * 100))));
    }
    AssignSubArrayStatic(deal->Rewards.Items, Rewards);
    AssignSubArrayStatic(deal->Rewards.Items, RewardDescs);
}

void ShopDealUI::ShowTitle(const vt::ShopDealConfig& deal) const {
    if (!Title) {
        return;
    }
    std::string car;
    for (const UniAmount& reward : deal.Rewards.Items) {
        if (reward.type != UniAmount::Type::SKIN) {
            continue;
        }
        if (const auto skin = LiveryDataOperation::GetSkinDataBySkinName(reward.id)) {
            car = CardLabels::NameText(skin->ForCar);
            break;
        }
    }
    SetText(Title, Format(Game::localization->Get(*Title, deal.LocalizationKey), car));
}

void ShopDealUI::ShowPrice(const vt::ShopDealConfig& deal) const {
    if (!Game::iap) {
        SetActiveIfNeeded(ProecessingObject, false);
        return;
    }
    const IAPImplementation::Product product = Game::iap->GetProduct(deal.IAP);
    SetText(PriceText, product ? GetLocalizedPriceString(*product) : "-");
    SetActiveIfNeeded(ProecessingObject, !product || Game::iap->IAPProcessing());
}

bool ShopDealUI::CanOwnSkins(const vt::ShopDealConfig& deal) const {
    const GamePlayer& player = *Game::gamePlayer;
    for (const UniAmount& reward : deal.Rewards.Items) {
        const auto skin = reward.type == UniAmount::Type::SKIN ? Game::settings().GetSkin(reward.id) : nullptr;
        if (!skin) {
            continue;
        }
        if (player.OwnsSkin(skin.get())) {
            ToastSystem::Show(AUCTIONALREADYOWNED);
            return false;
        }
        if (!player.GetOwnedCard(skin->ForCar)) {
            ToastSystem::Show(Format(Game::localization->Get(NEEDTOOWN), CardLabels::NameText(skin->ForCar)));
            return false;
        }
    }
    return true;
}

void ShopDealUI::OnClick() {
    const Ref<vt::ShopDealConfig> deal = AssignedTo();
    if (!deal || !Game::gamePlayer || !CanOwnSkins(*deal) || !Game::iap || Game::iap->IAPProcessing()) {
        return;
    }
    const IAPImplementation::Product product = Game::iap->GetProduct(deal->IAP);
    if (!product) {
        return;
    }
    vt::ShopDealConfig::CurrentlyBuyingDeal = deal;
    Game::iap->StartPurchase(product, deal->IAP);
    ReAssign();
    NotifyChange(Game::gamePlayer);
}

}  // namespace vt
