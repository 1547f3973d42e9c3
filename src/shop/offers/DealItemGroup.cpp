/*
 * Shows a list of deals as rows and works out which group of the settings the list is. That match
 * gives the title, the end of the period and whether a countdown shows. FindEnd therefore does
 * more than return a time: it also writes the title and IsHideCountDown, which Assign reads
 * afterwards.
 */
#include "shop/offers/DealItemGroup.h"

#include "events/BigEventConfig.h"
#include "events/SpeedStakeEventConfig.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Text.h"
#include "progress/ScheduleConfig.h"
#include "shop/DailyDealTiers.h"
#include "shop/DailyDealsConfig.h"
#include "shop/offers/DealItem.h"

namespace vt {
namespace {

using enum Localization::EKey;

constexpr int kFirstRowSibling = 1;  // after the title bar

// 23:30 on the 4th gives 00:00 on the 5th.
DateTime NextDay(DateTime now) {
    return now.AddDays(1).Midnight();
}

// A day numbered 3 adds 4 days, and a day numbered 0 adds 7, so on the first day of the week the
// end is a week away and not today.
DateTime NextWeek(DateTime now) {
    return now.AddDays(7 - static_cast<int>(now.DayOfWeek())).Midnight();
}

// Goes back to the first before adding the month, so the day exists in the next month too: 31
// January becomes 1 January, then 1 February.
DateTime NextMonth(DateTime now) {
    return now.Midnight().AddDays(1 - now.Day()).AddMonths(1);
}

}  // namespace

VT_CLASS(DealItemGroup, MPBehaviour, TitleText, CountDown, dealItems, IsHideCountDown);

void DealItemGroup::Assign(DealList deals) {
    MPBehaviourOf::Assign(deals);
    AssignSubArray(deals, dealItems, kFirstRowSibling);
    // Named for their deals, so that a script or a tutorial can find them.
    for (size_t i = 0; i < deals.size() && i < dealItems.size(); ++i) {
        // Compared first, so a redraw with the same deals renames nothing.
        if (dealItems[i]->GetNode().Name() != deals[i]->Id) {
            dealItems[i]->GetNode().SetName(deals[i]->Id);
        }
    }

    // Must come before IsHideCountDown is read, because it sets that flag for a known group.
    const DateTime end = FindEnd(deals);
    SetActiveIfNeeded(CountDown->GetNode(), !IsHideCountDown);
    if (!IsHideCountDown) {
        CountDown->Assign(end, Ref<MPBehaviour>(*this));
    }
}

DateTime DealItemGroup::FindEnd(const DealList& deals) {
    const GameSettings& settings = Game::settings();
    const DailyDealsConfig& config = *settings.DailyDealsConfig;
    const DateTime now = GamePlayer::Now();
    const auto title = [&](Localization::EKey key) { SetText(TitleText, Game::localization->Get(key)); };

    // By the deals themselves, which no two groups share. A known group shows its countdown, save the one that never
    // ends; a list that is none of them keeps its title and whether its countdown shows.
    const auto shown = [&](Localization::EKey key) {
        title(key);
        IsHideCountDown = false;
    };
    // Lists are equal when they hold the same deal objects in the same order. A copied list still
    // matches, but new deals with the same contents do not.
    if (deals == config.Daily) {
        shown(DEAL_DAILY);
        return NextDay(now);
    }
    if (deals == config.Weekly) {
        shown(DEAL_WEEKLY);
        return NextWeek(now);
    }
    if (deals == config.Monthly) {
        shown(DEAL_MONTHLY);
        return NextMonth(now);
    }
    if (const Ref<BigEventConfig> event = settings.BigEvent) {
        if (deals == event->DailyDeals) {
            shown(DEAL_DAILY);
            return NextDay(now);
        }
        if (deals == event->EventDeals) {
            shown(DEAL_EVENT);
            const ScheduleConfig::Window window = settings.ScheduleConfig->GetScheduleItem(event);
            // An event without a schedule window ends now, so its countdown has no time left.
            return window ? window->GetFeaturingEnd() : now;
        }
    }
    if (const Ref<SpeedStakeEventConfig> event = settings.SpeedStakeEvent) {
        if (deals == event->DailyDeals) {
            shown(DEAL_DAILY);
            return NextDay(now);
        }
        if (deals == event->EventDeals) {
            title(DEAL_EVENT);
            IsHideCountDown = true;
            // Not used as an end, since the hidden countdown is not assigned.
            return now;
        }
    }
    return now;
}

}  // namespace vt
