#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "platform/core/math/Color.h"

namespace vt {

class Image;
class Text;
class UniAmountUI;
struct DailyDealTiers;

/// Which event's deal pages a row stands in, if any.
enum class EEventType : int32_t { None = -1, BigEvent = 0, SpeedStake = 1 };

/// One deal as a row: its rewards, how many are left this period, and the button that takes it for free, for an
/// advert or for money.
class DealItem : public MPBehaviourOf<std::shared_ptr<DailyDealTiers>> {
public:
    Ref<Image> BG;
    Ref<Text> TitleText;
    Ref<Text> RemainingText;
    Color IAPBG;  ///< behind a deal that costs money
    Color AdBG;   ///< behind a free or an advert deal
    std::vector<Ref<UniAmountUI>> Rewards;
    Ref<Node> BuyBuyFreeButton;
    OptionalRef<Node> BuyFreeButtonBadge;
    Ref<Node> BuyBuyAdButton;
    OptionalRef<Node> BuyAdButtonBadge;
    Ref<Node> BuyButton;
    Ref<Text> BuyButtonText;
    OptionalRef<Node> LoadingObj;
    OptionalRef<Node> BoughtMark;
    OptionalRef<Node> ValueObj;
    OptionalRef<Text> ValueText;
    OptionalRef<Node> ProecessingObject;
    vt::EEventType EEventType = vt::EEventType::None;

    void Assign(std::shared_ptr<DailyDealTiers> deal) override;

    void OnFree();
    void OnBuy();
    void OnBuyByAd();
    /// The deal that an advert has paid for.
    void BoughtByAd();

private:
    void ShowButtons(const DailyDealTiers& deal, bool soldOut) const;
    void ShowPrice(const DailyDealTiers& deal) const;
    void ShowValue(const DailyDealTiers& deal) const;
    /// Whether the deal can be taken; if not, says why.
    bool CanTake(const DailyDealTiers& deal) const;
};

}  // namespace vt
