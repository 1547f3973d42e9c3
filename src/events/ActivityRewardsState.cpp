/*
 * Starts spending activities for a profile, adds purchases to them and tells whether a reward
 * waits. The progress lives in the profile's `ARStates` and is matched to the settings by ID. A
 * state that UpdateAll adds reaches its tiers through ActivityRewardsSettings::UpdateReferences,
 * which must also have run before HasBadge.
 */
#include "events/ActivityRewardsState.h"

#include <algorithm>

#include "events/ActivityRewardsSettings.h"
#include "events/PopupActivityRewards.h"
#include "framework/popups/PopupCapability.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "progress/ScheduleConfig.h"

namespace vt {
namespace {

// A schedule window takes precedence over `Duration`. Without one, the time counts from the
// profile's creation or from now: a local activity of 86400 seconds ends one day after the profile
// was made.
DateTime EndOf(Ref<ActivityRewardsSettings> activity, const GamePlayer& player) {
    if (const auto window = Game::settings().ScheduleConfig->GetScheduleItem(activity)) {
        return window->GetFeaturingEnd();
    }

    const DateTime start = activity->IsLocalTime ? DateTime::FromBinary(player.ProfileCreation) : GamePlayer::Now();
    return start.AddSeconds(static_cast<double>(activity->Duration));
}

}  // namespace

VT_RECORD(ActivityRewardsState, ID, EndTime, TotalSpent, Claimed, CCode);

bool ActivityRewardsState::UpdateAll(const std::shared_ptr<GamePlayer>& player) {
    const size_t before = player->ARStates.size();

    bool isOneRunning = false;
    for (const auto& activity : Game::settings().ActivityRewardsConfig) {
        // The order of the settings matters: only an activity listed earlier can hold this one
        // back.
        const bool mustWait = isOneRunning && !activity->CanBeInParallel;
        if (mustWait || !(activity->IsLocalTime || Game::settings().ScheduleConfig->IsScheduled(player, activity))) {
            continue;
        }

        // An ended activity keeps its state, and finding it here is what stops a second start.
        auto state = FindBy(player->ARStates, &ActivityRewardsState::ID, activity->ID);
        if (!state) {
            state = player->ARStates.emplace_back(std::make_shared<ActivityRewardsState>(
                ActivityRewardsState{.ID = activity->ID, .EndTime = EndOf(activity, *player).ToBinary()}));
        }
        // Only a state that has not ended blocks later activities. One that may run in parallel
        // blocks them too.
        isOneRunning |= GamePlayer::Now() < DateTime::FromBinary(state->EndTime);
    }
    return player->ARStates.size() != before;
}

bool ActivityRewardsState::AddPurchase(std::string_view currencyCode, float amount) {
    bool counted = false;
    for (const auto& state : Game::gamePlayer->ARStates) {
        // The first purchase fixes the currency. After 5 in USD, a purchase of 3 in EUR leaves
        // that total at 5.
        if (state->CCode.empty()) {
            state->CCode = currencyCode;
        }
        if (state->CCode == currencyCode) {
            state->TotalSpent += amount;
            counted = true;
        }
    }
    return counted;
}

bool ActivityRewardsState::HasBadge() const {
    const Ref<ActivityRewardsSettings> activity = ActivityRewardsSettings::Get(ID);
    return activity && std::ranges::any_of(activity->Tiers, [this](const auto& tier) {
               return TotalSpent >= tier->GetRequirement() && !GamePlayer::IsBit(Claimed, tier->RelatedIdx);
           });
}

void ActivityRewardsState::OpenPopup(std::shared_ptr<ActivityRewardsState> state) {
    const Ref<ActivityRewardsSettings> activity = ActivityRewardsSettings::Get(state->ID);
    // An activity that the settings no longer list gets the plain popup; testing for it first also
    // keeps `IsLocalTime` from being read through null.
    if (!activity || activity->IsLocalTime) {
        ShowPopup<PopupActivityRewards>(std::move(state));
    } else {
        ShowPopup<PopupActivityRewards_Event>(std::move(state));
    }
}

}  // namespace vt
