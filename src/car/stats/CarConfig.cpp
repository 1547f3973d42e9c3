/*
 * Computes a car's stats and driving values from its level, rank, upgrades, parts and skin.
 * UpdateCaches starts from the stats interpolated for the level and adds modifiers in stages, with
 * conditioned ones last; the translator group then turns the stats into CarLevelSettings. The
 * stages share two accumulators, which CloseStage folds into MetaCache and empties. Beside the
 * stats, a signature and LastCondition record which racing conditions applied, so a caller can
 * compare them with what it remembers. The remaining methods look up cars and list racing
 * conditions without computing stats.
 */
#include "car/stats/CarConfig.h"

#include <algorithm>

#include "car/stats/CarSettings.h"
#include "car/stats/MetaTranslator.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "garage/parts/PartDefinition.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "shop/SkinData.h"

namespace vt {

using ECard = MetaGame::ECard;
using Rank = MetaGame::Rank;

// The cached results and the working storage are not in this list.
VT_CLASS(CarConfig, Asset, EType, BaseRank, Type, BaseSettingsMin, BaseSettingsMax, TranslatorGroup, TypeModifiers,
         Upgrades, HiddenUpgrades, IsFakeCommingSoon);

// The slot is added even when the condition applies zero times, so the sum also depends on which
// modifiers are present. Slot 3 applied twice adds 5. The addition wraps instead of overflowing.
void CarConfig::MetaModifierConditionedState::Mark(const MetaModifier& modifier, int32_t state) {
    State = WrappingAdd(State, WrappingAdd(state, static_cast<int32_t>(modifier.Id().slot)));
}

// The number of the type is the index, so the settings must list the cars in the order of ECard.
// GetCardSafe is for numbers that may lie outside the list.
Ref<CarConfig> CarConfig::GetCard(ECard type) {
    return Game::settings().Cars().at(static_cast<size_t>(type));
}

Ref<CarConfig> CarConfig::GetCardSafe(ECard type) {
    const auto last = static_cast<ECard>(std::ssize(Game::settings().Cars()) - 1);
    return GetCard(Clamp(type, ECard{}, last));
}

Rank CarConfig::GetBaseRank(ECard type) {
    return GetCardSafe(type)->BaseRank;
}

// Chance follows the number of entries: a car in `additional` is entered a second time, so with
// two cars of the rarity, one of them additional, that one is drawn in 2 of 3 cases. A car in
// `skip` loses all its entries, the additional ones too.
ECard CarConfig::GetRandomECard(Rank rarity, std::span<const ECard> skip, std::span<const ECard> additional) {
    std::vector<ECard> candidates(additional.begin(), additional.end());
    std::ranges::remove_copy(EnumValues<ECard>(), std::back_inserter(candidates), ECard::COMINGSOON);
    std::erase_if(candidates,
                  [&](ECard car) { return GetBaseRank(car) != rarity || std::ranges::count(skip, car) > 0; });

    return candidates.empty() ? ECard{} : Random::Pick(candidates);
}

CarLevelSettings CarConfig::GetSettings(Rank rank, int32_t level, int32_t upgrades, Parts parts, const RacingState* car,
                                        const SkinData* skin) {
    CarLevelSettings settings;
    // The curves depend on the level alone, so a caller that keeps the level can use
    // UpdateCarLevelSettings afterwards and leave them as they are.
    settings.IntializeCurves(*BaseSettingsMin, *BaseSettingsMax, level);
    UpdateCarLevelSettings(settings, rank, level, upgrades, parts, car, skin);
    return settings;
}

void CarConfig::UpdateCarLevelSettings(CarLevelSettings& settings, Rank rank, int32_t level, int32_t upgrades,
                                       Parts parts, const RacingState* car, const SkinData* skin) {
    // Turns the parts into modifiers on each call, and drops the signature. A caller that runs
    // often should keep the modifiers and use the other form.
    UpdateCarLevelSettings(settings, rank, level, upgrades, PartDefinition::PartInstancesToModifiers(parts), car, skin);
}

int32_t CarConfig::UpdateCarLevelSettings(CarLevelSettings& settings, Rank rank, int32_t level, int32_t upgrades,
                                          Modifiers partsModifiers, const RacingState* car, const SkinData* skin) {
    const int32_t signature = UpdateCaches(rank, level, upgrades, partsModifiers, car, skin);
    TranslatorGroup->SetTo(MetaCache, settings);
    return signature;
}

// Works in three stages: hidden upgrades; then rank, upgrades, parts and skin together; then
// everything with a condition. Each stage works on the result of the one before, so moving a
// modifier to another stage changes the stats even if its own numbers stay the same.
int32_t CarConfig::UpdateCaches(Rank rank, int32_t level, int32_t upgrades, Modifiers partsModifiers,
                                const RacingState* car, const SkinData* skin) {
    conditioned.clear();
    MetaCache.Clear();
    CarSettings::GetInterpolatedMeta(MetaCache, *BaseSettingsMin, *BaseSettingsMax, level);

    const auto collect = [&](Modifiers modifiers) { Collect(modifiers, car); };
    // A hidden upgrade with a condition is only set aside here and takes effect in the last stage.
    collect(HiddenUpgrades);
    CloseStage();

    ForEachRankUp(rank, collect);
    ForEachUpgrade(upgrades, collect);
    collect(partsModifiers);
    // A skin's condition is tested at once, and is never announced in a race.
    if (skin != nullptr && skin->Modifier) {
        skin->Modifier->AddupTo(MetaCache, absolutes, percentages, car);
    }
    CloseStage();

    // The conditioned modifiers come after the second stage is closed, so they are given a
    // MetaCache that already holds all the unconditioned ones.
    const int32_t signature = ApplyConditioned(car);
    CloseStage();
    return signature;
}

void CarConfig::Collect(Modifiers modifiers, const RacingState* car) {
    for (const Ref<MetaModifier> modifier : modifiers) {
        if (const auto withCondition = modifier.As<MetaModifierConditioned>()) {
            // Setting it aside keeps the order of collection, which is also the order in
            // LastCondition. A null entry takes neither branch.
            conditioned.push_back(withCondition);
        } else if (modifier) {
            modifier->AddupTo(MetaCache, absolutes, percentages, car);
        }
    }
}

int32_t CarConfig::ApplyConditioned(const RacingState* car) {
    LastCondition.clear();
    // With room for all of them, a condition that first holds in mid-race allocates nothing.
    LastCondition.reserve(conditioned.size());

    MetaModifierConditionedState signature;
    for (const Ref<MetaModifierConditioned> modifier : conditioned) {
        const int32_t times = modifier->AddupTo(MetaCache, absolutes, percentages, car);
        // Other conditions still change the stats, but are kept out of the signature and of
        // LastCondition.
        if (modifier->IsRacingCondition()) {
            signature.Mark(*modifier, times);
            if (times != 0) {
                LastCondition.push_back({modifier->Limit, times});
            }
        }
    }
    return signature.State;
}

// Absolute amounts go in before percentages: if a stage adds 20 to a stat of 100, its percentages
// work on 120. Both accumulators must then be emptied, or the next stage would count them again.
void CarConfig::CloseStage() {
    absolutes.AddTo(MetaCache);
    percentages.ApplyTo(MetaCache);
    absolutes.Clear();
    percentages.Clear();
}

void CarConfig::ForEachRankUp(Rank rank, FunctionRef<void(Modifiers)> visit) const {
    if (!TypeModifiers) {
        return;
    }

    const std::pair<Rank, Modifiers> rankUps[] = {{Rank::Tier2, TypeModifiers->RankupC2B},
                                                  {Rank::Tier3, TypeModifiers->RankupB2A},
                                                  {Rank::Tier4, TypeModifiers->RankupA2S},
                                                  {Rank::Tier5, TypeModifiers->RankupS2SPlus},
                                                  {Rank::Tier6, TypeModifiers->RankupS2SPlusPlus}};
    // Rank-ups add up: a Tier4 car gets the modifiers for Tier2, Tier3 and Tier4, and a Tier1 car
    // gets none.
    for (const auto& [earnedAt, modifiers] : rankUps) {
        if (rank >= earnedAt) {
            visit(modifiers);
        }
    }
}

void CarConfig::ForEachUpgrade(int32_t upgrades, FunctionRef<void(Modifiers)> visit) const {
    // Takes the first `upgrades` entries: 3 visits indices 0, 1 and 2. A count beyond the list
    // stops at its end, a negative one visits nothing, and empty entries use up their place.
    for (int32_t i = 0; i < upgrades && i < std::ssize(Upgrades); ++i) {
        if (Upgrades[i]) {
            visit(Upgrades[i]->Modifiers);
        }
    }
}

bool CarConfig::HaveConditionsChanged(int32_t signature, MetaModifierConditionedState lastState,
                                      const std::vector<ConditionState>& lastConditions) const {
    // The signature is a sum, so it stays the same when one condition ends just as another begins.
    return !lastState.IsSame(signature) || LastCondition != lastConditions;
}

int32_t CarConfig::GetPower() const {
    return MetaCache.MetaEarlyAcc + MetaCache.MetaMidAcc + MetaCache.MetaMaxSpeed + MetaCache.MetaHandling;
}

bool CarConfig::HasRacingConditionals(Rank rank, int32_t upgrades, Modifiers partsModifiers) const {
    return !GetRacingConditionals(rank, upgrades, partsModifiers, false).empty();
}

// Gathers from the same sources as UpdateCaches, except the skin, and leaves MetaCache and
// LastCondition alone. Although const, it writes Idx into the shared modifiers.
std::vector<Ref<MetaModifierConditioned>> CarConfig::GetRacingConditionals(Rank rank, int32_t upgrades,
                                                                           Modifiers partsModifiers,
                                                                           bool onlyFirst) const {
    std::vector<Ref<MetaModifierConditioned>> found;
    const auto takeAll = [&](Modifiers modifiers) {
        for (const Ref<MetaModifier> modifier : modifiers) {
            if (const auto withCondition = modifier.As<MetaModifierConditioned>()) {
                found.push_back(withCondition);
            }
        }
    };
    // Handles one upgrade's share of the list. If 4 entries were there and the upgrade brings 3,
    // they get Idx 0, 1 and 2; with `onlyFirst` the list is cut back to 5 and the one left gets 0.
    const auto takeUpgrade = [&](Modifiers modifiers) {
        const size_t first = found.size();
        takeAll(modifiers);
        if (onlyFirst && found.size() > first) {
            found.resize(first + 1);
        }
        for (size_t i = first; i < found.size(); ++i) {
            found[i]->Idx = static_cast<int32_t>(i - first);
        }
    };

    takeAll(HiddenUpgrades);
    ForEachRankUp(rank, takeAll);
    ForEachUpgrade(upgrades, takeUpgrade);
    takeAll(partsModifiers);

    // Filtering comes after the numbering, so Idx also counts conditioned modifiers that are not
    // racing ones.
    std::erase_if(found, [](Ref<MetaModifierConditioned> modifier) { return !modifier->IsRacingCondition(); });
    return found;
}

}  // namespace vt
