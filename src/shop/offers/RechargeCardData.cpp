/*
 * Builds the two forms of request for the refill card: one by type, for refills and advert
 * prompts, and one from amounts, for covering a missing coupon.
 */
#include "shop/offers/RechargeCardData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(ERechargeType, Energy, SpeedHunter, Ad, SpecialCar, EssentialCarAndBasicPart);

RechargeCardData::RechargeCardData(ERechargeType type, RewardedAdsManager::RewardType adRewardType,
                                   std::string describe, std::function<void(bool)> completeAction,
                                   Ref<Node> rewardCarrier)
    : Type(type),
      AdRewardType(adRewardType),
      Describe(std::move(describe)),
      CompleteAction(std::move(completeAction)),
      RewardCarrier(rewardCarrier) {}

// Type reads missing.id before Missing takes the string over. This holds because members are
// initialised in the order of their declaration and Type is declared first. Any id other than the
// one tested gives EssentialCarAndBasicPart.
RechargeCardData::RechargeCardData(UniAmount missing, std::optional<UniAmount> cost, UniAmount coverCost,
                                   std::function<void(bool)> completeAction)
    : Type(missing.id == "CouponSCar" ? ERechargeType::SpecialCar : ERechargeType::EssentialCarAndBasicPart),
      Missing(std::move(missing)),
      Cost(std::move(cost)),
      CoverCost(std::move(coverCost)),
      CompleteAction(std::move(completeAction)) {}

}  // namespace vt
