#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "shop/RechargeConfig.h"
#include "shop/RechargeRecord.h"
#include "shop/offers/RechargeCardData.h"

namespace vt {

class CountdownUI;
class DealCardUI;
class GamePlayer;
class Image;
class Sprite;
class Text;
class UniAmountUI;

using RechargeRequest = MultiAssignment<std::shared_ptr<GamePlayer>, std::shared_ptr<RechargeCardData>>;

/// The refill card: tops energy or tickets up for gems or an advert, a few times a day, beside the day pass that would
/// make the refill needless. It is also the prompt to watch an advert for another offer, and the offer to cover a
/// missing coupon with another currency.
class PopupRechargeCard : public MPBehaviourOf<RechargeRequest> {
public:
    Singleton<PopupRechargeCard> singleton;
    PopupCapability<PopupRechargeCard> popup;

    Ref<UniAmountUI> Cost;
    Ref<Node> BuyAndCancel;
    Ref<Node> BuyAndAd;
    Ref<Text> TitleText;
    Ref<Text> DescribeText;
    Ref<Image> TitleImage;
    OptionalRef<Image> PosterImage;
    Ref<CountdownUI> CountDown;
    Ref<UniAmountUI> RewardByGems;
    Ref<UniAmountUI> RewardByAd;
    Ref<Text> LeftByGems;
    Ref<Text> LeftByAds;
    Ref<Text> GemPrice;
    std::vector<Ref<DealCardUI>> Cards;
    std::vector<Ref<Sprite>> TitleSprites;   ///< by request type; at least one
    std::vector<Ref<Sprite>> PosterSprites;  ///< by request type; may be short

    /// Hides the popups and opens the card on a new request for the current profile, if the scene has the card.
    static void Open(RechargeCardData request);

    void Assign(RechargeRequest pair) override;

    void SetRechargeType(ERechargeType type);
    void UpdateRechargeData(const std::string& id);
    void SetReward();

    void BuyByGems();
    void BuyByAd();
    /// Starts an advert for `rewardType` when one is ready; else says that there is none.
    bool ShowAd(RewardedAdsManager::RewardType rewardType, Ref<Node> rewardCarrier);
    /// Grants an advert refill of the resource that the card last showed.
    void AdComplete();
    void CompleteAction(bool success) const;
    void OnHide();

private:
    void ShowPass(GamePlayer& player, ERechargeType type);
    void ShowArt(ERechargeType type);
    void DrawRefill(GamePlayer& player, ERechargeType type);
    void DrawCover(const RechargeCardData& request);
    void DrawAdvertPrompt(const RechargeCardData& request);
    void RefillByGems(GamePlayer& player);
    void CoverByGems(const RechargeCardData& request) const;

    std::shared_ptr<RechargeRecord> CurrentRR;
    RechargeConfig CurrentRC;
    bool overLimit = false;
    std::string overLimitToast;
    int32_t price = 0;
    const std::map<ERechargeType, std::string> RechargesTypeAndCard = {
        {ERechargeType::Energy, "MonthlyCard"},
        {ERechargeType::SpeedHunter, "MonthlyCard"},
        {ERechargeType::Ad, "AdfreeCard"},
        {ERechargeType::SpecialCar, "ExclusiveCard"},
        {ERechargeType::EssentialCarAndBasicPart, "EssentialCard"},
    };
};

}  // namespace vt
