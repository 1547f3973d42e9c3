/*
 * Fills the piggy bank popup from the bank bound to it and starts the purchase once that bank is
 * full. OpenFirst and AutoPopup both take the first bank in the player's list; AutoPopup adds its
 * own conditions and then goes through OpenFirst. Assign draws everything, while OnBuy and
 * DebugFinish fetch the bank again through AssignedTo, act on it and finish with ReAssign. The
 * static PiggyBankShown is shared by both looks of the popup: AutoPopup sets it and refuses to run
 * while it is set, and OnBuy clears it.
 */
#include "shop/offers/PopupPiggyBank.h"

#include <algorithm>
#include <cmath>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"
#include "shop/PiggyBankData.h"
#include "shop/PiggyBankSettings.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {
namespace {

using enum Localization::EKey;

constexpr int kFramesBeforeAutoPopup = 8;

// Reaching the mark exactly counts as full. AutoPopup, Assign and OnBuy share this test, so what
// is drawn and what can be bought follow one rule.
bool IsFull(const PiggyBankData& bank, const PiggyBankTier& tier) {
    return bank.GemsCurrent() >= tier.GemsFull;
}

/// "x2.5", "x3", "x.5": at most one decimal, and no zero before the point.
std::string ValueText(float value) {
    // Rounding to whole tenths before splitting keeps the decimal digit within 0 to 9: 2.96
    // becomes 30 tenths and reads "x3", 2.5 becomes 25 and reads "x2.5", 0.5 becomes 5 and reads
    // "x.5".
    const auto tenths = static_cast<int64_t>(std::llround(static_cast<double>(value) * 10));
    const int64_t whole = tenths / 10;
    const int64_t decimal = std::abs(tenths % 10);
    if (decimal == 0) {
        return Format("x{0}", whole);
    }
    return whole == 0 ? Format("x.{0}", decimal) : Format("x{0}.{1}", whole, decimal);
}

}  // namespace

VT_CLASS(PopupPiggyBank, MPBehaviour, singleton, popup, DescText, ValueGo, ValueText, GemsStartingText, GemsFullText,
         GemSlider, GemsCurrentText, PriceBG, PriceBGFull, PriceBGNormal, PriceText, PriceSpinner, GemSource, Debugs,
         CountDown, BuyButton);
VT_METHODS(PopupPiggyBank, OnBuy, DebugFinish);
VT_CLASS(PopupPiggyBank_Event, PopupPiggyBank, eventSingleton);

void PopupPiggyBank::OpenFirst() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player || player->PiggyBanks.empty()) {
        return;
    }
    const std::shared_ptr<PiggyBankData> bank = player->PiggyBanks.front();
    if (bank->IsEvent()) {
        ShowPopup<PopupPiggyBank_Event>(bank);
    } else {
        ShowPopup<PopupPiggyBank>(bank);
    }
}

// The player is taken by value, so the coroutine holds its own share of the profile across the
// frames it waits.
Routine PopupPiggyBank::AutoPopup(std::shared_ptr<GamePlayer> player) {
    if (PiggyBankShown || !Game::iap || Game::iap->IAPProcessing()) {
        co_return;
    }
    for (int frame = 0; frame < kFramesBeforeAutoPopup; ++frame) {
        co_await NextFrame();
    }
    // These conditions are tested after the wait, because another popup may have opened or the
    // list of banks may have changed in the meantime.
    if (PopupSystem::ShowingPopup() || !player || player->PiggyBanks.empty()) {
        co_return;
    }

    const PiggyBankData& bank = *player->PiggyBanks.front();
    const PiggyBankTier* tier = bank.GetTierData();
    if (tier == nullptr || bank.Bought || !IsFull(bank, *tier) ||
        GamePlayer::Now() > DateTime::FromBinary(bank.Expiration)) {
        co_return;
    }
    PopupSystem::HideAll();
    OpenFirst();
    // Set only here, so an earlier return leaves the flag clear and a later call can still open
    // the bank.
    PiggyBankShown = true;
}

// Binds first, so that AssignedTo finds the bank later. Without a bank or a tier it stops there
// and the widgets keep what they last showed.
void PopupPiggyBank::Assign(std::shared_ptr<PiggyBankData> bank) {
    MPBehaviourOf::Assign(bank);
    const PiggyBankTier* tier = bank ? bank->GetTierData() : nullptr;
    if (tier == nullptr) {
        return;
    }

    // The filled share runs from the starting gems, not from zero: with 200 to start, 1000 when
    // full and 600 now, it is 400 / 800 = 0.5. A tier with no span gives 0 instead of dividing by
    // zero.
    const int32_t span = tier->GemsFull - tier->GemsStarting;
    const float filled =
        span == 0 ? 0 : std::clamp(static_cast<float>(bank->GemsCurrent() - tier->GemsStarting) / span, 0.0f, 1.0f);
    const bool full = IsFull(*bank, *tier);
    SetText(DescText, Game::localization->Get(full ? PIGGYBANKFULLDESC : PIGGYBANKDESC));
    PriceBG->SetColor(full ? PriceBGFull : PriceBGNormal);
    SetActiveIfNeeded(ValueGo, full);
    SetActiveIfNeeded(BuyButton, full);

    SetText(GemsCurrentText, std::to_string(bank->GemsCurrent()));
    // The value grows linearly with the filled share: from 1 to 3 at 0.5 it reads "x2". The vt::
    // is needed because the member ValueText hides the function of that name.
    SetText(ValueText, vt::ValueText(tier->ValueStarting + filled * (tier->ValueFull - tier->ValueStarting)));
    SetText(GemsStartingText, std::to_string(tier->GemsStarting));
    SetText(GemsFullText, std::to_string(tier->GemsFull));
    GemSlider->SetMin(static_cast<float>(tier->GemsStarting));
    GemSlider->SetMax(static_cast<float>(tier->GemsFull));
    GemSlider->SetValue(static_cast<float>(bank->GemsCurrent()));

    // An Expiration of 0 marks a bank without an end, which gets no countdown.
    SetActiveIfNeeded(CountDown->GetNode(), bank->Expiration != 0);
    if (bank->Expiration != 0) {
        CountDown->Assign(DateTime::FromBinary(bank->Expiration), Ref<MPBehaviour>(*this));
    }

    // No product is asked for while the store is absent or busy with a purchase; the spinner then
    // stands in for the price until a later Assign finds one.
    const IAPImplementation::Product product =
        Game::iap && !Game::iap->IAPProcessing() ? Game::iap->GetProduct(tier->IAP) : nullptr;
    SetActiveIfNeeded(PriceSpinner, !product);
    if (product) {
        SetText(PriceText, GetLocalizedPriceString(*product));
    }
    SetActiveIfNeeded(Debugs, Game::isDebugBuild());

    FitGems();
    popup.ShowDelegate = [this] { FitGems(); };
    popup.HideDelegate = [this] { CleanAssignment(); };
}

// The text is laid out first because its parent is measured around it, and once more at the end
// because the parent's own pass can change the text's rectangle.
void PopupPiggyBank::FitGems() const {
    Layout::RebuildNow(*GemsCurrentText->GetNode().Get<Rect>());
    Layout::RebuildNow(*GemsCurrentText->GetNode().Parent()->Get<Rect>());
    Layout::RebuildNow(*GemsCurrentText->GetNode().Get<Rect>());
}

void PopupPiggyBank::OnBuy() {
    const std::shared_ptr<PiggyBankData> bank = AssignedTo();
    const PiggyBankTier* tier = bank ? bank->GetTierData() : nullptr;
    if (tier == nullptr || !Game::iap || Game::iap->IAPProcessing()) {
        return;
    }

    if (!IsFull(*bank, *tier)) {
        ToastSystem::Show(PIGGYBANKTOAST);
    } else if (!bank->Bought) {
        // Clearing the flag lets AutoPopup open a full bank again later in the same run.
        PiggyBankShown = false;
        Game::iap->StartPurchase(Game::iap->GetProduct(tier->IAP), tier->IAP);
        NotifyChange(Game::gamePlayer);
    }
    ReAssign();
}

// Checks for a debug build itself, although Assign already hides the Debugs node elsewhere, so a
// call by another route changes nothing either.
void PopupPiggyBank::DebugFinish() {
    const std::shared_ptr<PiggyBankData> bank = AssignedTo();
    const PiggyBankTier* tier = bank ? bank->GetTierData() : nullptr;
    if (!Game::isDebugBuild() || tier == nullptr || !Game::gamePlayer) {
        return;
    }
    PiggyBankSettings& settings = *Game::settings().PiggyBankSettings;
    bank->GemsCollected = tier->GemsFull;
    settings.AddGems(*Game::gamePlayer);
    settings.UpdateAll(*Game::gamePlayer);
    NotifyChange(Game::gamePlayer);
    ReAssign();
}

// The call matters here, not the constant it fills. PiggyBankShown has a constant initialiser, so
// it already holds false when this one runs.
const bool PopupPiggyBank::forgotten = Engine::RestoreAtEnd(PiggyBankShown);

}  // namespace vt
