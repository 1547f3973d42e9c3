#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/amounts/UniAmount.h"
#include "platform/scene/Ref.h"
#include "shop/RewardedAdsManager.h"

namespace vt {

class Node;

enum class ERechargeType : int32_t { Energy, SpeedHunter, Ad, SpecialCar, EssentialCarAndBasicPart };

/// One request to the refill card: a refill, a prompt to watch an advert for another offer, or the cover of a coupon
/// that is missing. It lives while the card shows it.
struct RechargeCardData {
    ERechargeType Type = ERechargeType::Energy;
    RewardedAdsManager::RewardType AdRewardType = RewardedAdsManager::RewardType::RechargeCurrency;
    std::string Describe;  ///< of an advert prompt
    UniAmount Missing;
    std::optional<UniAmount> Cost;  ///< spent besides CoverCost, if any
    UniAmount CoverCost;
    std::function<void(bool)> CompleteAction;  ///< told whether the request succeeded
    OptionalRef<Node> RewardCarrier;           ///< where an advert's reward flies from; none for the card itself

    RechargeCardData(ERechargeType type, RewardedAdsManager::RewardType adRewardType, std::string describe = {},
                     std::function<void(bool)> completeAction = {}, Ref<Node> rewardCarrier = {});
    RechargeCardData(UniAmount missing, std::optional<UniAmount> cost, UniAmount coverCost,
                     std::function<void(bool)> completeAction = {});
};

}  // namespace vt
