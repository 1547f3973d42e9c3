#pragma once

#include <functional>
#include <optional>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "game/amounts/UniAmount.h"

namespace vt {

class Text;
class UniAmountUI;

/// A price that the player can pay only with the help of another currency.
struct Streamlining {
    UniAmount Missing;              ///< in the price's own currency
    std::optional<UniAmount> Cost;  ///< what the player does have of that; it is spent too
    UniAmount CoverCost;            ///< what the missing part costs in the other currency
    std::function<void()> Action;   ///< runs once both are paid
};

/// Offers to cover what is missing of a price, and pays all or nothing.
class PopupStreamlining : public MPBehaviourOf<Streamlining> {
public:
    Singleton<PopupStreamlining> singleton;
    PopupCapability<PopupStreamlining> popup;
    Ref<vt::Text> TitleText;
    Ref<vt::Text> Text;
    Ref<UniAmountUI> Cost;

    void Assign(Streamlining request) override;

    void OnClick();
};

}  // namespace vt
