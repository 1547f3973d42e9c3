/*
 * Runs the parts page of the car details, where the player browses parts or saved part sets and
 * changes what the car wears. BindParts fills the section that the selected flag names and hands
 * its rows the shared panel, while UpdateParts fits the part panel's button to the part it shows.
 * A press goes through OnPartsAction to ApplyPartAction, which edits the card's list of part ids;
 * the change is notified before the popup is assigned and drawn again.
 */
#include <algorithm>

#include "car/stats/CarConfig.h"
#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/PaginationHelper.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartSet.h"
#include "garage/parts/views/PartItem.h"
#include "garage/parts/views/PartSection.h"
#include "garage/parts/views/PartSetGroup.h"
#include "garage/parts/views/PartSetWidget.h"
#include "garage/parts/views/PartSlotsGroup.h"
#include "garage/parts/views/PartWidget.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/Lists.h"
#include "platform/core/text/Format.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/ScrollArea.h"
#include "shop/page/ShopUI.h"

namespace vt {
namespace {

using EKey = Localization::EKey;
using DetailPage = PopupCardDetails::DetailPage;

constexpr float kListTop = 1;

/// The last installed part of the same type as `part`, other than it.
std::shared_ptr<PartInstance> InstalledOfType(const Card& card, const PartInstance& part) {
    std::shared_ptr<PartInstance> found;
    for (const std::shared_ptr<PartInstance>& installed : card.GetInstalledParts()) {
        if (installed->ID != part.ID && installed->GetDefinitionType() == part.GetDefinitionType()) {
            found = installed;
        }
    }
    return found;
}

}  // namespace

void PopupCardDetails::OnPartsSection() {
    PartSetsSectionSelected = false;
    BindParts();
    for (const Ref<ScrollArea>& list : ScrollsToFix) {
        list->SetVerticalPosition(kListTop);
    }
}

void PopupCardDetails::OnPartSetsSection() {
    PartSetsSectionSelected = true;
    BindParts();
    for (const Ref<ScrollArea>& list : ScrollsToFix) {
        list->SetVerticalPosition(kListTop);
    }
}

// Needs a profile and a card, and otherwise leaves the page as it was. PartSetsSectionSelected
// must be set beforehand, since tabs and sections take their visibility from it here.
void PopupCardDetails::BindParts() {
    const std::shared_ptr<Card> card = AssignedTo();
    if (!Game::gamePlayer || !card) {
        return;
    }
    GamePlayer& player = *Game::gamePlayer;

    PartSlotsGroup->SetWidget(PartWidget);
    PartSlotsGroup->Assign(card);
    if (PartSetsSectionSelected) {
        BindPartSets(player);
    } else {
        BindPartList(player, card);
    }
    DropPartsNoLongerOwned(player);

    NoPartsGroup->SetActive(!PartSetsSectionSelected && player.NParts.empty());
    // With the sets selected, the parts tab shows entry 0 and the sets tab entry 1; otherwise the
    // reverse. Each list needs both entries, as at() throws on a missing one.
    PartTabsParts.at(0)->SetActive(PartSetsSectionSelected);
    PartTabsParts.at(1)->SetActive(!PartSetsSectionSelected);
    PartTabsPartSets.at(0)->SetActive(!PartSetsSectionSelected);
    PartTabsPartSets.at(1)->SetActive(PartSetsSectionSelected);
    PartSectionParent->SetActive(!PartSetsSectionSelected);
    PartSetsSectionParent->SetActive(PartSetsSectionSelected);
}

void PopupCardDetails::BindPartSets(GamePlayer& player) {
    PartSetAddButton->SetActive(std::ssize(player.PartSets) < Game::settings().MaxPartSetSlots);
    AssignSubArray(player.PartSets, partSetGroups, 1);
    for (const Ref<PartSetGroup>& row : partSetGroups) {
        row->PartSetWidget = PartSetWidget;
    }
}

void PopupCardDetails::BindPartList(const GamePlayer& player, const std::shared_ptr<Card>& card) {
    // Sorting works on a copy, since NewSetOf takes its order from the player's own list. The
    // stable sort keeps parts that compare equal in the order they had there.
    std::vector<std::shared_ptr<PartInstance>> parts = player.NParts;
    std::ranges::stable_sort(parts, PartInstance::SorterFuse);

    PartWidget->GetNode().SetActive(false);
    Scrolling(lastScroll);

    // The tiles learn the card before they draw, so that their installed marks speak of this car.
    for (const Ref<PartItem>& item : PartsAvaiable->Items()) {
        item->InCard = card;
    }
    PartsAvaiable->Assign(parts);
    // Tiles that Assign adds were out of the first loop's reach, so the card is set again, and
    // each tile is redrawn once it has both card and panel.
    for (const Ref<PartItem>& item : PartsAvaiable->Items()) {
        item->InCard = card;
        item->Widget = PartWidget;
        item->ReAssign();
    }

    AddNewPart->SetActive(IsOwnedCar);
    PageHelper->Setup();
    PartAddFree->SetActive(Singleton<ShopUI>::Instance() && ShopUI::HasFreeBadge());
}

void PopupCardDetails::DropPartsNoLongerOwned(GamePlayer& player) {
    for (const std::shared_ptr<PartSet>& set : player.PartSets) {
        // A set of ids 3, 8 and 12 becomes 3 and 12 when the player no longer holds 8. A set that
        // loses all its ids stays in the list, empty.
        std::erase_if(set->PartIDs, [&](uint32_t id) { return !player.HoldsPart(id); });
    }
}

void PopupCardDetails::UpdateParts() {
    HideActions();
    ActionGroup->GetNode().SetActive(false);
    CostGroup->SetActive(false);
    PartSlotGroup->GetNode().SetActive(PageNode(DetailPage::Parts).IsActive());

    const std::shared_ptr<Card> card = AssignedTo();
    if (!card || !PartWidget->IsShown() || !PartWidget->IsAssigned()) {
        return;
    }

    const Ref<PopupCardDetails> self(this);
    // One handler serves all three labels, because OnPartsAction works out the action afresh at
    // the press. It checks its reference first, as the popup may be gone by then.
    const auto act = [self] {
        if (self) {
            self->OnPartsAction();
        }
    };
    switch (ActionFor(*card, *PartWidget->AssignedTo(), IsOwnedCar)) {
        case PartAction::Remove:
            PartWidget->SetActionButton(TextOf(EKey::PREMOVE), act);
            break;
        case PartAction::Replace:
            PartWidget->SetActionButton(TextOf(EKey::PREPLACE), act);
            break;
        case PartAction::Install:
            PartWidget->SetActionButton(TextOf(EKey::PINSTALL), act);
            break;
        case PartAction::None:
            break;
    }
}

// Say the card holds only part 7. Asked about 7, this gives Remove; about 9 of the same type,
// Replace; about 5 of another type, Install for an owned car and None otherwise. Ownership decides
// only that last case; OnPartsAction refuses the press on a car that is not owned.
PopupCardDetails::PartAction PopupCardDetails::ActionFor(const Card& card, const PartInstance& part, bool owned) {
    if (Holds(card.parts, part.ID)) {
        return PartAction::Remove;
    }
    if (InstalledOfType(card, part)) {
        return PartAction::Replace;
    }
    return owned ? PartAction::Install : PartAction::None;
}

// Tests in the same order as ActionFor, so that the button's label and its effect agree; the two
// must change together.
bool PopupCardDetails::ApplyPartAction(Card& card, const PartInstance& part) {
    if (Holds(card.parts, part.ID)) {
        std::erase(card.parts, part.ID);
        return true;
    }

    if (const std::shared_ptr<PartInstance> replaced = InstalledOfType(card, part)) {
        // A replacement frees a slot before it takes one, so it works on a full car too; only a
        // part of a new type needs a free slot.
        std::erase(card.parts, replaced->ID);
    } else if (std::ssize(card.parts) >= CarConfig::PartSlotCount) {
        return false;
    }
    // Other cars are not looked at: one part may be installed on several of them.
    card.parts.push_back(part.ID);
    return true;
}

void PopupCardDetails::OnPartsAction() {
    const std::shared_ptr<Card> card = OwnedCardOrToast();
    if (!card || !PartWidget->IsAssigned()) {
        return;
    }

    if (!ApplyPartAction(*card, *PartWidget->AssignedTo())) {
        ToastSystem::Show(EKey::PALLSLOTSFULL);
        return;
    }
    NotifyChange(card);
    NotifyChange(Game::gamePlayer);
    ReAssign();
    // Forced, because the parts page is already drawn and would otherwise be left alone.
    UpdatePages(true, DetailPage::Parts);
}

std::shared_ptr<PartSet> PopupCardDetails::NewSetOf(const Card& card, const GamePlayer& player) {
    auto set = std::make_shared<PartSet>();
    set->Name = Format("{0} {1}", TextOf(EKey::PARTSET), player.PartSets.size() + 1);
    for (const std::shared_ptr<PartInstance>& part : player.NParts) {
        // Walking the player's list leaves out ids on the card that match none of the player's
        // parts.
        if (Holds(card.parts, part->ID)) {
            set->PartIDs.push_back(part->ID);
        }
    }
    return set;
}

void PopupCardDetails::OnAddPartSet() {
    const std::shared_ptr<Card> card = AssignedTo();
    if (!Game::gamePlayer || !card || std::ssize(Game::gamePlayer->PartSets) >= Game::settings().MaxPartSetSlots) {
        return;
    }

    const std::shared_ptr<PartSet> set = NewSetOf(*card, *Game::gamePlayer);
    PartSetWidget->Assign(set);
    // The set joins the player's sets only when ADD is pressed; until then the button's handler
    // keeps it alive. A car without installed parts still opens the panel, and the press answers
    // with a toast.
    PartSetWidget->SetActionButton(TextOf(EKey::ADD), [self = Ref<PopupCardDetails>(this), set] {
        if (set->PartIDs.empty()) {
            ToastSystem::Show(EKey::TOASTCANTADDEMPTYSET);
            return;
        }
        if (!Game::gamePlayer) {
            return;
        }
        Game::gamePlayer->PartSets.push_back(set);
        NotifyChange(Game::gamePlayer);
        if (self) {
            self->ReAssign();
            self->UpdatePages(true, DetailPage::Parts);
        }
    });
    PartSetWidget->SetPosition(PartSetAddButton->Get<Rect>(), vt::PartSetWidget::Direction::Bottom);
}

// Compares addresses, so another panel showing the same part gives false, as does having no popup.
bool PopupCardDetails::Hosts(const vt::PartWidget& panel) {
    bool hosts = false;
    Singleton<PopupCardDetails>::DoIfNotNull(
        [&](PopupCardDetails& details) { hosts = details.PartWidget.Get() == &panel; });
    return hosts;
}

void PopupCardDetails::RedrawParts(bool reassign) {
    Singleton<PopupCardDetails>::DoIfNotNull([reassign](PopupCardDetails& details) {
        if (!details.IsAssigned() || !details.popup.canvas || !details.popup.canvas->IsEnabled()) {
            return;
        }
        if (reassign) {
            details.ReAssign();
        }
        details.UpdatePages(true, DetailPage::Parts);
    });
}

void PopupCardDetails::OnAdd() {
    // Read before the popups are hidden, so that declining the message can reopen the details on
    // the same car.
    const std::shared_ptr<Card> card = AssignedTo();
    PopupSystem::HideAll();
    ShowMessage(
        {.title = TextOf(EKey::CARPARTS),
         .message = TextOf(EKey::PGETMOREPARTS),
         .button = TextOf(EKey::GOTOSHOP),
         .action =
             [] {
                 PopupSystem::HideAll();
                 HSnapSwiping::DoOnMain(
                     [](HSnapSwiping& pages) { pages.ScrollTo("ShopPage", HSnapSwiping::kDefaultTime, false); });
                 Singleton<ShopUI>::DoIfNotNull([](ShopUI& shop) { shop.ScrollToPartGacha(); });
             },
         .onClose =
             [card](bool confirmed) {
                 // Confirming leads to the shop, so only a dismissal returns to the parts page.
                 if (confirmed || !card) {
                     return;
                 }
                 ShowPopup<PopupCardDetails>(card);
                 Singleton<PopupCardDetails>::DoIfNotNull([](PopupCardDetails& details) { details.DetailParts(); });
             },
         .anchor = TextAlign::Center});
}

}  // namespace vt
