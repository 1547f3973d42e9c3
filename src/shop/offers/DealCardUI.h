#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "platform/core/math/Color.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {

class CountdownUI;
class DealCardConfig;
class Image;
class Text;
class UniAmountUIGroup;
struct DealCardData;

/// One day pass as a row: what it gives, its perks, and the button that buys, tops up or claims it.
/// Content names the pass that the row shows; the row is bound to the player's record of it.
class DealCardUI : public MPBehaviourOf<std::shared_ptr<DealCardData>> {
public:
    Ref<vt::DealCardConfig> DealCardConfig;

    OptionalRef<Image> StatusBG;
    Color InactiveColor;
    Color ActiveColor;
    OptionalRef<Text> ActiveText;
    OptionalRef<Text> MaxEnergyText;
    OptionalRef<Text> ExtraFastIdleChanceText;
    OptionalRef<Text> ExtraIdleHourText;
    OptionalRef<vt::CountdownUI> CountdownUI;
    OptionalRef<UniAmountUIGroup> InstantRewards;
    OptionalRef<UniAmountUIGroup> DailyRewards;

    Ref<Node> BuyButton;
    OptionalRef<Node> TopUpButton;
    Ref<Node> ClaimButton;
    OptionalRef<Node> ClaimedButton;
    OptionalRef<Text> BuyButtonText;
    OptionalRef<Text> TopUpButtonText;
    OptionalRef<Text> CountText;
    OptionalRef<Node> CountGroup;
    OptionalRef<Node> LoadingGroup;

    void Assign(std::shared_ptr<DealCardData> record) override;

    /// The claim button.
    void OnClick();
    /// The buy and top-up buttons.
    void OnBuy();

private:
    void ShowPerks(const vt::DealCardConfig& config) const;
    void ShowCountdown(const DealCardData& record);
    void ShowPrice();
    void ShowButtons(const DealCardData& record) const;

    IAPImplementation::Product product;
};

}  // namespace vt
