/*
 * Takes a tap on a price button through to the draw. A gem or coupon handler first tests the
 * price; if it can be paid, BuyDirectly spends it and moves on to BuySingleSuccess or
 * BuyMultiSuccess. When coupons run short, a popup offers gems instead, and its action goes
 * straight to the same success methods. Those hand out the draw, log it, advance the task and then
 * announce the changed profile. The methods read the pack through AssignedTo(), so the tile must
 * be bound before a purchase starts.
 */
#include <algorithm>
#include <cstdint>
#include <optional>

#include "framework/activitylog/CJLHHelper.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupStreamlining.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/packs/PackGiveout.h"
#include "garage/parts/PartsConfig.h"
#include "lobby/toolkit/ToastSystem.h"
#include "progress/TaskSettings.h"
#include "shop/exchange/PopupCurrencyConversion.h"
#include "shop/packs/GachaItem.h"

// The purchase of a pack: its prices in gems or coupons, with gems covering missing coupons, and what follows the
// payment.

namespace vt {
namespace {

using EKey = Localization::EKey;
using GachaType = GachaConfig::GachaType;

}  // namespace

bool GachaItem::HasRoomForParts() const {
    if (AssignedTo()->Type != GachaType::PART) {
        return true;
    }
    // The test is strictly greater, so a player exactly at the limit may still buy: with a limit
    // of 200, 200 parts pass and 201 are stopped. Car packs have already returned above.
    if (std::ssize(Game::gamePlayer->NParts) > Game::settings().PartsConfig->MaxPartStorage) {
        ToastSystem::Show(EKey::PARTSTORAGEFULL);
        return false;
    }
    return true;
}

void GachaItem::BuyDirectly(const UniAmount& price, bool multi) {
    if (!HasRoomForParts()) {
        return;
    }
    // The room check has to come before this line, or a refused purchase would still cost the
    // player the price.
    price.Spend();
    if (multi) {
        BuyMultiSuccess();
    } else {
        BuySingleSuccess();
    }
}

void GachaItem::BuyByGems() {
    const GachaConfig& pack = *AssignedTo();
    // Spend(false) only asks whether the price can be paid. The payment is the Spend() in
    // BuyDirectly, so the price is taken once.
    if (pack.MainPrice.Spend(false)) {
        BuyDirectly(pack.MainPrice, false);
    } else {
        PopupNotEnoughHC::Open();
    }
}

void GachaItem::BuyByGemsMulti() {
    const GachaConfig& pack = *AssignedTo();
    if (pack.MultiMainPrice.Spend(false)) {
        BuyDirectly(pack.MultiMainPrice, true);
    } else {
        PopupNotEnoughHC::Open();
    }
}

void GachaItem::BuyByCoupons() {
    const GachaConfig& pack = *AssignedTo();
    if (pack.AltPrice.Spend(false)) {
        BuyDirectly(pack.AltPrice, false);
        return;
    }
    // When both prices are in the same currency there is nothing to convert, so a toast takes the
    // place of the popup.
    if (pack.AltPrice.IsSameType(pack.MainPrice)) {
        pack.AltPrice.NotEnoughToast();
        return;
    }

    // Coupons that the player has are not used: the whole gem price covers a single draw.
    PopupSystem::HideAll();
    // The action calls BuySingleSuccess and not BuyDirectly, which would try to spend the coupon
    // price. It tests its reference to the tile before using it, as it runs later than this
    // method.
    ShowPopup<PopupStreamlining>(Streamlining{
        .Missing = pack.AltPrice, .Cost = std::nullopt, .CoverCost = pack.MainPrice, .Action = [self = Ref(this)] {
            if (self) {
                self->BuySingleSuccess();
            }
        }});
}

void GachaItem::BuyByCouponsMulti() {
    const GachaConfig& pack = *AssignedTo();
    const UniAmount& coupons = pack.MultiAltPrice;
    if (coupons.Spend(false)) {
        BuyDirectly(coupons, true);
        return;
    }
    if (coupons.IsSameType(pack.MultiMainPrice)) {
        coupons.NotEnoughToast();
        return;
    }

    // The coupons that the player has are spent, and gems cover the rest in proportion.
    const auto owned =
        static_cast<int32_t>(std::clamp<int64_t>(Game::gamePlayer->GetCurrency(coupons.id), 0, coupons.amount));
    // The clamp above keeps the owned count between 0 and the price, so this can't be negative and
    // the narrowing to 32 bits loses nothing.
    const int32_t missing = coupons.amount - owned;
    // With a price of 10 coupons or 2700 gems and 3 coupons owned, 7 are missing and the cover is
    // 2700 * 7 / 10 = 1890 gems. The product is taken in 64 bits so that it can't overflow, and
    // the division drops a fraction.
    const auto cover = static_cast<int32_t>(int64_t{pack.MultiMainPrice.amount} * missing / coupons.amount);
    PopupSystem::HideAll();
    ShowPopup<PopupStreamlining>(Streamlining{.Missing = coupons.CopyWithDifferentAmount(missing),
                                              .Cost = coupons.CopyWithDifferentAmount(owned),
                                              .CoverCost = pack.MultiMainPrice.CopyWithDifferentAmount(cover),
                                              .Action = [self = Ref(this)] {
                                                  if (self) {
                                                      self->BuyMultiSuccess();
                                                  }
                                              }});
}

void GachaItem::BuySingleSuccess() {
    const GachaConfig& pack = *AssignedTo();
    GamePlayer& player = *Game::gamePlayer;
    player.AddActionCounter(1);
    Giveout(false);
    if (pack.Type == GachaType::CAR) {
        CJLHHelper::Log_SingleCarGacha(player);
        TaskSettings::IncreaseStep(Game::gamePlayer, TASK::PLAYCARGACHA, 1);
    } else {
        CJLHHelper::Log_SinglePartGacha(player);
        TaskSettings::IncreaseStep(Game::gamePlayer, TASK::PLAYPARTGACHA, 1);
    }
    // Comes last, so that listeners find the counter, the draw and the task step already in the
    // profile.
    NotifyChange(Game::gamePlayer);
}

void GachaItem::BuyMultiSuccess() {
    const GachaConfig& pack = *AssignedTo();
    GamePlayer& player = *Game::gamePlayer;
    player.AddActionCounter(1);
    Giveout(true);
    if (pack.Type == GachaType::CAR) {
        CJLHHelper::Log_MultiCarGacha(player);
        // The task advances by the number of packs drawn, while the action counter above goes up
        // by one for the whole purchase.
        TaskSettings::IncreaseStep(Game::gamePlayer, TASK::PLAYCARGACHA, pack.MultiCount);
    } else {
        CJLHHelper::Log_MultiPartGacha(player);
        TaskSettings::IncreaseStep(Game::gamePlayer, TASK::PLAYPARTGACHA, pack.MultiCount);
    }
    NotifyChange(Game::gamePlayer);
}

void GachaItem::Giveout(bool multi) {
    const GachaConfig& pack = *AssignedTo();
    PackGiveout::Giveout(pack, multi ? pack.MultiCount : 1);
}
}  // namespace vt
