#include "events/MilestoneItem.h"

#include "events/MilestoneConfig.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/MainUI.h"
#include "lobby/toolkit/ColorSet.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/UIHighlightable.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(MilestoneItem, MPBehaviour, MilestoneType, BG, Glow, RequirementText, Rewards, Badge, Locked, Collected, Line,
         Highlight, NormalBGColor, CollectedBGColor);
VT_METHODS(MilestoneItem, OnClick);

void MilestoneItem::Assign(std::shared_ptr<MilestoneStep> step) {
    MPBehaviourOf::Assign(step);
    // TODO(events): a SpeedStake row shows, and OnClick collects, by the betting event's medals.
    ShowTrophies(*step);
    Rewards->Assign(step->Rewards);
    ShowState(*step);
}

void MilestoneItem::ShowTrophies(const MilestoneStep& step) {
    OwnRequirement = Game::gamePlayer->Trophies;
    SetText(RequirementText, std::to_string(step.Requirement));

    const std::string league = EnumName(GamePlayer::GetLeague(step.Requirement));
    BG->SetSprite(Game::leagueGradients->Get(league));
    Singleton<MainUI>::DoIfNotNull(
        [&](const MainUI& lobby) { Glow->SetColor(Lerp(lobby.LeagueColors->Get(league), kWhite, 0.5f)); });
}

void MilestoneItem::ShowState(const MilestoneStep& step) const {
    const bool reached = OwnRequirement >= step.Requirement;
    const bool locked = !reached || step.ForceLocked;
    const bool collected = step.IsCollected(MilestoneType);

    SetActiveIfNeeded(Badge, reached && !collected);
    SetActiveIfNeeded(Locked, locked && !collected);
    SetActiveIfNeeded(Collected, collected);
    SetActiveIfNeeded(Glow, !collected);
    SetActiveIfNeeded(Line, !step.HideLine);
    Highlight->SetEnabled(!locked && !collected);
    BG->SetColor(collected ? CollectedBGColor : NormalBGColor);
}

bool MilestoneItem::ShowsLocked() const {
    return Locked && Locked->IsActive();
}

bool MilestoneItem::CanCollect() const {
    const MilestoneStep& step = *AssignedTo();
    return !step.IsCollected(MilestoneType) && OwnRequirement >= step.Requirement && !ShowsLocked();
}

void MilestoneItem::OnClick() {
    const std::shared_ptr<MilestoneStep> step = AssignedTo();
    if (step->IsCollected(MilestoneType)) {
        ToastSystem::Show(Game::localization->Get(Localization::EKey::TOASTMILESTONECOLLECTED));
    } else if (OwnRequirement < step->Requirement) {
        UniAmount::Make(UniAmount::Type::CURRENCY, UniIDs::Trophies, step->Requirement).NotEnoughToast();
    } else if (!ShowsLocked()) {
        Game::gamePlayer->CollectedMilestones.push_back(step->Requirement);
        UniAmount::ExpandAndCollect(step->Rewards);
        NotifyChange(Game::gamePlayer);
        ReAssign();
    }
}

}  // namespace vt
