/*
 * Shows a tab's label and its selected or locked look, and turns a click into the owning popup's
 * way of moving to that tab. The tab knows its place only by Idx, which the owner must set before
 * a click can lead anywhere useful. A click does not light the tab itself: that is left to the
 * owner, through Select.
 */
#include "progress/screens/TaskTabItem.h"

#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/Strings.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "progress/screens/PopupFirstWeek.h"
#include "progress/screens/PopupTasks.h"
#include "shop/offers/PopupDeals.h"

namespace vt {

VT_CLASS(TaskTabItem, MPBehaviour, TitleText, Selected, NonSelected, Badge, BG, NormalColor, DisabledColor,
         ParentPopup);
VT_METHODS(TaskTabItem, OnClick);

void TaskTabItem::Assign(std::string label) {
    MPBehaviourOf::Assign(label);
    FindParentPopup();
    // "_Daily" names the key TASKS_DAILY; a day of a quest is its own number.
    if (label.starts_with('_')) {
        SetText(TitleText, Game::localization->Get("TASKS" + ToUpper(label)));
    } else {
        SetText(TitleText, label);
    }
}

// Keeps the first popup it finds, so later calls return at once. The types are tried in a fixed
// order: tasks, then quest, then deals.
void TaskTabItem::FindParentPopup() {
    if (ParentPopup) {
        return;
    }
    if (const Ref<PopupTasks> tasks = GetNode().GetInParents<PopupTasks>()) {
        ParentPopup = tasks;
    } else if (const Ref<PopupFirstWeek> quest = GetNode().GetInParents<PopupFirstWeek>()) {
        ParentPopup = quest;
    } else if (const Ref<PopupDeals> deals = GetNode().GetInParents<PopupDeals>()) {
        ParentPopup = deals;
    }
}

void TaskTabItem::Select(bool selected) const {
    for (const Ref<Node>& node : Selected) {
        SetActiveIfNeeded(node, selected);
    }
    for (const Ref<Node>& node : NonSelected) {
        SetActiveIfNeeded(node, !selected);
    }
}

void TaskTabItem::SetEnabled(bool enabled) {
    // The colour and the flag change together. A disabled tab still takes clicks, and OnClick
    // answers them with a toast.
    BG->SetColor(enabled ? NormalColor : DisabledColor);
    Enabled = enabled;
}

void TaskTabItem::OnClick() {
    if (!Enabled) {
        // Idx counts from 0 and days from 1, so the locked tab with Idx 2 names day 3.
        ToastSystem::Show(Format(Game::localization->Get(Localization::EKey::FIRSTWEEKLOCKEDTOAST_0DAY), Idx + 1));
        return;
    }

    FindParentPopup();
    if (auto* tasks = dynamic_cast<PopupTasks*>(ParentPopup.Get())) {
        tasks->SelectTab(Idx);
    } else if (auto* quest = dynamic_cast<PopupFirstWeek*>(ParentPopup.Get())) {
        quest->SelectTab(Idx);
        // PopupTasks already redraws within SelectTab, while the quest popup is asked to
        // separately.
        quest->ReAssign();
    } else if (auto* deals = dynamic_cast<PopupDeals*>(ParentPopup.Get())) {
        deals->ScrollTo(Idx);
    }
}

}  // namespace vt
