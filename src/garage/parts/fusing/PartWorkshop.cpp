/*
 * Runs the slots, list, price and warning that the workshop popups build on; Slotted() and Popup()
 * give it the concrete screen's own slots and popup. A redraw has to call DrawSlots() first, since
 * that sets FullSlots for ShowAction() and returns the parts left for DrawList(). A tap reaches
 * the virtual Act() through OnActionButton(). Warn() closes the screen, and Reopen() restores it
 * and calls Act() again if the player confirmed.
 */
#include "garage/parts/fusing/PartWorkshop.h"

#include <algorithm>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartsConfig.h"
#include "garage/parts/fusing/PopupEnhance.h"
#include "garage/parts/fusing/PopupFuse.h"
#include "garage/parts/views/PartItem.h"
#include "garage/parts/views/PartSection.h"
#include "garage/parts/views/PartSlotItem.h"
#include "garage/parts/views/PartWidget.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"
#include "progress/TaskSettings.h"
#include "shop/page/ShopUI.h"

namespace vt {

using EKey = Localization::EKey;

VT_CLASS(PartWorkshop, MPBehaviour, ActionButton, ActionButtonText, ActionCost, Parts, PartSlotGroup, PartSlots,
         PartWidget, InfoText, Scroll, CloseButton, PartAdd, PartAddFree, Plus);

PartWorkshop* PartWorkshop::HostOf(const vt::PartWidget& panel) {
    PartWorkshop* host = nullptr;
    const auto hosts = [&](PartWorkshop& screen) {
        // A screen that has let go of its profile no longer counts as host, even if the panel is
        // its own.
        if (screen.IsAssigned() && screen.PartWidget.Get() == &panel) {
            host = &screen;
        }
    };
    Singleton<PopupFuse>::DoIfNotNull(hosts);
    Singleton<PopupEnhance>::DoIfNotNull(hosts);
    return host;
}

void PartWorkshop::OnActionButton() {
    if (PartWidget->IsAssigned()) {
        Act(PartWidget->AssignedTo());
    }
}

void PartWorkshop::OnAdd() {
    ShowMessage({.title = Game::localization->Get(EKey::CARPARTS),
                 .message = Game::localization->Get(EKey::PGETMOREPARTS),
                 .button = Game::localization->Get(EKey::GOTOSHOP),
                 .action = [] { TaskSettings::GoTo_PartGacha(); },
                 .anchor = TextAlign::Center});
}

void PartWorkshop::OnClose() {
    Popup().popupSystem->HideAllPopups();
}

void PartWorkshop::ScrollChanged(Vec2 position) {
    // Scroll positions that arrive while the canvas is disabled are dropped.
    if (Popup().canvas->IsEnabled()) {
        Popup().popupSystem->ScrollChanged(position);
    }
}

bool PartWorkshop::IsSlotted(const std::shared_ptr<PartInstance>& part) {
    // Compares pointers, not ids. The null test matters, as null would match an empty slot.
    return part && std::ranges::count(Slotted(), part) > 0;
}

std::vector<std::shared_ptr<PartInstance>> PartWorkshop::DrawSlots() {
    // A copy, so that taking out the slotted parts leaves the inventory as it is.
    std::vector<std::shared_ptr<PartInstance>> rest = AssignedTo()->NParts;
    const std::span<std::shared_ptr<PartInstance>> slots = Slotted();
    // One empty slot is enough to clear this: with a part in just the first of two slots it ends
    // false, and the rest lacks that one part.
    FullSlots = true;
    for (size_t i = 0; i < slots.size() && i < PartSlots.size(); ++i) {
        PartSlotItem& slot = *PartSlots[i];
        PartItem& tile = *slot.Item;
        if (slots[i]) {
            tile.Assign(slots[i]);
            std::erase(rest, slots[i]);
        } else {
            tile.Unassign();
            FullSlots = false;
        }
        tile.GetNode().SetActive(slots[i] != nullptr);
        slot.Assign("");
    }
    return rest;
}

void PartWorkshop::ShowAction(const PartInstance* first, EKey label) {
    SetActiveIfNeeded(InfoText, !FullSlots);
    SetActiveIfNeeded(ActionButton, FullSlots);
    if (FullSlots && first) {
        ActionCost->Assign(Game::settings().PartsConfig->GetFuseEnhanceCost(*first));
        SetText(ActionButtonText, Game::localization->Get(label));
    } else {
        SetText(InfoText, Game::localization->Get(EKey::PFUSEINFO));
    }
}

void PartWorkshop::DrawList(std::vector<std::shared_ptr<PartInstance>> parts,
                            const std::function<bool(const PartInstance&)>& isLocked,
                            const std::function<bool(const PartInstance&)>& hasBadge) {
    Parts->Assign(std::move(parts));
    // The marks go on after Assign(), which gives the tiles their parts.
    for (const Ref<PartItem>& tile : Parts->Items()) {
        if (!tile || !tile->IsAssigned()) {
            continue;
        }
        const PartInstance& part = *tile->AssignedTo();
        const bool locked = isLocked(part);
        SetActiveIfNeeded(tile->Locked, locked);
        // A lock rules out the badge, and hasBadge is then not called at all.
        SetActiveIfNeeded(tile->Badge, !locked && hasBadge(part));
    }

    SetActiveIfNeeded(PartAddFree, ShopUI::HasFreeBadge());
    // Sibling indexes count from 0: with 7 children, 6 puts the tile last.
    PartAdd->SetSiblingIndex(static_cast<int>(PartAdd->Parent()->Children().size()) - 1);
}

void PartWorkshop::Clear() {
    std::ranges::fill(Slotted(), nullptr);
    Scroll->SetVerticalPosition(1);
    SetActiveIfNeeded(PartAddFree, false);
    CleanAssignment();
}

// Nothing is redrawn here, so the caller has to do that for the slot to show its part.
bool PartWorkshop::AddToEmptySlot(const std::shared_ptr<PartInstance>& part) {
    const auto slots = Slotted();
    const auto empty = std::ranges::find(slots, nullptr);
    if (empty == slots.end()) {
        return false;
    }
    *empty = part;
    return true;
}

void PartWorkshop::Warn(EKey title, EKey text, std::shared_ptr<PartInstance> part) {
    const auto slotted = Slotted();
    // Slotted() is a view of the screen's own slots, and hiding the screen can empty them through
    // Clear(), so they are copied first.
    std::vector<std::shared_ptr<PartInstance>> slots(slotted.begin(), slotted.end());
    Popup().popupSystem->HideAllPopups();
    ShowMessage(
        {.title = Game::localization->Get(title),
         .message = Game::localization->Get(text),
         .button = Game::localization->Get(EKey::POPUP_OK),
         .onClose =
             [screen = Ref<PartWorkshop>(this), slots = std::move(slots), part = std::move(part)](bool confirmed) {
                 // The screen may be gone by the time the question closes.
                 if (screen) {
                     screen->Reopen(slots, part, confirmed);
                 }
             },
         .anchor = TextAlign::Center});
}

void PartWorkshop::Reopen(const std::vector<std::shared_ptr<PartInstance>>& slots,
                          const std::shared_ptr<PartInstance>& part, bool confirmed) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const auto slotted = Slotted();
    for (size_t i = 0; i < slotted.size() && i < slots.size(); ++i) {
        // A part may have gone while the question was open.
        slotted[i] = slots[i] && player->GetPart(slots[i]->ID) == slots[i] ? slots[i] : nullptr;
    }
    // The slots are restored before this because Assign() draws from them.
    Assign(player);
    Popup().Show();
    // The part to add may have left the inventory too, so it is looked for again. confirmedToAdd
    // is set after Assign(), as a redraw resets it; Act() then repeats its checks but lets this
    // part past the warning.
    if (confirmed && Holds(player->NParts, part)) {
        confirmedToAdd = part;
        Act(part);
    }
}

}  // namespace vt
