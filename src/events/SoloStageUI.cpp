/*
 * Fills one level's row in two steps: Assign sets the goal and rewards, which belong to the level,
 * and BindState sets the marks, which depend on the player's progress.
 */
#include "events/SoloStageUI.h"

#include "events/SoloChallengeConfig.h"
#include "framework/component/MPBehaviour.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(SoloStageUI, MPBehaviour, Desc, Star, BG, Rewards, Badge, NormalColor, AchievedColor);

void SoloStageUI::Assign(std::shared_ptr<SoloLevel> level) {
    MPBehaviourOf::Assign(level);
    SetText(Desc, level->GetDescription());
    Rewards->Assign(level->Rewards.Items);
    // A level without rewards hides the whole group.
    SetActiveIfNeeded(Rewards, !level->Rewards.Items.empty());
}

// The background follows the star alone; the badge does not affect it.
void SoloStageUI::BindState(bool hasStar, bool hasBadge) const {
    SetActiveIfNeeded(Star, hasStar);
    SetActiveIfNeeded(Badge, hasBadge);
    BG->SetColor(hasStar ? AchievedColor : NormalColor);
}

}  // namespace vt
