#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "game/amounts/UniAmount.h"

namespace vt {

class Text;
class UniAmountUI;
struct BEStageData;

/// One stage of the big event: what a run can collect and in what time, and either Race or the tokens that wait.
class PopupBigEventStage : public MPBehaviourOf<std::shared_ptr<BEStageData>> {
public:
    Singleton<PopupBigEventStage> singleton;
    PopupCapability<PopupBigEventStage> popup;
    Ref<Text> Title;
    Ref<Text> Description;
    Ref<Node> RaceButton;
    Ref<Node> CollectButton;
    Ref<UniAmountUI> Payout;  ///< what Collect pays
    Ref<UniAmountUI> Best;    ///< the tokens of the best run
    Ref<Text> BestCount;

    UniAmount reward;  ///< shown, and paid by Collect

    void Assign(std::shared_ptr<BEStageData> stage) override;

    void OnCollect();
    void OnRace();
    void OnClose();
};

}  // namespace vt
