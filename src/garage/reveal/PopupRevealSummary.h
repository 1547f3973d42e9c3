#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/MultiAssignment.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "framework/popups/rows/RevealSummaryItems.h"

namespace vt {

class CanvasGroup;
class ScrollArea;

using RevealedItems = MultiAssignment<std::vector<std::shared_ptr<Card>>, std::vector<std::shared_ptr<PartInstance>>,
                                      std::vector<UniAmount>>;

/// Lists what the player has just been given: the amounts, or else the parts, or else the cars. It grants nothing.
class PopupRevealSummary : public MPBehaviourOf<RevealedItems> {
public:
    Singleton<PopupRevealSummary> singleton;
    PopupCapability<PopupRevealSummary> popup;
    Ref<ScrollArea> ScrollCards;
    Ref<ScrollArea> ScrollParts;
    Ref<ScrollArea> ScrollUni;
    Ref<CanvasGroup> Page;
    float AppearTimeOffset = 0.1f;  ///< seconds from one row to the next
    Ref<Animator> ContinueAnimator;

    void Assign(RevealedItems revealed) override;
    void ReAssign() override;

    /// Sends the amounts to their counters and closes. Ignored until every row has appeared.
    void Continue();
    void ShowFullAlpha();

private:
    Routine Appear();
    template <class Row>
    Routine AppearInTurn(std::vector<Ref<Row>> rows);

    std::vector<Ref<RevealSummaryItem>> items;
    std::vector<Ref<RevealSummaryPartItem>> itemsParts;
    std::vector<Ref<RevealSummaryUniItem>> itemsUnis;
    bool Appeared = false;
    bool sentToCounters = false;
    RoutineHandle appearing;
};

}  // namespace vt
