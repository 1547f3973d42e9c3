/*
 * Lays out a run of milestone rows and lowers the panel's top edge to make room for a title when
 * the steps repeat. The first step alone decides between the two layouts, so repeating and other
 * steps belong in separate runs.
 */
#include "events/MilestoneItemGroup.h"

#include "events/MilestoneConfig.h"
#include "events/MilestoneItem.h"
#include "events/SpeedStakeEventConfig.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

constexpr int kRowsAfterPanel = 1;
constexpr int kRowsAfterTitle = 2;

}  // namespace

VT_CLASS(MilestoneItemGroup, MPBehaviour, BG, TitleBlock, TitleText, ExtraText, Items);

void MilestoneItemGroup::Assign(MilestoneSteps steps) {
    MPBehaviourOf::Assign(steps);
    // Read once, before this method moves the edge. With a top of -10 and a title 40 high the edge
    // goes to -50 each time; reading it anew would take it to -90 on the second call.
    if (!bgTop) {
        bgTop = BG->MaxOffset().y;
    }

    // An empty run, or one whose first step is null, counts as not repeating.
    const bool repeats = !steps.empty() && steps.front() && steps.front()->BgType == EMilestoneBGType::Loop;
    SetActiveIfNeeded(TitleBlock, repeats);
    SetActiveIfNeeded(ExtraText, repeats);
    const Vec2 top = BG->MaxOffset();
    if (repeats) {
        SetText(ExtraText, LHelp::FormatCurrency(Game::settings().SpeedStakeEvent->LoopStartPoint()) + "+");
        SetText(TitleText, Game::localization->Get(Localization::EKey::LOOPREWARDS));
        AssignSubArray(std::move(steps), Items, kRowsAfterTitle);
        // The title stands above the panel.
        BG->SetMaxOffset({top.x, *bgTop - TitleBlock->Height()});
    } else {
        AssignSubArray(std::move(steps), Items, kRowsAfterPanel);
        BG->SetMaxOffset({top.x, *bgTop});
    }
}

}  // namespace vt
