/*
 * Shows what the bound IdleState has earned and pays it out, by collecting or as quick rewards for
 * energy or an advert. Refresh binds the same state again about once a second while the canvas is
 * enabled, so Assign runs often and must stay repeatable. ShowPass draws the passes, and the press
 * handlers read its result back from the highlights. The pass and recharge popups are opened with
 * a callback that returns through OpenIdle. Both kinds of quick reward end in GrantQuickRewards.
 */
#include "shop/offers/PopupIdle.h"

#include <algorithm>
#include <cmath>

#include "framework/localization/Localization.h"
#include "framework/popups/PopupSingleCard.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/TimeIconController.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/DealCardData.h"
#include "shop/IdleConfig.h"
#include "shop/IdleState.h"
#include "shop/offers/PopupRechargeCard.h"

namespace vt {
namespace {

using enum Localization::EKey;

const IdleConfig& Config() {
    return *Game::settings().IdleConfig;
}

constexpr Color kHeldText = kBlack;
constexpr Color kNotHeldText = kWhite;

}  // namespace

VT_CLASS(PopupIdle, MPBehaviour, singleton, popup, CoinRateAmount, MatsRateAmount, CoinRate, MatsRate, NextUpdate,
         MaxIdleTime, LeftAmountText, LeftAmountAdsText, PurchaseButton, TimeIcon, EssentialCardGo, ExclusiveCardText,
         EssentialCardText, ExclusiveCardImage, EssentialCardImage, ExclusiveCardHighlight, EssentialCardHighlight,
         CardTextBGColors, rewards);
VT_METHODS(PopupIdle, OnOpenEssentialCard, OnOpenExclusiveCard, OnCollect, OnAd, OnQuickRewards);

void PopupIdle::OpenPopup() {
    if (Game::gamePlayer && !Game::gamePlayer->Idle.empty()) {
        ShowPopup<PopupIdle>(Game::gamePlayer->Idle.front());
    }
}

void PopupIdle::OnStart() {
    StartRoutine(Refresh());
}

Routine PopupIdle::Refresh() {
    // The wait comes before the check, so a hidden or unbound popup costs one test a second and is
    // picked up again when it is shown.
    while (true) {
        co_await Seconds(1);
        const std::shared_ptr<IdleState> state = AssignedTo();
        if (!state || !Game::gamePlayer || !popup.canvas || !popup.canvas->IsEnabled()) {
            continue;
        }
        const double tick = Config().FinalTickSeconds();
        // UpdateIdle runs once more than a whole tick has passed since LastTime, and a change is
        // announced only when it reports one. The binding below happens regardless, to keep the
        // times on screen moving.
        if (LHelp::GetTimeAgo(DateTime::FromBinary(state->LastTime)) > tick && Config().UpdateIdle(*Game::gamePlayer)) {
            NotifyChange(Game::gamePlayer);
        }
        ReAssign();
    }
}

void PopupIdle::Assign(std::shared_ptr<IdleState> state) {
    MPBehaviourOf::Assign(state);
    if (!state || !Game::gamePlayer) {
        return;
    }

    SetText(LeftAmountText, Format(TextOf(LEFT), state->QRCount));
    SetText(LeftAmountAdsText, Format(TextOf(LEFT), state->QRAds));
    SetText(PurchaseButton, std::to_string(Config().QuickRewardEnergyCost));
    ShowRates();
    ShowTimes(*state);
    rewards->Assign(state->GetRewards());
    popup.ShowDelegate = [this] { TimeIcon->StartCounting(); };
    // Hiding drops the bound state; OpenIdle and BoughtByAd allow for this.
    popup.HideDelegate = [this] { CleanAssignment(); };

    const bool exclusive =
        ShowPass(ECardType::ExclusiveCard, ExclusiveCardText, ExclusiveCardImage, ExclusiveCardHighlight);
    // The crew pass is offered to holders of the elite pass only.
    SetActiveIfNeeded(EssentialCardGo, exclusive);
    if (exclusive) {
        ShowPass(ECardType::EssentialCard, EssentialCardText, EssentialCardImage, EssentialCardHighlight);
    }
}

void PopupIdle::ShowRates() {
    constexpr float kHoursPerDay = 24;

    const IdleRewardList& league = Config().GetCurrentLeagueRewards(*Game::gamePlayer);
    const std::vector<float> rates = Config().ComputeIncreases(*Game::gamePlayer);
    const auto show = [&](size_t i, const Ref<UniAmountUI>& amount, const Ref<Text>& rate) {
        // Place 0 of both lists feeds the Coin fields and place 1 the Mats fields. An entry
        // missing from either list hides its amount and leaves its rate text as it was.
        const bool known = i < league.Items.size() && i < rates.size();
        amount->GetNode().SetActive(known);
        if (known) {
            amount->Assign(league.Items[i].Template);
            // The daily figure is rounded down: a rate of 1.3 makes 31.2 and is shown as 31.
            SetText(rate, Format(TextOf(IDLERATE), FloorToInt(rates[i] * kHoursPerDay)));
        }
    };
    show(0, CoinRateAmount, CoinRate);
    show(1, MatsRateAmount, MatsRate);
}

void PopupIdle::ShowTimes(const IdleState& state) const {
    constexpr double kHeldBackSeconds = 1.1;

    const DateTime earliest = GamePlayer::Now().AddSeconds(-static_cast<double>(Config().FinalMaxIdleTimeSeconds()));
    // The time shown stops growing at the maximum. With a maximum of 8 hours, a LastTime 10 hours
    // ago is replaced by the moment 8 hours ago, while one 3 hours ago is kept.
    const DateTime start = std::max(DateTime::FromBinary(state.LastTime), earliest);
    // Moving the start back adds 1.1 seconds to the time passed, so a start of this very moment
    // counts as just over a second, not zero.
    SetText(NextUpdate, Format(TextOf(IDLETIME), LHelp::FormatTimePassed(start.AddSeconds(-kHeldBackSeconds))));
    SetText(MaxIdleTime, Format(TextOf(IDLEMAXTIME), LHelp::FormatTimeLeftStatic(Config().FinalMaxIdleTimeSeconds())));
}

bool PopupIdle::ShowPass(ECardType type, const Ref<Text>& text, const Ref<Image>& image,
                         const Ref<Node>& highlight) const {
    const std::shared_ptr<DealCardData> pass = DealCardData::Get(Game::gamePlayer.get(), EnumName(type));
    const bool held = pass && pass->IsActive();
    SetText(text, TextOf(held ? CARDDEALACTIVE : CARDDEALINACTIVE));
    text->SetColor(held ? kHeldText : kNotHeldText);
    image->SetColor(NearestAt(CardTextBGColors, held ? 1 : 0));
    // The highlight doubles as the record of a pass not held: the two handlers that open the
    // passes read it instead of looking the pass up again.
    SetActiveIfNeeded(highlight, !held);
    return held;
}

void PopupIdle::OnCollect() {
    if (const std::shared_ptr<IdleState> state = AssignedTo()) {
        state->CollectRewards();
    }
}

void PopupIdle::OnOpenExclusiveCard() {
    if (ExclusiveCardHighlight->IsActive()) {
        OpenCard(ECardType::ExclusiveCard);
    } else {
        ToastSystem::Show(CARDACTIVAVED);
    }
}

void PopupIdle::OnOpenEssentialCard() {
    if (EssentialCardHighlight->IsActive()) {
        OpenCard(ECardType::EssentialCard);
    } else {
        ToastSystem::Show(CARDACTIVAVED);
    }
}

void PopupIdle::OpenCard(ECardType type) {
    PopupSystem::HideAll();
    // The callback may run after this popup is gone, so it tests its Ref before using it.
    const Ref<PopupIdle> self(*this);
    ShowPopup<PopupSingleCard>(MultiAssignment<std::shared_ptr<GamePlayer>, std::shared_ptr<SingleCardData>>{
        Game::gamePlayer, std::make_shared<SingleCardData>(SingleCardData{.CardType = type, .Action = [self] {
                                                                              if (self) {
                                                                                  self->OpenIdle();
                                                                              }
                                                                          }})});
}

void PopupIdle::OpenIdle() {
    // The state is taken before HideAll, because hiding clears the assignment through
    // HideDelegate. Where it was cleared earlier, as it can be once OpenCard has hidden this
    // popup, OpenPopup falls back to the profile's first state.
    const std::shared_ptr<IdleState> state = AssignedTo();
    PopupSystem::HideAll();
    if (state) {
        ShowPopup<PopupIdle>(state);
    } else {
        OpenPopup();
    }
}

void PopupIdle::OnQuickRewards() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player || player->Idle.empty()) {
        return;
    }
    IdleState& state = *player->Idle.front();
    // The count is tested before the energy, so a player with no quick rewards left is not sent to
    // recharge for nothing.
    if (state.QRCount <= 0) {
        ToastSystem::Show(IDLEQUICKREWARDSNOMORE);
        return;
    }

    const int32_t cost = Config().QuickRewardEnergyCost;
    // At a cost of 15, an energy of 14 opens the recharge popup and 15 goes on to pay. The
    // callback ignores its argument and returns to the idle popup either way.
    if (player->Energy < cost) {
        const Ref<PopupIdle> self(*this);
        PopupRechargeCard::Open(
            {ERechargeType::Energy, RewardedAdsManager::RewardType::RechargeCurrency, {}, [self](bool) {
                 if (self) {
                     self->OpenIdle();
                 }
             }});
        return;
    }

    player->ChangeCurrency(UniIDs::Energy, -cost);
    GrantQuickRewards(state, state.QRCount);
}

void PopupIdle::OnAd() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player || player->Idle.empty()) {
        return;
    }
    if (player->Idle.front()->QRAds <= 0) {
        ToastSystem::Show(IDLEQUICKREWARDSNOMORE);
        return;
    }

    const Ref<Node> carrier(GetNode());
    // With an ad skip, ShowAd is called on the recharge popup without opening it first. Neither
    // route grants the reward or lowers QRAds in this method; BoughtByAd does that.
    if (DealCardData::HasAdSkip()) {
        Singleton<PopupRechargeCard>::DoIfNotNull(
            [&](PopupRechargeCard& card) { card.ShowAd(RewardedAdsManager::RewardType::IdleQuickRewards, carrier); });
        return;
    }

    const Ref<PopupIdle> self(*this);
    const std::string describe =
        Format(TextOf(IDLEQUICKREWARDSDESC), LHelp::FormatTimeLeftStatic(Config().FinalQuickRewardTime()));
    PopupRechargeCard::Open({ERechargeType::Ad, RewardedAdsManager::RewardType::IdleQuickRewards, describe,
                             [self](bool) {
                                 if (self) {
                                     self->OpenIdle();
                                 }
                             },
                             carrier});
}

void PopupIdle::BoughtByAd() {
    std::shared_ptr<IdleState> state = AssignedTo();
    // The popup may have been hidden in the meantime, which clears the assignment, so the
    // profile's first state is used instead.
    if (!state && Game::gamePlayer && !Game::gamePlayer->Idle.empty()) {
        state = Game::gamePlayer->Idle.front();
    }
    if (!state) {
        return;
    }
    GrantQuickRewards(*state, state->QRAds);
}

void PopupIdle::GrantQuickRewards(IdleState& state, int32_t& left) {
    // The rewards are worked out for the configured quick reward time, not for the time away.
    // Neither the price nor `left` is checked here, so OnQuickRewards deals with both before it
    // calls.
    UniAmount::ExpandAndCollect(state.GetRewards(Config().FinalQuickRewardTime()));
    --left;
    if (const std::shared_ptr<GamePlayer> player = Game::gamePlayer) {
        player->AddActionCounter(1);
        NotifyChange(player);
    }
}

}  // namespace vt
