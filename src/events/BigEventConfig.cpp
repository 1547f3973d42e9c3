/*
 * Keeps the profile's share of the big event in step with the settings and decides which pages
 * show a badge. UpdateAll is the entry point: it numbers the pass steps, resets the profile when
 * the event's name changes, binds the stages, stocks the shop and converts leftovers after the
 * end. The badge checks only read, and rely on the step numbers and stage links that it sets.
 */
#include "events/BigEventConfig.h"

#include <algorithm>

#include "events/BEStageData.h"
#include "events/EEventType.h"
#include "events/EventShop.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/packs/GachaConfig.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/Sprite.h"
#include "progress/ScheduleConfig.h"
#include "progress/TaskSettings.h"
#include "shop/GrowthFundSettings.h"

namespace vt {

VT_RECORD(BEStage, WayPointSetIdx, MaxCount, TimeLimit, PrevConditionCount, Icon);
VT_RECORD(LuckyWheelTier, Chance, DisplaysChance, Reward);
VT_CLASS(BigEventConfig, ScriptableObjectSafer, UnlocksAt, StageHitTimeLoss, Stages, PassSettings, WheelItems,
         GuaranteeCount, DailyDeals, EventDeals, CarOffer, BigOffers, SmallOffers, EndConversionTemplate,
         ConversionToCoinAmount);

bool BigEventConfig::IsStart(const Player& player) {
    return Game::settings().ScheduleConfig->IsScheduled(player, Ref<BigEventConfig>(*this));
}

bool BigEventConfig::UpdateAll(const Player& player) {
    // The null test comes first, so the schedule is not asked about a missing player.
    if (!player || !IsStart(player)) {
        return false;
    }

    NumberPassSteps();

    // The stored name tells whose progress the profile holds. Another name clears it before the
    // stages are bound below, so that a new event does not inherit old tokens.
    bool changed = player->EventName != Name();
    if (changed) {
        player->ClearBigEventData();
        player->EventName = Name();
    }

    changed |= BindStages(*player);
    EventShop::Stock(*player, BigOffers, SmallOffers);

    const auto window = Game::settings().ScheduleConfig->GetScheduleItem(Ref<BigEventConfig>(*this));
    // The schedule can still count the event as on after its featuring has ended; leftovers are
    // converted in that stretch. It is tried on each update there and reports a change only when
    // something was converted.
    if (window && GamePlayer::Now() > window->GetFeaturingEnd()) {
        changed |= EndConversion(*player);
    }
    // The login task is called on the left of `||` so that it runs even when `changed` is already
    // true.
    return TaskSettings::EVENTLOGIN(player, EEventType::BigEvent) || changed;
}

bool BigEventConfig::EndConversion(GamePlayer& player) const {
    return EventShop::ConvertLeftovers(player, EndConversionTemplate, ConversionToCoinAmount);
}

bool BigEventConfig::StagePageBadged(const GamePlayer& player) {
    return std::ranges::any_of(player.EventStages, [](const auto& stage) { return stage && stage->HasPayout(); });
}

// A reached step waits if its free reward is unclaimed, or if the pass is bought and the paid
// reward is unclaimed. The two tracks keep separate claim bits, both indexed by `Idx`, so
// NumberPassSteps must have run.
bool BigEventConfig::PassPageBadged(const GamePlayer& player) const {
    return std::ranges::any_of(PassSettings->Rewards, [&](const auto& step) {
        const bool freeWaits = !GamePlayer::IsBit(player.EventPassClaim0, step->Idx);
        const bool boughtWaits = player.EventPass1 && !GamePlayer::IsBit(player.EventPassClaim1, step->Idx);
        return player.Event1 >= step->OtherRequirement && (freeWaits || boughtWaits);
    });
}

bool BigEventConfig::WheelPageBadged(const GamePlayer& player) {
    return player.Event2 > 0;
}

bool BigEventConfig::DealPageBadged(const GamePlayer& /*player*/) const {
    return EventShop::HasDealToCollect(DailyDeals);
}

bool BigEventConfig::Badged(const GamePlayer& player) const {
    return WheelPageBadged(player) || StagePageBadged(player) || PassPageBadged(player) || DealPageBadged(player);
}

// The index is the step's claim bit, so the order of the rewards must stay stable while an event
// runs.
void BigEventConfig::NumberPassSteps() const {
    int32_t index = 0;
    for (const auto& step : PassSettings->Rewards) {
        step->Idx = index++;
        step->IsEvent = true;
    }
}

// Going from 5 stages to 7 keeps the first five records, adds two empty slots that the loop fills,
// and returns true. Going down to 4 drops the last record with its progress. The links are set
// again even without a resize, because they are not stored.
bool BigEventConfig::BindStages(GamePlayer& player) const {
    const bool isResized = player.EventStages.size() != Stages.size();
    player.EventStages.resize(Stages.size());

    for (int32_t i = 0; i < std::ssize(Stages); ++i) {
        std::shared_ptr<BEStageData>& progress = player.EventStages[i];
        if (!progress) {
            progress = std::make_shared<BEStageData>();
        }
        progress->Idx = i;
        progress->ReferenceStage = Stages[i];
    }
    return isResized;
}

}  // namespace vt
