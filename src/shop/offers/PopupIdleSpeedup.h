#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class Text;
class UniAmountUIGroup;
struct IdleState;

/// The quick earnings alone: one for energy or one for an advert, a press each showing. Closing it returns to the
/// idle popup once nothing else is open.
class PopupIdleSpeedup : public MPBehaviourOf<std::shared_ptr<IdleState>> {
public:
    Singleton<PopupIdleSpeedup> singleton;
    PopupCapability<PopupIdleSpeedup> popup;

    Ref<Text> TimeText;
    Ref<Text> LeftAmountText;
    Ref<Text> LeftAmountAdsText;
    Ref<Text> PurchaseButton;  ///< the energy price
    Ref<UniAmountUIGroup> rewards;
    bool clickedFix = false;  ///< a purchase button was pressed during this showing

    void Assign(std::shared_ptr<IdleState> state) override;

    void OnBuyByEnergy();
    void OnBuyByAd();
    void BoughtByAd();

private:
    static Routine ReturnToIdle(std::shared_ptr<IdleState> state);
};

}  // namespace vt
