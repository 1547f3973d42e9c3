#pragma once

#include <functional>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "shop/CurrencyExchangeConfig.h"

namespace vt {

class Image;
class Sprite;
class Text;
class UniAmountUI;

/// Sells one exchange: coins for gems from the shop, or an offer of the blueprint shop.
///
/// An opener sets the button image and the two actions, assigns the exchange, and shows the popup.
class PopupCurrencyConversion : public MPBehaviourOf<Ref<CurrencyExchangeConfig>> {
public:
    Singleton<PopupCurrencyConversion> singleton;
    PopupCapability<PopupCurrencyConversion> popup;
    Ref<Image> ButtonImage;
    Ref<vt::Text> TitleText;
    Ref<UniAmountUI> Reward;
    Ref<UniAmountUI> Cost;
    OptionalRef<Sprite> DefaultSprite;  ///< none keeps the button's own face

    std::function<void()> CloseAction;  ///< becomes the popup's hide action at the next Assign
    std::function<void()> BuyAction;    ///< runs once, after a successful purchase

    /// None gives the default.
    void SetButtonImage(Ref<Sprite> sprite);
    void Assign(Ref<CurrencyExchangeConfig> exchange) override;

    void OnBuy();

private:
    /// A reward that the player could not use is refused with a toast.
    bool IsWanted(const UniAmount& reward) const;
};

/// Tells the player that gems are missing, and leads to the gem packs.
class PopupNotEnoughHC : public MPBehaviour {
public:
    Singleton<PopupNotEnoughHC> singleton;
    PopupCapability<PopupNotEnoughHC> popup;

    /// Hides every popup first.
    static void Open();

    void OnGo();
};

}  // namespace vt
