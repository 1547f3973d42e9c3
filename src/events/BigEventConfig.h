#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/component/ScriptableObjectSafer.h"
#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "shop/DailyDealTiers.h"
#include "shop/SnippetShopOffer.h"
#include "social/InboxMessage.h"

namespace vt {

class GachaConfig;
class GamePlayer;
class GrowthFundSettings;
class Sprite;

/// One race against the clock on the big event's ladder.
struct BEStage {
    int32_t WayPointSetIdx = 0;      ///< which of the deadline scene's tracks
    int32_t MaxCount = 0;            ///< tokens; collecting them all ends the race
    float TimeLimit = 0;             ///< seconds
    int32_t PrevConditionCount = 1;  ///< tokens of the previous stage that unlock this one
    Ref<Sprite> Icon;
};

/// One slot of the lucky wheel.
struct LuckyWheelTier {
    float Chance = 0;          ///< its weight in the draw
    float DisplaysChance = 0;  ///< the fraction that the player is shown
    UniAmount Reward;
};

/// The big event: stages, a pass, a wheel and shops of its own.
class BigEventConfig : public ScriptableObjectSafer {
public:
    MetaGame::League UnlocksAt = MetaGame::League::League3;
    float StageHitTimeLoss = 2;  ///< seconds for each collision
    std::vector<std::shared_ptr<BEStage>> Stages;
    Ref<GrowthFundSettings> PassSettings;
    std::vector<std::shared_ptr<LuckyWheelTier>> WheelItems;  ///< the first is the top prize
    int32_t GuaranteeCount = 25;                              ///< the spin at which the top prize is forced

    std::vector<std::shared_ptr<DailyDealTiers>> DailyDeals;
    std::vector<std::shared_ptr<DailyDealTiers>> EventDeals;
    OptionalRef<GachaConfig> CarOffer;
    std::vector<SnippetShopOffer> BigOffers;
    std::vector<SnippetShopOffer> SmallOffers;

    InboxMessage EndConversionTemplate;
    int32_t ConversionToCoinAmount = 100;  ///< coins for each token that is left at the end

    using Player = std::shared_ptr<GamePlayer>;

    bool IsStart(const Player& player);
    /// While the event is on, brings the profile's part of it in line with this. True when the views must be told.
    bool UpdateAll(const Player& player);
    /// Mails coins for the shop tokens that are left. False when there are none.
    bool EndConversion(GamePlayer& player) const;

    // Whether something waits for the player on a page, or on any.
    static bool StagePageBadged(const GamePlayer& player);
    bool PassPageBadged(const GamePlayer& player) const;
    static bool WheelPageBadged(const GamePlayer& player);
    bool DealPageBadged(const GamePlayer& player) const;
    static bool ShopPageBadged(const GamePlayer& /*player*/) { return false; }
    bool Badged(const GamePlayer& player) const;

private:
    void NumberPassSteps() const;
    bool BindStages(GamePlayer& player) const;
};

}  // namespace vt
