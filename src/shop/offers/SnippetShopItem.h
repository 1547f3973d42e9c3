#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "platform/scene/Routine.h"
#include "shop/offers/DealItem.h"

namespace vt {

class CurrencyExchangeConfig;
class Image;
class Text;
class UniAmountUI;
struct SnippetOfferState;

/// One offer of the blueprint shop or of an event's shop: its reward, its price and its stock.
class SnippetShopItem : public MPBehaviourOf<std::shared_ptr<SnippetOfferState>> {
public:
    Ref<UniAmountUI> Reward;
    OptionalRef<UniAmountUI> RewardDesc;
    Ref<UniAmountUI> Cost;
    Ref<Node> Remaining;
    Ref<Text> RemainingText;
    Ref<Node> CheckMark;
    Ref<Node> Discount;
    Ref<Text> DiscountText;
    vt::EEventType EEventType = vt::EEventType::None;  ///< the event popup that a skin preview returns to
    OptionalRef<Image> ButtonSprite;                   ///< for the exchange popup's buy button

    void Assign(std::shared_ptr<SnippetOfferState> state) override;

    void OnClick();
    void PreviewSkin();
    /// Opens the blueprint shop as the shop page does, once no popup is open any more.
    Routine OpenSnippetShop();

private:
    void OnDestroy() override;

    Ref<CurrencyExchangeConfig> exchange;  ///< what the exchange popup sells for this row, made on the first tap
};

}  // namespace vt
