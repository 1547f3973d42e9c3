#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class Canvas;
class GamePlayer;
class GrowthFundStepItem;
class ScrollArea;
class Text;

/// The growth fund: a step for each league, a free track and two that are bought, and a line under the player's
/// league.
class PopupGrowthFund : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<PopupGrowthFund> singleton;
    PopupCapability<PopupGrowthFund> popup;

    Ref<Node> Level1BuyButton;
    Ref<Text> Level1PriceText;
    Ref<Node> Level1PurchasedText;
    Ref<Node> Level1LoadingMask;
    Ref<Text> Level1TotalValue;
    Ref<Node> Level2BuyButton;
    Ref<Text> Level2PriceText;
    Ref<Node> Level2PurchasedText;
    Ref<Node> Level2LoadingMask;
    Ref<Text> Level2TotalValue;
    Ref<Canvas> Separator;
    Ref<ScrollArea> Scroll;
    std::vector<Ref<Canvas>> AdditionalCanvases;
    std::vector<Ref<GrowthFundStepItem>> items;  ///< copies of the row template below

    static void OpenPopup();

    void Assign(std::shared_ptr<GamePlayer> player) override;

    void Leve1Buy();
    void Level2Buy();
    void OnCollectAll();
    void ScrollToCurrent();
    void HidePopupHandler();

private:
    void PlaceSeparator(GamePlayer& player);
    void ShowTracks(const GamePlayer& player) const;
    static Routine ScrollRoutine(Ref<PopupGrowthFund> self);
};

}  // namespace vt
