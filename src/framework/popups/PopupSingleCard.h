#pragma once

#include <functional>
#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class GamePlayer;

/// Each is the name of a DealCardConfig.
enum class ECardType : int32_t { MonthlyCard, AdfreeCard, ExclusiveCard, EssentialCard };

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

    void Assign(MultiAssignment<std::shared_ptr<GamePlayer>, std::shared_ptr<SingleCardData>> pair) override;

    void OnHide();
};

}  // namespace vt
