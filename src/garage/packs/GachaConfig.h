#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/component/ScriptableObjectSafer.h"
#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "garage/packs/GachaCounters.h"
#include "platform/core/math/Curve.h"

namespace vt {

class CarConfig;

/// Cars that a pack favours within one rarity.
struct GachaFeaturing {
    MetaGame::Rank Tier = MetaGame::Rank::Tier1;
    float Chance = 0;              ///< that a result of this rarity is one of `Cars`
    int32_t DeviationPity = -1;    ///< results outside the featured groups before one is forced; -1 for never
    int32_t FirstNGuaranteed = 0;  ///< how many of the first results are featured for certain
    std::vector<MetaGame::ECard> Cars;
};

/// A pack of cars or parts: its prices, its odds and what it can give.
class GachaConfig : public ScriptableObjectSafer {
public:
    enum class GachaType : int32_t { CAR, PART };

    GachaType Type = GachaType::CAR;
    std::string CounterID;       ///< packs of one id share their draw counters; empty for the pack's name
    std::string OtherCounterID;  ///< the same for the guarantee of the first draws
    MetaGame::League UnlocksAt = MetaGame::League::League1;
    std::string LocalizationKey;
    std::string ChestName = "Gift";
    UniAmount MainPrice;
    UniAmount AltPrice;

    // The chance of a rarity by the draws since it last came. The time of a curve's last key is its guarantee.
    Curve Tier2;
    Curve Tier3;
    Curve Tier4;
    Curve Tier4Back;  ///< replaces `Tier4` for some draws after such a result

    // The odds that the player is shown. Draws do not read them.
    float DisplayChanceTier1 = 0;
    float DisplayChanceTier2 = 0;
    float DisplayChanceTier3 = 0;
    float DisplayChanceTier4 = 0;

    std::vector<Ref<CarConfig>> AllRankC;
    std::vector<Ref<CarConfig>> AllRankB;
    std::vector<Ref<CarConfig>> AllRankA;
    std::vector<Ref<CarConfig>> AllRankS;

    bool Scheduling = false;  ///< offered only inside a window of the schedule
    std::vector<GachaFeaturing> Featuring;
    bool SupportsAltPrice = true;
    int32_t MultiCount = 0;
    UniAmount MultiMainPrice;
    UniAmount MultiAltPrice;
    GachaCounters StartingCounters;

    float Discount = 0;  ///< a fraction
    std::vector<MetaGame::ECard> TopRowDisplay;
    std::vector<MetaGame::ECard> BottomRowDisplay;
};

}  // namespace vt
