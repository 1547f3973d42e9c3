#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/component/ScriptableObjectSafer.h"
#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "garage/packs/GachaCounters.h"
#include "platform/core/math/Curve.h"

namespace vt {

class CarConfig;
struct PartInstance;

/// Cars that a pack favours within their tier.
struct GachaFeaturing {
    MetaGame::Rank Tier{};
    float Chance = 0;              ///< that a result of the tier is one of these cars
    int32_t DeviationPity = -1;    ///< S results from outside the group after which the next is from it; -1 for off
    int32_t FirstNGuaranteed = 0;  ///< how many of a player's first S results are from the group
    std::vector<MetaGame::ECard> Cars;

    bool HasFirstDrawsLeft(const GachaOtherCounters& otherState) const;
    bool ShouldGuaranteeSRank(const GachaCounters& state, const GachaOtherCounters& otherState) const;
};

struct GachaResult {
    MetaGame::ECard Car{};
    MetaGame::Rank Rarity{};
    int32_t FeaturedID = -1;  ///< the car's place among the cars of all featured groups

    bool IsFeatured() const { return FeaturedID >= 0; }
};

/// A pack of cars or parts. A player's n-th draw is the same whenever and wherever it is made, so reloading a save
/// gains nothing. Changing the order or the number of random draws changes every player's sequence.
class GachaConfig : public ScriptableObjectSafer {
public:
    enum class GachaType : int32_t { CAR, PART };

    GachaType Type = GachaType::CAR;
    std::string CounterID;       ///< packs with the same one share their pity; empty for the pack's name
    std::string OtherCounterID;  ///< the same for the first-draws guarantee
    MetaGame::League UnlocksAt{};
    std::string LocalizationKey;  ///< of the title
    std::string ChestName = "Gift";
    UniAmount MainPrice;
    UniAmount AltPrice;

    // The chance of a B, A and S result by the draws since the last one. The last key is the guarantee.
    Curve Tier2;
    Curve Tier3;
    Curve Tier4;
    Curve Tier4Back;  ///< replaces Tier4 after an early S, until the draw at which that S was guaranteed

    // The odds that the player is shown. The draw never reads them.
    float DisplayChanceTier1 = 0;
    float DisplayChanceTier2 = 0;
    float DisplayChanceTier3 = 0;
    float DisplayChanceTier4 = 0;

    std::vector<Ref<CarConfig>> AllRankC;
    std::vector<Ref<CarConfig>> AllRankB;
    std::vector<Ref<CarConfig>> AllRankA;
    std::vector<Ref<CarConfig>> AllRankS;

    bool Scheduling = false;  ///< on offer only in its windows of the schedule
    std::vector<GachaFeaturing> Featuring;

    bool SupportsAltPrice = true;
    int32_t MultiCount = 0;
    UniAmount MultiMainPrice;
    UniAmount MultiAltPrice;
    GachaCounters StartingCounters;

    float Discount = 0;  ///< only shown
    std::vector<MetaGame::ECard> TopRowDisplay;
    std::vector<MetaGame::ECard> BottomRowDisplay;

    /// The last pack of the type without featured cars, or else the first; none when there is no such pack.
    static Ref<GachaConfig> GetBasic(GachaType type);
    /// Whether any pack, scheduled or permanent, features the car.
    static bool IsCarAnywhere(MetaGame::ECard car);

    const std::string& GetCounterID() const { return CounterID.empty() ? Name() : CounterID; }
    const std::string& GetOtherCounterID() const { return OtherCounterID.empty() ? Name() : OtherCounterID; }

    bool HasCar(MetaGame::ECard car) const;
    bool IsCarFeatured(MetaGame::ECard car) const { return FindFeatured(car) >= 0; }
    /// The car that the next S result is certain to be, or COMINGSOON.
    MetaGame::ECard GetNextFeaturedSRank(const GachaCounters& state, const GachaOtherCounters& otherState) const;
    static int32_t GetGuaranteeDisplayCount(const Curve& tier);

    // Whole draws. They advance the counters, give the player nothing yet, and leave the shared generator as it was.

    GachaResult Get(GachaCounters& state, GachaOtherCounters& otherState) const;
    MetaGame::ECard GetCar(GachaCounters& state, GachaOtherCounters& otherState) const;
    std::shared_ptr<PartInstance> GetPart(GachaCounters& state) const;

    // The steps of a draw, on the shared generator as it stands.

    MetaGame::Rank GetTier(GachaCounters& state) const;
    static bool CanGetTier(const Curve& curve, const Curve& curveBack, int32_t isGet, int32_t counter);
    /// Gives car 0 when none is left.
    MetaGame::ECard GetRandomCard(MetaGame::Rank rank, std::span<const MetaGame::ECard> toSkip) const;

private:
    void SeedGenerator(const GachaCounters& state) const;
    /// Returns the cars that the featured groups rule out.
    std::vector<MetaGame::ECard> DrawFeaturedGroups(MetaGame::Rank tier, GachaCounters& state,
                                                    GachaOtherCounters& otherState) const;
    std::span<const Ref<CarConfig>> CarsOf(MetaGame::Rank rank) const;
    int32_t FindFeatured(MetaGame::ECard car) const;
};

}  // namespace vt
