/*
 * Fills the popup of a spending activity and writes its money texts in the style of the store's
 * currency. Assign starts with InitInfo, because FormatCurrency reads the locale that InitInfo
 * finds. That locale and the flag for the search are static, so both popup classes share them.
 */
#include "events/PopupActivityRewards.h"

#include "events/ActivityRewardsSettings.h"
#include "events/ActivityRewardsState.h"
#include "events/ActivityTierItem.h"
#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "online/CloudKit.h"
#include "platform/core/Lists.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Decimal.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {
namespace {

// Set once a search was made, whether or not it found anything.
bool infoSearched = false;

Ref<ActivityRewardsSettings> FirstActivity() {
    const auto& activities = Game::settings().ActivityRewardsConfig;
    return activities.empty() ? Ref<ActivityRewardsSettings>() : activities.front();
}

}  // namespace

std::optional<MoneyLocale> PopupActivityRewards::currentIAPInfo;
// Both statics go back together: a cleared locale with the flag still set would not be looked for
// again.
const bool PopupActivityRewards::forgotten = Engine::RestoreAtEnd(currentIAPInfo, infoSearched);

VT_CLASS(PopupActivityRewards, MPBehaviour, singleton, popup, Countdown, TotalText, Scroll, Debugs, items);
VT_METHODS(PopupActivityRewards, DebugFinish);
VT_CLASS(PopupActivityRewards_Event, PopupActivityRewards, eventSingleton);

void PopupActivityRewards::InitInfo() {
    const Ref<ActivityRewardsSettings> first = FirstActivity();
    // The flag stays unset while the store or the first activity is not there, so a later call
    // tries again.
    if (infoSearched || !Game::iap || !first) {
        return;
    }
    infoSearched = true;

    const std::string code = first->GetConfiguredCurrency();
    if (!code.empty()) {
        currentIAPInfo = MoneyLocale::Find(code, CloudKit::GetLocaleCountry());
    }
    if (currentIAPInfo) {
        Console::Info("IAP Culture = {}", currentIAPInfo->Name());
    } else {
        Console::Info("Can't find IAP Culture");
    }
}

// Tries three ways in order: whole numbers when the player's currency is on the integer list, then
// the locale found, then two decimals, so that 4.5 becomes 4.50.
std::string PopupActivityRewards::FormatCurrency(float value) {
    const auto& integers = Game::settings().ActivityIntegerCurrenciesISO;
    if (Game::gamePlayer && Holds(integers, Game::gamePlayer->CurrencyISO)) {
        return FormatNumber(value, "0");
    }
    if (currentIAPInfo) {
        return currentIAPInfo->Write(Decimal::Nearest(value));
    }
    return FormatNumber(value, "0.00");
}

// Empty when no activity is configured.
std::string PopupActivityRewards::CurrencyCode() {
    const Ref<ActivityRewardsSettings> first = FirstActivity();
    return first ? first->GetBaseRMBCurrency() : std::string();
}

void PopupActivityRewards::Assign(std::shared_ptr<ActivityRewardsState> state) {
    MPBehaviourOf::Assign(state);
    InitInfo();

    Countdown->Assign(DateTime::FromBinary(state->EndTime), Ref<MPBehaviour>(*this));
    SetText(TotalText, Format(Game::localization->Get(Localization::EKey::ACTIVITYREWARDSYOURSPENDING),
                              FormatCurrency(state->TotalSpent), CurrencyCode()));

    const Ref<ActivityRewardsSettings> activity = ActivityRewardsSettings::Get(state->ID);
    std::vector<std::shared_ptr<ActivityTier>> tiers = activity ? activity->Tiers : decltype(tiers)();
    int32_t index = 0;
    // The list is a copy, but its tiers are the activity's own objects, so these links stay on
    // them until an Assign overwrites them. They are set before the rows are assigned, and an ID
    // without settings gives no rows.
    for (const std::shared_ptr<ActivityTier>& tier : tiers) {
        tier->ReletadSettings = activity;
        tier->RelatedState = state;
        tier->RelatedIdx = index++;
    }
    AssignSubArray(tiers, items);

    SetActiveIfNeeded(Debugs, Game::isDebugBuild());
    popup.ShowDelegate = [this] { StartRoutine(ScrollToTop()); };
}

Routine PopupActivityRewards::ScrollToTop() {
    // The rows are laid out at the end of the frame in which they were drawn.
    co_await NextFrame();
    // Any motion is stopped first, as it could carry the list away from the top again.
    Scroll->Stop();
    Scroll->SetVerticalPosition(1);
}

void PopupActivityRewards::DebugFinish() {
    const std::shared_ptr<ActivityRewardsState> state = AssignedTo();
    // Assign hides Debugs in other builds, and this check holds even when the method is called
    // some other way.
    if (!Game::isDebugBuild() || !state) {
        return;
    }
    // The end goes one second into the past, and the change is announced after the popups are told
    // to hide.
    state->EndTime = GamePlayer::Now().AddSeconds(-1).ToBinary();
    PopupSystem::HideAll();
    NotifyChange(Game::gamePlayer);
}

}  // namespace vt
