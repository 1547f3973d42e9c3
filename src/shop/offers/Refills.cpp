#include "shop/offers/Refills.h"

#include <algorithm>
#include <vector>

#include "events/SpeedHunterConfig.h"
#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/audio/Audio.h"
#include "platform/core/date/DateTime.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/text/Format.h"
#include "platform/ui/graphics/Text.h"
#include "progress/TaskSettings.h"
#include "shop/EnergyConfig.h"
#include "shop/RechargeConfig.h"
#include "shop/RechargeRecord.h"
#include "shop/exchange/PopupCurrencyConversion.h"

namespace vt::Refills {

using enum Localization::EKey;

int32_t Draw(const RechargeConfig& offers, const RechargeRecord& today, UniAmountUI& rewardByGems,
             UniAmountUI& rewardByAd, Text& leftByGems, Text& leftByAds, Text& gemPrice) {
    rewardByGems.Assign(offers.ForGems);
    rewardByAd.Assign(offers.ForAd);

    const std::vector<int32_t>& costs = offers.GemsCosts;
    const auto refills = static_cast<int32_t>(costs.size());
    // Refills past the listed ones would cost the last price; with no prices the gem button refuses anyway.
    const int32_t price = costs.empty() ? 0 : costs[static_cast<size_t>(Clamp(today.CBuyEByGems, 0, refills - 1))];
    SetText(Ref<Text>(gemPrice), std::to_string(price));

    const std::string& remaining = Game::localization->Get(REMAININGTODAY);
    SetText(Ref<Text>(leftByGems), Format(remaining, std::max(0, refills - today.CBuyEByGems)));
    SetText(Ref<Text>(leftByAds), Format(remaining, std::max(0, offers.Recharges - today.CBuyEByAds)));
    return price;
}

bool BuyForGems(GamePlayer& player, RechargeRecord& today, const RechargeConfig& offers, int32_t price, bool overLimit,
                const std::string& overLimitToast) {
    if (overLimit) {
        ToastSystem::Show(overLimitToast);
        return false;
    }
    if (today.CBuyEByGems >= static_cast<int32_t>(offers.GemsCosts.size())) {
        ToastSystem::Show(NOMORELEFT);
        return false;
    }

    PopupSystem::HideAll();
    if (player.HardCurrencyGetter() < price) {
        PopupNotEnoughHC::Open();
        return false;
    }
    Audio::Play("SpendGem");
    player.SetHardCurrency(player.HardCurrencyGetter() - price);
    ++today.CBuyEByGems;
    today.LBuyEByGems = GamePlayer::Now().ToBinary();
    UniAmount::ExpandAndCollect({offers.ForGems});
    MPBehaviour::NotifyChange(Game::gamePlayer);
    return true;
}

void GrantForAdvert(RechargeRecord& today, const RechargeConfig& offers) {
    ++today.CBuyEByAds;
    today.LBuyEByAds = GamePlayer::Now().ToBinary();
    UniAmount::ExpandAndCollect({offers.ForAd});
    TaskSettings::IncreaseStep(Game::gamePlayer.get(), TASK::RECHARGEENERGY, 1);
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

void ShowNextRefill(CountdownUI& countdown, const RechargeRecord* today, std::string_view resource,
                    Ref<MPBehaviour> owner) {
    if (!today || today->LEUpdate == 0) {
        SetActiveIfNeeded(countdown.GetNode(), false);
        return;
    }
    const DateTime start = DateTime::FromBinary(today->LEUpdate);
    const DateTime end = resource == UniIDs::Energy ? Game::settings().EnergyConfig->NextTime(start)
                                                    : Game::settings().SpeedHunterConfig->NextTime(start);
    SetActiveIfNeeded(countdown.GetNode(), true);
    countdown.Assign(end, owner);
}

}  // namespace vt::Refills
