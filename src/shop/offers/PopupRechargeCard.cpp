/*
 * One card serves three kinds of request: a refill of energy or tickets, a prompt to watch an
 * advert, and the cover of a missing coupon with another currency. Assign draws the card by the
 * request's Type, and the two buy methods branch on the same Type read back from the binding. A
 * refill fills CurrentRR, CurrentRC, price and the limit fields; the record and settings stay when
 * the card turns into an advert prompt or hides, so AdComplete can still grant the refill.
 * CompleteAction passes an outcome to the callback of the request that is bound at that moment.
 */
#include "shop/offers/PopupRechargeCard.h"

#include <algorithm>
#include <cstdint>

#include "events/SpeedHunterConfig.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"
#include "shop/DealCardConfig.h"
#include "shop/DealCardData.h"
#include "shop/EnergyConfig.h"
#include "shop/exchange/PopupCurrencyConversion.h"
#include "shop/offers/DealCardUI.h"
#include "shop/offers/Refills.h"

namespace vt {
namespace {

using enum Localization::EKey;

bool IsRefill(ERechargeType type) {
    return type == ERechargeType::Energy || type == ERechargeType::SpeedHunter;
}

// Every type but Energy yields tickets, here and in Held, so callers first make sure with IsRefill
// that the type is a refill.
const char* ResourceOf(ERechargeType type) {
    return type == ERechargeType::Energy ? UniIDs::Energy : UniIDs::SpeedHunterTicket;
}

UniAmount OneOf(ERechargeType type) {
    return UniAmount::Currency(ResourceOf(type), 1);
}

// The cost stands in a group with the button that pays it.
void ShowCost(const Ref<UniAmountUI>& cost, bool shown) {
    SetActiveIfNeeded(cost->GetNode().Parent(), shown);
}

int64_t Held(const GamePlayer& player, ERechargeType type) {
    return type == ERechargeType::Energy ? player.Energy : player.SpeedHunterTicket;
}

}  // namespace

VT_CLASS(PopupRechargeCard, MPBehaviour, singleton, popup, Cost, BuyAndCancel, BuyAndAd, TitleText, DescribeText,
         TitleImage, PosterImage, CountDown, RewardByGems, RewardByAd, LeftByGems, LeftByAds, GemPrice, Cards,
         TitleSprites, PosterSprites);
VT_METHODS(PopupRechargeCard, BuyByGems, BuyByAd, OnHide);

// The request moves into shared ownership, so the change of type that BuyByAd makes is seen by the
// binding too.
void PopupRechargeCard::Open(RechargeCardData request) {
    PopupSystem::HideAll();
    ShowPopup<PopupRechargeCard>(
        RechargeRequest{Game::gamePlayer, std::make_shared<RechargeCardData>(std::move(request))});
}

// May run again on the same open card, as when a refill becomes an advert prompt. That is why each
// of the three drawing methods switches the cost and both button groups on or off explicitly.
void PopupRechargeCard::Assign(RechargeRequest pair) {
    MPBehaviourOf::Assign(pair);
    const auto& [player, request] = pair;
    if (!player || !request) {
        return;
    }

    ShowPass(*player, request->Type);
    ShowArt(request->Type);

    // Only DrawRefill works out the limit, so the other kinds of request must not keep the flag of
    // an earlier refill.
    overLimit = false;
    if (IsRefill(request->Type)) {
        DrawRefill(*player, request->Type);
    } else if (request->Type == ERechargeType::Ad) {
        DrawAdvertPrompt(*request);
    } else {
        DrawCover(*request);
    }

    popup.ShowDelegate = [this] {
        Layout::RebuildNow(*DescribeText->GetNode().Parent()->Get<Rect>());
        Layout::RebuildNow(*CountDown->GetNode().Get<Rect>());
    };
    popup.HideDelegate = [this] { CleanAssignment(); };
}

void PopupRechargeCard::ShowPass(GamePlayer& player, ERechargeType type) {
    // at() throws for a type that the map lacks, so a new ERechargeType needs an entry there.
    const std::string& pass = RechargesTypeAndCard.at(type);
    for (const Ref<DealCardUI>& row : Cards) {
        // Rows are matched by the name of their config, and the others are switched off, so no
        // pass from an earlier request stays visible.
        const bool shown = row->DealCardConfig->Name() == pass;
        row->GetNode().SetActive(shown);
        if (shown) {
            row->Assign(DealCardData::Get(&player, pass));
        }
    }
}

void PopupRechargeCard::ShowArt(ERechargeType type) {
    // The enum's value is the index into both lists, so reordering ERechargeType would change the
    // art. Ad has the value 2 and takes the third title sprite; with only two sprites it falls
    // back to the first.
    const auto index = static_cast<size_t>(type);
    TitleImage->SetSprite(index < TitleSprites.size() ? TitleSprites[index] : TitleSprites.front());
    if (PosterImage) {
        // A poster has no such fallback: a short list or an empty entry hides the image.
        const bool hasPoster = index < PosterSprites.size() && PosterSprites[index];
        PosterImage->GetNode().SetActive(hasPoster);
        if (hasPoster) {
            PosterImage->SetSprite(PosterSprites[index]);
        }
    }
}

void PopupRechargeCard::DrawRefill(GamePlayer& player, ERechargeType type) {
    ShowCost(Cost, false);
    SetActiveIfNeeded(BuyAndCancel, false);
    SetActiveIfNeeded(BuyAndAd, true);
    // Must come before UpdateRechargeData and SetReward, which both read the record chosen here.
    SetRechargeType(type);

    const UniAmount one = OneOf(type);
    SetText(TitleText, type == ERechargeType::Energy ? TextOf(ENERGYTITLE) : one.ToTypeString());
    const int32_t limit = Game::settings().EnergyCurrenciesLimit;
    overLimitToast = Format(TextOf(CURRENCYLIMIT), one.ToTypeString(), limit);
    SetText(DescribeText, overLimitToast);
    // As the test is >=, a player who holds exactly the limit gets no refill.
    overLimit = Held(player, type) >= limit;

    UpdateRechargeData(ResourceOf(type));
    SetReward();
}

// The title names the currency that is missing; the description gives the missing amount and the
// currency that would cover it. No refill is involved, so the countdown is hidden and CurrentRR is
// left alone.
void PopupRechargeCard::DrawCover(const RechargeCardData& request) {
    ShowCost(Cost, true);
    SetActiveIfNeeded(BuyAndCancel, false);
    SetActiveIfNeeded(BuyAndAd, false);
    SetActiveIfNeeded(CountDown->GetNode(), false);
    SetText(TitleText, Format(TextOf(NOTENOUGHCURRENCY), request.Missing.ToTypeString()));
    SetText(DescribeText, Format(TextOf(STREAMLINEDESC), request.Missing.ToString(), request.CoverCost.ToTypeString()));
    Cost->Assign(request.CoverCost);
}

void PopupRechargeCard::DrawAdvertPrompt(const RechargeCardData& request) {
    SetText(TitleText, TextOf(WATCHAD));
    ShowCost(Cost, false);
    SetActiveIfNeeded(BuyAndCancel, true);
    SetActiveIfNeeded(BuyAndAd, false);
    SetActiveIfNeeded(CountDown->GetNode(), false);
    // The request brings this text along: the opener supplies it, or BuyByAd fills it in when it
    // turns a refill into a prompt.
    SetText(DescribeText, request.Describe);
}

// Returning early for other types keeps the record of the last refill instead of clearing it.
void PopupRechargeCard::SetRechargeType(ERechargeType type) {
    if (!IsRefill(type)) {
        return;
    }
    CurrentRR = RechargeRecord::Get(ResourceOf(type));
    CurrentRC = type == ERechargeType::Energy ? Game::settings().EnergyConfig->RechargeSettings
                                              : Game::settings().SpeedHunterConfig->RechargeSettings;
}

void PopupRechargeCard::UpdateRechargeData(const std::string& id) {
    Refills::ShowNextRefill(*CountDown, CurrentRR.get(), id, Ref<MPBehaviour>(*this));
}

// Needs a record in CurrentRR. The price drawn is kept, and RefillByGems passes that same amount
// on.
void PopupRechargeCard::SetReward() {
    price = Refills::Draw(CurrentRC, *CurrentRR, *RewardByGems, *RewardByAd, *LeftByGems, *LeftByAds, *GemPrice);
}

void PopupRechargeCard::BuyByGems() {
    // This copy holds a share of the request, which keeps the reference given to CoverByGems valid
    // after the popups are hidden and the binding is dropped.
    const auto [player, request] = AssignedTo();
    if (!player || !request) {
        return;
    }
    if (IsRefill(request->Type)) {
        RefillByGems(*player);
    } else if (request->Type == ERechargeType::Ad) {
        // On an advert prompt this button declines the advert, so nothing is spent and the outcome
        // is false.
        CompleteAction(false);
    } else {
        CoverByGems(*request);
    }
}

// BuyByGems calls this only for a refill type, for which Assign has already set CurrentRR. The
// price and limit are those of the last draw.
void PopupRechargeCard::RefillByGems(GamePlayer& player) {
    CompleteAction(Refills::BuyForGems(player, *CurrentRR, CurrentRC, price, overLimit, overLimitToast));
}

void PopupRechargeCard::CoverByGems(const RechargeCardData& request) const {
    PopupSystem::HideAll();

    // In one currency, the two prices must be affordable together, or the second spend would fail unseen.
    UniAmount together = request.CoverCost;
    const bool sameCurrency = request.Cost && request.Cost->IsSameType(request.CoverCost);
    if (sameCurrency) {
        // The sum is made in 64 bits and capped, because a wrapped sum could turn negative and
        // seem affordable: 2,000,000,000 + 500,000,000 becomes 2,147,483,647.
        together.amount = static_cast<int32_t>(
            std::min<int64_t>(INT32_MAX, int64_t{together.amount} + int64_t{request.Cost->amount}));
    }

    // Both checks with Spend(false) come before either real spend, so a shortage in one price
    // leaves the other unpaid. With 40 held, a cover of 30 and a cost of 20 would each pass alone,
    // but their sum of 50 does not.
    if (request.CoverCost.Spend(false)) {
        if (!request.Cost || (sameCurrency ? together.Spend(false) : request.Cost->Spend(false))) {
            if (request.Cost) {
                request.Cost->Spend();
            }
            request.CoverCost.Spend();
            CompleteAction(true);
            return;
        }
        // Cost is certain to be set here, since the inner condition can fail only when there is
        // one.
        request.Cost->NotEnoughToast();
    } else if (request.CoverCost.type == UniAmount::Type::CURRENCY && request.CoverCost.id == UniIDs::HardCurrency) {
        PopupNotEnoughHC::Open();
        CompleteAction(false);
        return;
    } else {
        request.CoverCost.NotEnoughToast();
    }
    CompleteAction(false);
}

// A refill can take two presses: the first turns the request into an advert prompt, the second
// finds the type Ad and goes straight to ShowAd. A player with an advert skip gets there on the
// first press.
void PopupRechargeCard::BuyByAd() {
    const auto [player, request] = AssignedTo();
    if (!player || !request) {
        return;
    }

    if (IsRefill(request->Type)) {
        if (overLimit) {
            ToastSystem::Show(overLimitToast);
            return;
        }
        if (CurrentRR->CBuyEByAds >= CurrentRC.Recharges) {
            ToastSystem::Show(NOMORELEFT);
            return;
        }
        if (!DealCardData::HasAdSkip()) {
            // First the prompt, beside the pass that spares the advert. The resource stays in CurrentRR.
            request->Describe =
                request->Type == ERechargeType::Energy ? TextOf(ENERGYTITLE) : OneOf(request->Type).ToTypeString();
            request->AdRewardType = RewardedAdsManager::RewardType::RechargeCurrency;
            // The type changes after the description is built, because that text is chosen by the
            // refill type; with Ad already set, it would name tickets even for energy.
            request->Type = ERechargeType::Ad;
            ReAssign();
            return;
        }
    } else if (request->Type != ERechargeType::Ad) {
        // A request to cover a coupon cannot be paid with an advert.
        return;
    }
    CompleteAction(ShowAd(request->AdRewardType, request->RewardCarrier));
}

// True means that an advert was started, not that it was watched to the end; the reward arrives
// separately.
bool PopupRechargeCard::ShowAd(RewardedAdsManager::RewardType rewardType, Ref<Node> rewardCarrier) {
    const Ref<RewardedAdsManager> adverts = Singleton<RewardedAdsManager>::Instance();
    if (!adverts || !RewardedAdsManager::IsAvailable(rewardType)) {
        ToastSystem::Show(NOADAVAILABLE);
        return false;
    }
    PopupSystem::HideAll();
    // Without a carrier of its own, the request uses the card's node.
    adverts->ShowAd(rewardCarrier ? rewardCarrier : Ref<Node>(GetNode()), rewardType);
    return true;
}

// Reads CurrentRR because by now the binding may be gone or may hold an advert prompt, which does
// not name the resource.
void PopupRechargeCard::AdComplete() {
    if (CurrentRR && Game::gamePlayer) {
        Refills::GrantForAdvert(*CurrentRR, CurrentRC);
    }
}

void PopupRechargeCard::CompleteAction(bool success) const {
    // The local share keeps the request and its callback alive while the callback runs, even if
    // that rebinds the card. An empty callback is skipped, since calling one would throw.
    if (const std::shared_ptr<RechargeCardData> request = AssignedTo().Assignment2;
        request && request->CompleteAction) {
        request->CompleteAction(success);
    }
}

void PopupRechargeCard::OnHide() {
    // Hiding drops the binding, and with it the request.
    const std::shared_ptr<RechargeCardData> request = AssignedTo().Assignment2;
    PopupSystem::HideAll();
    // The callback runs after the popups are hidden, so a popup that it opens is not closed again
    // by that call.
    if (request && request->CompleteAction) {
        request->CompleteAction(false);
    }
}

}  // namespace vt
