/*
 * Draws one task record as a row and handles its claim and go-to buttons. Assign ties the record
 * to its definition, then caches maxStep and the popup above, which the drawing helpers and the
 * click handlers rely on later. A claim pays out, redraws the row and blocks the popup; a queued
 * action lifts the block once nothing in the UI is blocking any more.
 */
#include "progress/screens/TaskItemUI.h"

#include <algorithm>

#include "events/betting/PopupSpeedStake.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/effects/MaskedColorEffect.h"
#include "lobby/toolkit/UIAnim.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/input/Input.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "progress/NewTaskRecord.h"
#include "progress/TaskDefinition.h"
#include "progress/TaskSettings.h"
#include "progress/screens/BlockablePopup.h"
#include "progress/screens/PopupFirstWeek.h"
#include "progress/screens/PopupTasks.h"

namespace vt {

VT_CLASS(TaskItemUI, MPBehaviour, TitleText, Reward, ProgressSlider, ProgressText, ProgressTextEffect, ClaimedObject,
         ImcompleteObject, ClaimButton, GoToButton, RewardToken, RewardTokenCountText);
VT_METHODS(TaskItemUI, OnClaim, OnGoTo);

void TaskItemUI::Assign(std::shared_ptr<NewTaskRecord> record) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    // The definition is looked up only if the record does not hold one yet. A true result must
    // mean that ReferencedDefinition is set, because it is dereferenced below without another
    // test.
    const bool bound = record && player &&
                       (record->ReferencedDefinition != nullptr ||
                        record->FillTaskDefinition(*player, record->TaskSeries, record->Day));
    if (!bound) {
        // A task whose definition has gone leaves no empty row behind.
        GetNode().SetActive(false);
        return;
    }

    // A row hidden earlier for want of a definition comes back when it is given a usable record.
    GetNode().SetActive(true);
    MPBehaviourOf::Assign(record);
    // Set before the Show calls, since the title, the bar and the state are all measured against
    // it.
    maxStep = record->GetMaxStep();
    ParentPopup = BlockablePopup::Above(GetNode());

    const TaskDefinition& definition = *record->ReferencedDefinition;
    ShowTitle(*record);
    Reward->Assign(definition.GetReward(record->TaskSeries, record->L));

    const bool claimed = record->IsClaimed(*player);
    // A claimed task shows a full bar whatever S holds: with a maxStep of 10 and an S of 3 it
    // still reads 10/10.
    ShowProgress(claimed ? maxStep : record->S);
    // Reaching maxStep is enough: with a maxStep of 5, an S of 4 is Open and an S of 5 is Full.
    ShowState(claimed ? State::Claimed : (record->S < maxStep ? State::Open : State::Full),
              !definition.GoToAction().empty());
    if (RewardTokenCountText) {
        SetText(RewardTokenCountText, "x" + std::to_string(definition.RewardToken));
    }
}

void TaskItemUI::ShowTitle(const NewTaskRecord& record) const {
    const std::string key = "TASKSNAME_" + EnumName(record.Type);
    // The translated text can place the step count as {0} and the name of the event currency as
    // {1}.
    std::string title = Format(Game::localization->Get(*TitleText, key), maxStep,
                               Game::localization->Get(Localization::EKey::UNI_CURRENCY_EVENT1));
    // A text of "-" is replaced in a debug build by the task's type and step count, in the form
    // "PLAYDAILYWARMUP (3)".
    if (title == "-" && Game::isDebugBuild()) {
        title = Format("{0} ({1})", EnumName(record.Type), maxStep);
    }
    SetText(TitleText, title);
}

void TaskItemUI::ShowProgress(int32_t steps) const {
    ProgressSlider->SetMin(0);
    // At least 1, so that a maxStep of 0 does not give the slider an empty range.
    ProgressSlider->SetMax(static_cast<float>(std::max(maxStep, 1)));
    ProgressSlider->SetValue(static_cast<float>(steps));
    // The text is capped: 12 steps of 10 read as 10/10.
    SetText(ProgressText, Format("{0}/{1}", std::min(steps, maxStep), maxStep));
    if (ProgressTextEffect) {
        ProgressTextEffect->Ping();
    }
}

// Exactly one of the four objects is shown. An open task gets the go-to button if its definition
// names an action, and the incomplete mark if not.
void TaskItemUI::ShowState(State state, bool hasGoTo) const {
    SetActiveIfNeeded(ClaimedObject, state == State::Claimed);
    SetActiveIfNeeded(ImcompleteObject, state == State::Open && !hasGoTo);
    SetActiveIfNeeded(ClaimButton, state == State::Full);
    SetActiveIfNeeded(GoToButton, state == State::Open && hasGoTo);
}

void TaskItemUI::OnClaim() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const std::shared_ptr<NewTaskRecord> record = AssignedTo();
    // Tested again at the click, because the record may have changed since the row was drawn.
    if (!player || !record || !record->ReferencedDefinition || !record->IsCanClaim(*player)) {
        return;
    }

    // Tokens come only with a claim in the quest's own popup.
    const TaskDefinition& definition = *record->ReferencedDefinition;
    std::vector<UniAmount> rewards;
    const bool inQuest = static_cast<bool>(GetNode().GetInParents<PopupFirstWeek>());
    if (definition.RewardToken > 0 && inQuest) {
        rewards.push_back(UniAmount::Currency(UniIDs::FWTokens, definition.RewardToken));
    }
    rewards.push_back(definition.GetReward(record->TaskSeries, record->L));
    UniAmount::ExpandAndCollect(rewards);

    record->Claim(*player, /*update=*/true);
    // The row shows its claimed state at once. The block comes after it, and in PopupTasks keeps
    // the list from being redrawn while the rewards are still animating.
    ReAssign();
    BlockablePopup* owner = ParentPopup;
    if (owner != nullptr) {
        owner->BlockUI(true);
    }

    // The action runs later, when this row may hold another task or be gone. It therefore takes
    // copies of what it needs and does not capture this.
    const ETaskSeries series = record->TaskSeries;
    const Ref<Node> row = GetNode();
    UIAnim().WaitForNoBlocking().Action([series, owner, row](UIAnim&) {
        Singleton<PopupTasks>::DoIfNotNull([&](PopupTasks& tasks) {
            // UpdateTask would draw nothing while the flag is set, so the flag is cleared first.
            // It goes directly and not through BlockUI, which would first redraw the current list;
            // a daily or main claim then brings up its own list, even if the other tab was opened
            // meanwhile.
            tasks.BlockedUI = false;
            tasks.UpdateTask(series);
            NotifyChange(Game::gamePlayer);
        });
        // The row goes with its popup, so a live row means a live popup.
        if (owner != nullptr && row) {
            owner->BlockUI(false);
            NotifyChange(Game::gamePlayer);
        }
    });
}

void TaskItemUI::OnGoTo() {
    const std::shared_ptr<NewTaskRecord> record = AssignedTo();
    if (!record || !record->ReferencedDefinition) {
        return;
    }
    // The debug test comes first, so in other builds Shift changes nothing. When progress was
    // added, the row stays where it is and does not go to the task.
    if (Game::isDebugBuild() && Input::IsHeld(Key::Shift) && AddDebugProgress(*record)) {
        return;
    }
    TaskSettings::GoTo(record->ReferencedDefinition->GoToAction());
}

bool TaskItemUI::AddDebugProgress(const NewTaskRecord& record) const {
    // Without a number key it adds a tenth of the task, rounded down but at least 1: 50 steps give
    // 5, and 7 steps give 1.
    int32_t amount = std::max(maxStep / 10, 1);
    if (Input::IsHeld(Key::Digit1)) {
        amount = maxStep;
    } else if (Input::IsHeld(Key::Digit2)) {
        amount = maxStep + 5;
    } else if (Input::IsHeld(Key::Digit3)) {
        amount = maxStep + 10;
    } else if (Input::IsHeld(Key::Digit4)) {
        amount = maxStep + 1000;
    }
    TaskSettings::IncreaseStep(Game::gamePlayer, record.Type, amount);

    if (ParentPopup != nullptr) {
        // Nothing needs unblocking here. In PopupTasks, BlockUI(false) ends in ReAssign, so it
        // serves as a redraw.
        ParentPopup->BlockUI(false);
    }
    Singleton<PopupTasks>::DoIfNotNull([&](PopupTasks& tasks) { tasks.UpdateTask(record.TaskSeries); });
    Singleton<PopupSpeedStake>::DoIfNotNull([](PopupSpeedStake& page) { page.ReAssign(); });
    return true;
}

}  // namespace vt
