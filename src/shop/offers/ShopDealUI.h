#pragma once

#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class CountdownUI;
class ShopDealConfig;
class Text;
class UniAmountUI;

/// A one-time shop deal as a card of the shop page, which presets the deal it carries.
class ShopDealUI : public MPBehaviourOf<Ref<ShopDealConfig>> {
public:
    Ref<vt::ShopDealConfig> ShopDealConfig;
    OptionalRef<Text> Title;
    Ref<vt::CountdownUI> CountDown;
    Ref<Text> PriceText;
    OptionalRef<Node> ValueGroup;
    OptionalRef<Text> ValueText;
    OptionalRef<Node> Discount;
    OptionalRef<Text> DiscountText;
    std::vector<Ref<UniAmountUI>> Rewards;
    std::vector<Ref<UniAmountUI>> RewardDescs;
    Ref<Node> ProecessingObject;

    void Assign(Ref<vt::ShopDealConfig> deal) override;

    void OnClick();

private:
    void ShowTitle(const vt::ShopDealConfig& deal) const;
    void ShowPrice(const vt::ShopDealConfig& deal) const;
    /// Whether the player may buy the deal's skins; if not, says why.
    bool CanOwnSkins(const vt::ShopDealConfig& deal) const;
};

}  // namespace vt
