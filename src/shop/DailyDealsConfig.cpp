/*
 * Gathers the deals of the shop and of both events, and keeps the profile's purchase records in
 * step with them. UpdateOffers first sets the counts of ended periods back to zero, then erases
 * records whose deal no longer exists. The records hold only an id, so both steps look the deals
 * up by id.
 */
#include "shop/DailyDealsConfig.h"

#include <algorithm>

#include "events/BigEventConfig.h"
#include "events/SpeedStakeEventConfig.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Engine.h"
#include "shop/DealBuyRecord.h"

namespace vt {
namespace {

using Deals = DailyDealsConfig::Deals;

Deals Joined(std::initializer_list<const Deals*> groups) {
    // Copies the pointers only; the deals stay shared with their configurations.
    Deals deals;
    for (const Deals* group : groups) {
        deals.insert(deals.end(), group->begin(), group->end());
    }
    return deals;
}

/// `periodOf` numbers the periods within a year.
bool RenewEndedPeriods(GamePlayer& player, const Deals& deals, int (DateTime::*periodOf)() const) {
    const DateTime now = GamePlayer::Now();

    bool renewed = false;
    for (const auto& record : player.BoughtDailyDeals) {
        const DateTime bought = DateTime::FromBinary(record->Time);
        // The year is compared too, because day 40 of two years has the same number. A weekly deal
        // therefore also renews at New Year, even in the middle of a week.
        const bool isOver = bought.Year() != now.Year() || (bought.*periodOf)() != (now.*periodOf)();
        // Records already at 0 are passed over, so that an unchanged profile is not reported as
        // changed. The lookup limits the renewal to deals of this period's kind.
        if (isOver && record->Amount > 0 && FindBy(deals, &DailyDealTiers::Id, record->Id)) {
            record->Amount = 0;
            renewed = true;
        }
    }
    return renewed;
}

}  // namespace

VT_CLASS(DailyDealsConfig, ScriptableObjectSafer, UnlocksAt, Daily, Weekly, Monthly);

Deals DailyDealsConfig::IterateAllDealsSources_All() const {
    const BigEventConfig& bigEvent = *Game::settings().BigEvent;
    const SpeedStakeEventConfig& betting = *Game::settings().SpeedStakeEvent;
    return Joined({&Daily, &Weekly, &Monthly, &bigEvent.DailyDeals, &bigEvent.EventDeals, &betting.DailyDeals,
                   &betting.EventDeals});
}

bool DailyDealsConfig::UpdateOffers(GamePlayer& player) const {
    const GameSettings& settings = Game::settings();
    // The events' EventDeals are in none of the three renewals, so their counts last until the
    // deal itself is gone.
    const Deals daily = Joined({&Daily, &settings.BigEvent->DailyDeals, &settings.SpeedStakeEvent->DailyDeals});

    bool changed = RenewEndedPeriods(player, daily, &DateTime::DayOfYear);
    // The operator |= runs the renewal even when an earlier one has already reported a change; ||
    // would skip it.
    changed |= RenewEndedPeriods(player, Weekly, &DateTime::WeekOfYear);
    changed |= RenewEndedPeriods(player, Monthly, &DateTime::Month);

    const Deals all = IterateAllDealsSources_All();
    const auto isGone = [&](const auto& record) { return !FindBy(all, &DailyDealTiers::Id, record->Id); };
    // The erasing stands left of || so that it runs whatever `changed` holds.
    return std::erase_if(player.BoughtDailyDeals, isGone) > 0 || changed;
}

bool DailyDealsConfig::IsBadged() const {
    // Advert deals of the events do not count here.
    return Game::gamePlayer && std::ranges::any_of(Joined({&Daily, &Weekly, &Monthly}),
                                                   [](const auto& deal) { return deal->ForAd && !deal->IsBought(); });
}

const bool DailyDealsConfig::forgotten = Engine::RestoreAtEnd(CurrentlyBuying);

}  // namespace vt
