#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class CountdownUI;
class GamePlayer;
class ScrollArea;
class SnippetShopConfig;
class SnippetShopItem;
class UniAmountUI;

using SnippetShopView = MultiAssignment<Ref<SnippetShopConfig>, std::shared_ptr<GamePlayer>>;

/// The season's blueprint shop: blueprints of the player's cars that need them, and a drawn offer of each kind.
/// It keeps its binding when it closes, so that it follows the profile.
class PopupSnippetShop : public MPBehaviourOf<SnippetShopView> {
public:
    Singleton<PopupSnippetShop> singleton;
    PopupCapability<PopupSnippetShop> popup;

    Ref<ScrollArea> Scroll;
    Ref<UniAmountUI> OwnedCurrency;
    Ref<vt::CountdownUI> CountDown;
    std::vector<Ref<SnippetShopItem>> Items;  ///< copies of the row template below

    /// On the settings' blueprint shop and the current profile.
    static void OpenPopup();

    void Assign(SnippetShopView pair) override;

private:
    void ScrollToTop() const;
};

}  // namespace vt
