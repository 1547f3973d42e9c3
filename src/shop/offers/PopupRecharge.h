#pragma once

#include <memory>
#include <string>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "shop/RechargeConfig.h"
#include "shop/RechargeRecord.h"

namespace vt {

class CountdownUI;
class GamePlayer;
class Text;
class UniAmountUI;

/// The plain refill popup: the day's refills of one resource, for gems or an advert, with no day pass beside them and
/// no advert prompt in between.
class PopupRecharge : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<PopupRecharge> singleton;
    PopupCapability<PopupRecharge> popup;

    Ref<Text> Title;
    Ref<Text> DescText;
    Ref<CountdownUI> CountDown;
    Ref<UniAmountUI> RewardByGems;
    Ref<UniAmountUI> RewardByAd;
    Ref<Text> LeftByGems;
    Ref<Text> LeftByAds;
    Ref<Text> GemPrice;
    Ref<Text> Limit;

    /// Hides the popups and opens this one on the refills of `id` ("Energy" or "SpeedHunterTicket") of the current
    /// profile, if the scene has it.
    static void Open(const std::string& id);

    void SetRechargeType(const std::string& id);
    void Assign(std::shared_ptr<GamePlayer> player) override;

    void BuyByGems();
    void BuyByAd();
    /// Grants an advert refill of the resource shown.
    void AdComplete();

private:
    void SetReward();
    void UpdateRechargeData();

    int32_t price = 0;
    std::shared_ptr<RechargeRecord> CurrentRR;
    RechargeConfig CurrentRC;
    bool overLimit = false;
    std::string overLimitToast;
};

}  // namespace vt
