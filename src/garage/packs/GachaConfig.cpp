/*
 * Decides what a gacha pack gives, from chance curves, pity counters and featured groups. Get
 * seeds the generator, lets GetTier choose the rank, lets DrawFeaturedGroups rule out cars, and
 * lets GetRandomCard pick from the rest; GetPart shares the first two steps. The caller's counters
 * feed both the seed and the odds and are updated by the draw, so they have to be kept between
 * draws. The order of the steps matters, because each takes its random numbers from the same
 * sequence.
 */
#include "garage/packs/GachaConfig.h"

#include <algorithm>

#include "car/stats/CarConfig.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartsConfig.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "progress/ScheduleConfig.h"

namespace vt {
namespace {

using ECard = MetaGame::ECard;
using Rank = MetaGame::Rank;

/// The number of draws after which a counter's random numbers repeat.
constexpr int32_t kSequenceLength = 8192;

bool Lists(std::span<const ECard> cars, ECard car) {
    return std::ranges::find(cars, car) != cars.end();
}

}  // namespace

VT_RECORD(GachaFeaturing, Tier, Chance, DeviationPity, FirstNGuaranteed, Cars);
VT_ENUM(GachaConfig::GachaType, CAR, PART);
VT_CLASS(GachaConfig, ScriptableObjectSafer, Type, CounterID, OtherCounterID, UnlocksAt, LocalizationKey, ChestName,
         MainPrice, AltPrice, Tier2, Tier3, Tier4, Tier4Back, DisplayChanceTier1, DisplayChanceTier2,
         DisplayChanceTier3, DisplayChanceTier4, AllRankC, AllRankB, AllRankA, AllRankS, Scheduling, Featuring,
         SupportsAltPrice, MultiCount, MultiMainPrice, MultiAltPrice, StartingCounters, Discount, TopRowDisplay,
         BottomRowDisplay);

// A limit of 0 switches this off. With a limit of 2, it holds while Guar is 0 or 1 and ends once
// Guar reaches 2.
bool GachaFeaturing::HasFirstDrawsLeft(const GachaOtherCounters& otherState) const {
    return FirstNGuaranteed > 0 && otherState.Guar < FirstNGuaranteed;
}

// Applies to Tier4 groups only. Feat counts the Tier4 results that missed the featured groups, so
// a DeviationPity of 1 guarantees a featured car after one miss, while 0 turns that rule off.
bool GachaFeaturing::ShouldGuaranteeSRank(const GachaCounters& state, const GachaOtherCounters& otherState) const {
    return Tier == Rank::Tier4 && (HasFirstDrawsLeft(otherState) || (DeviationPity > 0 && state.Feat >= DeviationPity));
}

// The last pack of the type without featured groups wins. If each of them features something, the
// first of the type is returned, and null if there is none.
Ref<GachaConfig> GachaConfig::GetBasic(GachaType type) {
    Ref<GachaConfig> basic;
    for (const Ref<GachaConfig> pack : Game::settings().Gachas) {
        if (pack->Type == type && (!basic || pack->Featuring.empty())) {
            basic = pack;
        }
    }
    return basic;
}

bool GachaConfig::IsCarAnywhere(ECard car) {
    const GameSettings& settings = Game::settings();
    // The null check lets a schedule entry have no pack.
    const auto features = [car](Ref<GachaConfig> pack) { return pack && pack->IsCarFeatured(car); };
    return std::ranges::any_of(settings.ScheduleConfig->Schedule, features, &ScheduleItem::Gacha) ||
           std::ranges::any_of(settings.Gachas, features);
}

bool GachaConfig::HasCar(ECard car) const {
    return std::ranges::any_of(std::array{Rank::Tier1, Rank::Tier2, Rank::Tier3, Rank::Tier4},
                               [&](Rank rank) { return std::ranges::count(CarsOf(rank), car, &CarConfig::EType) > 0; });
}

// Previews the guarantee without changing a counter. The first qualifying group in list order
// supplies its first car, and COMINGSOON means that nothing is guaranteed at present.
ECard GachaConfig::GetNextFeaturedSRank(const GachaCounters& state, const GachaOtherCounters& otherState) const {
    for (const GachaFeaturing& group : Featuring) {
        if (!group.Cars.empty() && group.ShouldGuaranteeSRank(state, otherState)) {
            return group.Cars.front();
        }
    }
    return ECard::COMINGSOON;
}

int32_t GachaConfig::GetGuaranteeDisplayCount(const Curve& tier) {
    return RoundToInt(tier.EndTime());
}

// Seeding comes before GetTier, which raises Total; the other way round, each draw would start one
// step further along the sequence.
GachaResult GachaConfig::Get(GachaCounters& state, GachaOtherCounters& otherState) const {
    const RandomScope scope;
    SeedGenerator(state);

    const Rank tier = GetTier(state);
    const ECard car = GetRandomCard(tier, DrawFeaturedGroups(tier, state, otherState));
    return {car, tier, FindFeatured(car)};
}

ECard GachaConfig::GetCar(GachaCounters& state, GachaOtherCounters& otherState) const {
    return Get(state, otherState).Car;
}

std::shared_ptr<PartInstance> GachaConfig::GetPart(GachaCounters& state) const {
    const RandomScope scope;
    SeedGenerator(state);

    const Rank tier = GetTier(state);
    // This is a copy, so removing parts of other rarities leaves the configured set untouched.
    auto candidates = Game::settings().PartsConfig->Set;
    std::erase_if(candidates, [tier](Ref<PartDefinition> part) { return part->Rarity != tier; });
    return Random::Pick(candidates)->CreateInstance();
}

// The same counters, pack and account lead to the same numbers, so repeating a draw from unchanged
// counters repeats its result. Total moves the start along by one for each draw and wraps: 8195
// skips 3 numbers.
void GachaConfig::SeedGenerator(const GachaCounters& state) const {
    const std::string account = Game::gamePlayer ? Game::gamePlayer->CloudKitID : std::string();
    Random::Seed(LHelp::StringToHash(state.ID + Name() + account));
    Random::Skip(state.Total % kSequenceLength);
}

Rank GachaConfig::GetTier(GachaCounters& state) const {
    ++state.Tier2;
    ++state.Tier3;
    ++state.Tier4;
    ++state.Total;
    if (state.IsGetTier4 > 0) {
        --state.IsGetTier4;
    }

    // A result restarts its own counter only, so a lucky S never delays the next A or B.
    if (CanGetTier(Tier4, Tier4Back, state.IsGetTier4, state.Tier4)) {
        // The back curve covers what was left of the full run. If the curve ends at 80 and the S
        // comes at 30, this stores 51; the next draw lowers it to 50 before testing it, so exactly
        // 50 draws use Tier4Back.
        state.IsGetTier4 = GetGuaranteeDisplayCount(Tier4) - state.Tier4 + 1;
        state.Tier4 = 0;
        return Rank::Tier4;
    }
    // The same curve is passed twice, so the back count makes no difference for this tier or the
    // one below.
    if (CanGetTier(Tier3, Tier3, state.IsGetTier3, state.Tier3)) {
        state.Tier3 = 0;
        return Rank::Tier3;
    }
    if (CanGetTier(Tier2, Tier2, state.IsGetTier2, state.Tier2)) {
        state.Tier2 = 0;
        return Rank::Tier2;
    }
    return Rank::Tier1;
}

// The chance is read from the curve at the number of draws since this tier last came up, with the
// current draw included.
bool GachaConfig::CanGetTier(const Curve& curve, const Curve& curveBack, int32_t isGet, int32_t counter) {
    return Random::Fraction() <= (isGet > 0 ? curveBack : curve).Evaluate(static_cast<float>(counter));
}

std::vector<ECard> GachaConfig::DrawFeaturedGroups(Rank tier, GachaCounters& state,
                                                   GachaOtherCounters& otherState) const {
    std::vector<ECard> ruledOut;
    const GachaFeaturing* lastGroup = nullptr;
    bool anyChosen = false;

    for (const GachaFeaturing& group : Featuring) {
        if (group.Tier != tier) {
            continue;
        }

        // The random number comes first in the condition, so one is used up for each group of this
        // tier even when the guarantee decides. This keeps the numbers that follow in step.
        const bool chosen = Random::Fraction() < group.Chance || group.ShouldGuaranteeSRank(state, otherState);
        // A chosen group rules out all other cars; one that is not chosen rules out its own.
        std::ranges::copy_if(EnumValues<ECard>(), std::back_inserter(ruledOut),
                             [&](ECard car) { return Lists(group.Cars, car) != chosen; });
        anyChosen |= chosen;
        lastGroup = &group;
    }

    // Counters change after the loop, so each group is judged by their values from before this
    // draw. A miss raises Feat. A hit uses up one of the guaranteed first draws while the last
    // group has any left, and after that resets Feat to 0.
    if (tier == Rank::Tier4 && lastGroup != nullptr) {
        if (!anyChosen) {
            ++state.Feat;
        } else if (lastGroup->HasFirstDrawsLeft(otherState)) {
            ++otherState.Guar;
        } else {
            state.Feat = 0;
        }
    }
    return ruledOut;
}

// A car must be listed under the rank and also have it as its BaseRank. If the skip list leaves
// nothing, the enum's zero value is returned instead of picking from an empty list.
ECard GachaConfig::GetRandomCard(Rank rank, std::span<const ECard> toSkip) const {
    std::vector<ECard> candidates;
    for (const Ref<CarConfig> car : CarsOf(rank)) {
        if (car->BaseRank == rank && !Lists(toSkip, car->EType)) {
            candidates.push_back(car->EType);
        }
    }
    return candidates.empty() ? ECard{} : Random::Pick(candidates);
}

// The span points into this config's own lists, so it is valid only while they stay unchanged. A
// rank without a list gives an empty span.
std::span<const Ref<CarConfig>> GachaConfig::CarsOf(Rank rank) const {
    switch (rank) {
        case Rank::Tier1:
            return AllRankC;
        case Rank::Tier2:
            return AllRankB;
        case Rank::Tier3:
            return AllRankA;
        case Rank::Tier4:
            return AllRankS;
        default:
            return {};
    }
}

// Positions run on across the groups: with groups of X, Y and then Z, the car Z is at 2. A car
// listed twice gets its first position, and -1 means that it is not featured.
int32_t GachaConfig::FindFeatured(ECard car) const {
    int32_t position = 0;
    for (const GachaFeaturing& group : Featuring) {
        for (const ECard featured : group.Cars) {
            if (featured == car) {
                return position;
            }
            ++position;
        }
    }
    return -1;
}

}  // namespace vt
