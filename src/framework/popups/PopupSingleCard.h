#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "shop/DealCardConfig.h"

namespace vt {

class DealCardUI;
class GamePlayer;

struct SingleCardData {
    ECardType CardType = ECardType::MonthlyCard;
    std::function<void()> Action;  ///< runs when the player leaves the popup
};

/// Offers one of the day passes by itself.
class PopupSingleCard
    : public MPBehaviourOf<MultiAssignment<std::shared_ptr<GamePlayer>, std::shared_ptr<SingleCardData>>> {
public:
    Singleton<PopupSingleCard> singleton;
    PopupCapability<PopupSingleCard> popup;
    std::vector<Ref<DealCardUI>> Cards;  ///< one for each pass that it can offer

    void Assign(MultiAssignment<std::shared_ptr<GamePlayer>, std::shared_ptr<SingleCardData>> pair) override;

    void OnHide();
};

}  // namespace vt
