/*
 * Looks up enhancements and prices, and works out what fusing or enhancing a part yields. Fuse()
 * is a plain search for the next rarity. Enhance() seeds the random numbers from a counter in the
 * profile and makes two passes, which either add a tier 1 enhancement or raise one that the part
 * has. The main part is only copied, so both results start from the same state.
 */
#include "garage/parts/PartsConfig.h"

#include <algorithm>

#include "car/stats/MetaModifier.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

/// Enhancement number n skips n modulo this many random numbers.
constexpr int64_t kEnhanceSkipCycle = 372;
constexpr auto kTopTier = static_cast<int32_t>(PartsConfig::tierLevels.size());

/// One of the results must still be empty.
std::shared_ptr<PartInstance>& DrawEmptyResult(PartsConfig::EnhanceResults& results) {
    // The caller gets a reference and fills the chosen place or leaves it null. Enhance() makes
    // two passes that fill one place each at most, so the second pass still finds an empty one.
    std::vector<size_t> empty;
    for (size_t i = 0; i < results.size(); ++i) {
        if (!results[i]) {
            empty.push_back(i);
        }
    }
    return results[Random::Pick(empty)];
}

std::shared_ptr<PartInstance> CopyWithNewId(const PartInstance& part) {
    auto copy = part.GetDefinition()->CreateInstance();
    copy->EMods = part.EMods;
    return copy;
}

bool IsEnhancedIn(const PartInstance& part, CompressionCurve::Source stat) {
    return std::ranges::count(part.GetEMods(), stat, &MetaModifier::Type) > 0;
}

/// The engine's parts take the main stats, and those of the chassis the others.
bool SuitsSlot(const MetaModifier& modifier, std::string_view partId) {
    // The test works by exclusion: a Tire_ part refuses the main stats, an ECU_ part the others,
    // and an id with none of the four prefixes refuses neither.
    if (modifier.IsPrimary()) {
        return !partId.starts_with(PartsConfig::Damper) && !partId.starts_with(PartsConfig::Tire);
    }
    return !partId.starts_with(PartsConfig::Turbo) && !partId.starts_with(PartsConfig::Ecu);
}

}  // namespace

VT_CLASS(PartsConfig, Asset, Set, UnlocksAt, FuseEnhanceCosts, MaxPartRank, EnhanceMinRank, MaxPartStorage,
         EnhancingModifiers);

Ref<MetaModifier> PartsConfig::GetEmod(std::string_view name) const {
    const auto found = std::ranges::find(EnhancingModifiers, name, &Asset::Name);
    return found != EnhancingModifiers.end() ? *found : nullptr;
}

int32_t PartsConfig::TierOfEmod(std::string_view name) {
    for (int32_t tier = 1; tier <= kTopTier; ++tier) {
        // Tiers count from 1 and the array from 0: "_T3" is tierLevels[2] and gives 3.
        if (name.ends_with(tierLevels[tier - 1])) {
            return tier;
        }
    }
    return 0;
}

const UniAmount& PartsConfig::GetFuseEnhanceCost(const PartInstance& part) const {
    const auto rarity = static_cast<ptrdiff_t>(part.GetDefinition()->Rarity);
    // Rarities past the end of the list pay its last cost: with 4 costs, a rarity of 6 uses index
    // 3. The list must hold at least one cost.
    return FuseEnhanceCosts[std::clamp<ptrdiff_t>(rarity, 0, std::ssize(FuseEnhanceCosts) - 1)];
}

std::shared_ptr<PartInstance> PartsConfig::Fuse(std::span<const std::shared_ptr<PartInstance>> parts) const {
    // Only the first part is read, so checking the number and likeness of the parts is up to the
    // caller.
    const PartDefinition& source = *parts.front()->GetDefinition();
    for (const Ref<PartDefinition> definition : Set) {
        if (definition->IsSameType(source) &&
            static_cast<int32_t>(definition->Rarity) == static_cast<int32_t>(source.Rarity) + 1) {
            return definition->CreateInstance();
        }
    }
    return nullptr;
}

PartsConfig::EnhanceResults PartsConfig::Enhance(std::span<const std::shared_ptr<PartInstance>> parts) const {
    const int64_t number = ++Game::gamePlayer->EnhPartCnt;
    const RandomScope scope(static_cast<int32_t>(number));
    // Enhancement number 400 seeds with 400 and skips 400 % 372 = 28 numbers. The draws below
    // follow in a fixed order, so adding or removing one changes the outcome for a given count.
    Random::Skip(static_cast<int32_t>(number % kEnhanceSkipCycle));

    const PartInstance& main = *parts.front();
    EnhanceResults results;
    std::vector<size_t> increased;
    for (size_t i = 0; i < results.size(); ++i) {
        // The main part does not change in the loop, so both passes take the same branch.
        if (main.EMods.size() < kMaxEnhancements) {
            Enahnace_Add(results, main);
        } else {
            Enahnace_Increase(results, main, increased);
        }
    }
    return results;
}

void PartsConfig::Enahnace_Add(EnhanceResults& results, const PartInstance& main) const {
    std::shared_ptr<PartInstance>& result = DrawEmptyResult(results);

    auto candidates = EnhancingModifiers;
    std::erase_if(candidates, [&](Ref<MetaModifier> modifier) {
        // Types already on the part or in the other result are ruled out, so the two offers add
        // different stats.
        const auto offersIt = [&](const auto& other) { return other && IsEnhancedIn(*other, modifier->Type); };
        return TierOfEmod(modifier->Name()) != 1 || !SuitsSlot(*modifier, main.DefID) ||
               IsEnhancedIn(main, modifier->Type) || std::ranges::any_of(results, offersIt);
    });

    if (!candidates.empty()) {
        result = CopyWithNewId(main);
        result->EMods.push_back(Random::Pick(candidates)->Name());
    }
}

void PartsConfig::Enahnace_Increase(EnhanceResults& results, const PartInstance& main,
                                    std::vector<size_t>& increased) const {
    std::shared_ptr<PartInstance>& result = DrawEmptyResult(results);

    std::vector<size_t> eligible;
    for (size_t i = 0; i < main.EMods.size(); ++i) {
        // With tiers 2 and 4 just index 0 is eligible: the first pass takes it, and the second
        // finds none and leaves its result null.
        if (std::ranges::count(increased, i) == 0 && TierOfEmod(main.EMods[i]) != kTopTier) {
            eligible.push_back(i);
        }
    }
    if (eligible.empty()) {
        return;
    }

    // Noted even if no candidate turns up below, so the second pass turns to the other
    // enhancement.
    const size_t raised = increased.emplace_back(Random::Pick(eligible));
    const Ref<MetaModifier> current = GetEmod(main.EMods[raised]);
    auto candidates = EnhancingModifiers;
    std::erase_if(candidates, [&](Ref<MetaModifier> modifier) {
        // When the settings do not know the current name, every candidate is dropped and the
        // result stays null.
        return !current || modifier->Type != current->Type ||
               TierOfEmod(modifier->Name()) != TierOfEmod(current->Name()) + 1;
    });

    if (!candidates.empty()) {
        result = CopyWithNewId(main);
        result->EMods[raised] = Random::Pick(candidates)->Name();
    }
}

}  // namespace vt
