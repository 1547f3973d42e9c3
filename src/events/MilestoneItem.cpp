/*
 * Draws one milestone row and pays out its rewards on a tap. Assign first lets ShowTrophies or
 * ShowMedals store the player's amount in OwnRequirement, and ShowState then compares the step
 * with it. CanCollect and OnClick use that stored amount too, so they judge the row as drawn,
 * while the collected mark is read afresh from the profile. A tap that collects writes the mark,
 * grants the rewards and announces the changed profile.
 */
#include "events/MilestoneItem.h"

#include <algorithm>

#include "events/MilestoneConfig.h"
#include "events/SpeedStakeEventConfig.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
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
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(MilestoneItem, MPBehaviour, MilestoneType, BG, Glow, RequirementText, Rewards, Badge, Locked, Collected, Line,
         Highlight, NormalBGColor, CollectedBGColor, Title, Progress, BGSprites);
VT_METHODS(MilestoneItem, OnClick);

void MilestoneItem::Assign(std::shared_ptr<MilestoneStep> step) {
    MPBehaviourOf::Assign(step);
    if (MilestoneType == EMilestoneType::SpeedStake) {
        ShowMedals(*step);
    } else {
        ShowTrophies(*step);
    }
    Rewards->Assign(step->Rewards);
    ShowState(*step);
}

// The colours follow the league that the step's requirement falls in, not the player's own league.
void MilestoneItem::ShowTrophies(const MilestoneStep& step) {
    OwnRequirement = Game::gamePlayer->Trophies;
    SetText(RequirementText, std::to_string(step.Requirement));

    const std::string league = EnumName(GamePlayer::GetLeague(step.Requirement));
    BG->SetSprite(Game::leagueGradients->Get(league));
    // Half way from the league's colour to white. Without a MainUI the glow keeps the colour it
    // had.
    Singleton<MainUI>::DoIfNotNull(
        [&](const MainUI& lobby) { Glow->SetColor(Lerp(lobby.LeagueColors->Get(league), kWhite, 0.5f)); });
}

void MilestoneItem::ShowMedals(const MilestoneStep& step) {
    OwnRequirement = Game::gamePlayer->Event2;
    // A loop step counts from the step before it, or from the end of the regular steps.
    int64_t base = 0;
    if (step.BgType == EMilestoneBGType::Loop) {
        const SpeedStakeEventConfig& event = *Game::settings().SpeedStakeEvent;
        const auto before = event.GetPreMilestoneStep(step);
        base = before ? before->Requirement : event.LoopStartPoint();
    }
    // With a base of 1000, a requirement of 1500 and 1200 medals held, the row reads 200/500. For
    // regular steps the base is 0, so the text shows the plain amounts.
    const int64_t span = step.Requirement - base;
    // A loop step that the player has not come to yet shows 0, not a negative amount.
    const int64_t shown = std::max<int64_t>(0, OwnRequirement - base);
    SetText(RequirementText, LHelp::FormatCurrency(shown) + "/" + LHelp::FormatCurrency(span));
    Glow->SetColor(kWhite);
    if (Progress) {
        Progress->SetMin(0);
        Progress->SetMax(static_cast<float>(span));
        Progress->SetValue(static_cast<float>(shown));
    }

    const auto& word = [](Localization::EKey key) { return Game::localization->Get(key); };
    std::string title;
    size_t picture = 0;
    switch (step.BgType) {
        case EMilestoneBGType::Loop: {
            const SpeedStakeEventConfig& event = *Game::settings().SpeedStakeEvent;
            title = Format(word(Localization::EKey::LOOPREWARDSITEM), LHelp::FormatCurrency(event.LoopValue),
                           event.GetMilestoneStep(step));
            picture = 2;
            break;
        }
        case EMilestoneBGType::Special:
            title = word(Localization::EKey::SPECIALREWARDS) + " " + LHelp::FormatCurrency(step.Requirement);
            picture = 1;
            break;
        case EMilestoneBGType::Normal:
            title = Format(word(Localization::EKey::REACHMEDALS), LHelp::FormatCurrency(step.Requirement));
            break;
    }
    if (Title) {
        SetText(Title, title);
    }
    // Normal steps take the first picture only when the row has pictures for the other kinds too.
    const bool hasPicture = picture < BGSprites.size() && (picture > 0 || BGSprites.size() > 1);
    // An index past the end of the list gives an empty sprite, as does a normal step when the list
    // holds a single picture.
    BG->SetSprite(hasPicture ? BGSprites[picture] : Ref<Sprite>());
}

// Collected outranks the rest: a collected row hides its badge, lock and glow even if the player's
// amount has since fallen below the requirement.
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

// ShowState switches the lock's node, so the answer holds for a row that has been drawn. A row
// without that node is never locked here.
bool MilestoneItem::ShowsLocked() const {
    return Locked && Locked->IsActive();
}

// These are the conditions under which OnClick collects, so a change to one belongs in the other
// as well.
bool MilestoneItem::CanCollect() const {
    const MilestoneStep& step = *AssignedTo();
    return !step.IsCollected(MilestoneType) && OwnRequirement >= step.Requirement && !ShowsLocked();
}

// The order of the checks picks the answer: collected first, then too little, then locked. A tap
// on a reached step that shows its lock gives no message and collects nothing.
void MilestoneItem::OnClick() {
    const std::shared_ptr<MilestoneStep> step = AssignedTo();
    if (step->IsCollected(MilestoneType)) {
        ToastSystem::Show(Localization::EKey::TOASTMILESTONECOLLECTED);
    } else if (OwnRequirement < step->Requirement) {
        const bool isMedals = MilestoneType == EMilestoneType::SpeedStake;
        UniAmount::Currency(isMedals ? UniIDs::Event2 : UniIDs::Trophies, step->Requirement).NotEnoughToast();
    } else if (!ShowsLocked()) {
        GamePlayer& player = *Game::gamePlayer;
        // The mark is written before the rewards are granted, so whatever the granting sets off
        // already finds the step collected.
        if (MilestoneType == EMilestoneType::SpeedStake) {
            AddIfNotThere(player.EventCollectedMilestones, step->Requirement);
            // Or-ing keeps an update that is already due; only loop steps ask for one.
            Game::settings().SpeedStakeEvent->IsNeedUpdate |= step->BgType == EMilestoneBGType::Loop;
        } else {
            player.CollectedMilestones.push_back(step->Requirement);
        }
        UniAmount::ExpandAndCollect(step->Rewards);
        NotifyChange(Game::gamePlayer);
        ReAssign();
    }
}

}  // namespace vt
