/*
 * Draws and sells the shop's gem and coin rows. Assign binds a row to its config entry and fills
 * in the picture, sparkle, name and price; OnBuy later acts on that same entry, so a row must be
 * assigned before it is tapped. A gem row either shows a rewarded video or starts a store
 * purchase, using the product that Assign looked up. A coin row hands its exchange to the shared
 * conversion popup. Both kinds of row get their art by a tier name through ShowTierArt.
 */
#include <algorithm>

#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/UIParticles.h"
#include "platform/core/Lists.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/CurrencyExchangeConfig.h"
#include "shop/RewardedAdsManager.h"
#include "shop/exchange/PopupCurrencyConversion.h"
#include "shop/page/ShopUI.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {

VT_CLASS(ShopHCItem, MPBehaviour, Icon, NameText, PriceText, TierParticles, PurchaseInProgress, SelfButton,
         FirstTimeBonus, OtherBonus, BonusText, Badge, Tier);
VT_METHODS(ShopHCItem, OnBuy);
VT_CLASS(ShopSCItem, MPBehaviour, Icon, NameText, UniPrice, TierParticles, ButtonSprite);
VT_METHODS(ShopSCItem, OnBuy);

namespace {

using EKey = Localization::EKey;

/// The row's picture and its sparkle share a name.
void ShowTierArt(Image& icon, const OptionalRef<UIParticles>& particles, const std::string& name) {
    // A name without a picture leaves the icon as it was.
    if (const Ref<Sprite> sprite = Game::currencyArt->Get(name)) {
        icon.SetSprite(sprite);
    }
    if (particles) {
        particles->sourcePS = ToastSystem::GetParticles(name);
        particles->UpdateSourceParticleSystem();
    }
}

}  // namespace

void ShopHCItem::Assign(std::shared_ptr<ShopConfig::HC> pack) {
    MPBehaviourOf::Assign(pack);

    // The lock is read only here, so a row shows the start or end of a purchase when it is next
    // assigned.
    const bool isInProgress = Game::iap && Game::iap->IAPProcessing();
    PurchaseInProgress->SetActive(isInProgress);
    if (SelfButton) {
        SelfButton->SetInteractable(!isInProgress);
    }

    const auto& packs = Game::settings().ShopConfig->HCs;
    // The tier picks the art and is also the key under which a used first-time bonus is looked up.
    // It depends on the list of packs, so a change to that list can affect both.
    Tier =
        pack->GetIOS() == videoAdId ? ShopConfig::HCTier::Tier1 : LHelp::GetIndexEnum<ShopConfig::HCTier>(pack, packs);

    // The product found is kept in the shared pack, so later draws don't ask the store again. With
    // no product the price stays empty, and OnBuy refuses to start.
    if (!pack->product && Game::iap) {
        pack->product = Game::iap->GetProduct(*pack);
    }
    SetText(PriceText, pack->product ? GetLocalizedPriceString(*pack->product) : "");
    PriceText->GetNode().SetActive(true);

    const Localization& texts = *Game::localization;
    SetText(NameText, Format(texts.Get(EKey::GEMSHOPITEMTITLE), pack->Count));
    ShowTierArt(*Icon, TierParticles, "HC_" + EnumName(Tier));

    // A first purchase at this tier shows FirstTimeAdditional. After that BonusAdditional counts:
    // 50 gives "+50", and zero or less hides the badge.
    const bool isBonusUsed = Holds(Game::gamePlayer->FTIAPDeals, Tier);
    if (isBonusUsed && pack->BonusAdditional <= 0) {
        Badge->SetActive(false);
        return;
    }
    FirstTimeBonus->SetActive(!isBonusUsed);
    OtherBonus->SetActive(isBonusUsed);
    SetText(BonusText, Format("+{0}", isBonusUsed ? pack->BonusAdditional : pack->FirstTimeAdditional));
    Badge->SetActive(true);
}

void ShopHCItem::OnBuy() {
    const std::shared_ptr<ShopConfig::HC> pack = AssignedTo();
    if (pack->GetIOS() == videoAdId) {
        // Only a video that is there, or a pass that skips it, may start a showing.
        Singleton<RewardedAdsManager>::DoIfNotNull([this](RewardedAdsManager& adverts) {
            if (RewardedAdsManager::IsAvailable(RewardedAdsManager::RewardType::Gem)) {
                adverts.ShowAd(&GetNode(), RewardedAdsManager::RewardType::Gem);
            }
        });
        return;
    }

    if (!pack->product) {
        Console::Error("Can't start purchase because of missing product");
        return;
    }
    Game::iap->StartPurchase(pack->product, pack->ToSpecialDealIAP());
    NotifyChange(Game::gamePlayer);
}

std::string ShopSCItem::GetSCTier(int64_t coins) {
    const auto& exchanges = Game::settings().ShopConfig->SCs;
    size_t index = 0;
    for (size_t i = 0; i < exchanges.size(); ++i) {
        // The loop runs to the end and keeps the last exchange whose reward is not above the
        // amount, so the list is expected in ascending order. With rewards of 1000, 5000 and
        // 20000, 6000 coins give index 1, and 500 coins match none and stay at 0.
        if (coins >= exchanges[i]->Reward.amount) {
            index = i;
        }
    }
    // Exchanges beyond the number of tier names share the last name.
    return SCTier[std::min(index, SCTier.size() - 1)];
}

void ShopSCItem::Assign(Ref<CurrencyExchangeConfig> exchange) {
    MPBehaviourOf::Assign(exchange);

    UniPrice->Assign(exchange->Cost);
    SetText(NameText, exchange->Reward.ToString());
    ShowTierArt(*Icon, TierParticles, GetSCTier(exchange->Reward.amount));
}

void ShopSCItem::OnBuy() {
    Singleton<PopupCurrencyConversion>::DoIfNotNull([this](PopupCurrencyConversion& popup) {
        popup.SetButtonImage(ButtonSprite);
        // The popup is shared, so an action left by an earlier opener must be cleared before it is
        // shown for this exchange.
        popup.BuyAction = nullptr;
        popup.Assign(AssignedTo());
        popup.popup.Show();
    });
}

}  // namespace vt
