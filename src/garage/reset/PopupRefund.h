#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "game/amounts/UniAmount.h"

namespace vt {

class OwnedCardItem;
class UniAmountUI;
struct Card;

/// Takes a car back to level 1, no upgrades and its first rank for one refund token, and gives back what its levels,
/// upgrades and rank-ups cost by the current price tables.
class PopupRefund final : public MPBehaviourOf<std::shared_ptr<Card>> {
public:
    using PopupRefundPopup = PopupCapability<PopupRefund>;

    Ref<OwnedCardItem> BeforeCard, AfterCard;
    Ref<UniAmountUI> Price;

    Singleton<PopupRefund> singleton;
    PopupRefundPopup popup;

    static void OpenPopup(std::shared_ptr<Card> card);
    /// What a reset gives back for the card, merged by currency in the order of first appearance.
    static std::vector<UniAmount> RefundFor(const Card& card);
    /// The price of a reset.
    static UniAmount TokenPrice();

    void Assign(std::shared_ptr<Card> card) override;
    /// Pays the token and resets the card, or shows what is short.
    void Refund();

private:
    VT_DESCRIBED;

    std::vector<Ref<UniAmountUI>> Items;  ///< the amounts given back
    std::vector<UniAmount> refundAmounts;
};

}  // namespace vt
