/*
 * Draws a part set as a row of slots and carries out what can be done with it. Assign first strips
 * the set of parts that the player no longer holds, then hands the rest to PartSlotItem::Fill.
 * OnSelectSlot loads the panel with actions that hold the set themselves. Those change the open
 * card or the player's sets, report it through NotifyChange and redraw through PopupCardDetails.
 */
#include "garage/parts/views/PartSetGroup.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartSet.h"
#include "garage/parts/views/PartSetWidget.h"
#include "garage/parts/views/PartSlotItem.h"
#include "online/CloudKit.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/Graphemes.h"
#include "platform/scene/Method.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Text.h"
#include "race/screens/CoreCarSelectionUI.h"

namespace vt {

namespace {

using EKey = Localization::EKey;

/// The phone's alerts order right-to-left text themselves, so theirs is not repaired.
std::string AlertText(EKey key) {
    return Game::localization->Get(key, /*fix=*/false);
}

}  // namespace

VT_CLASS(PartSetGroup, MPBehaviour, PartSlots, Title, Selected, PartSetWidget);
VT_METHODS(PartSetGroup, OnSelectInCarSelection, OnSelectSlot);

void PartSetGroup::Assign(std::shared_ptr<PartSet> set) {
    MPBehaviourOf::Assign(set);
    const GamePlayer& player = *Game::gamePlayer;

    Singleton<CoreCarSelectionUI>::DoIfNotNull(
        [&](CoreCarSelectionUI& selection) { SetActiveIfNeeded(Selected, selection.SelectedPartSet == set); });

    // A set counts as new while it has no name and is not in the player's list; a saved set
    // without a name gets an empty title.
    const bool isNew = set->Name.empty() && !Holds(player.PartSets, set);
    SetText(Title, isNew ? Game::localization->Get(Localization::EKey::NEWPARTSET) : set->Name);

    // A part that waits as an enhancement's result is kept in the set.
    std::erase_if(set->PartIDs, [&](uint32_t id) { return !player.HoldsPart(id); });
    std::vector<std::shared_ptr<PartInstance>> parts;
    std::ranges::transform(set->PartIDs, std::back_inserter(parts),
                           [&](uint32_t id) { return player.GetPartOrPending(id); });
    PartSlotItem::Fill(PartSlots, parts, nullptr);
}

void PartSetGroup::OnSelectInCarSelection() const {
    Singleton<CoreCarSelectionUI>::DoIfNotNull([set = AssignedTo()](CoreCarSelectionUI& selection) {
        // This pointer shares ownership of the whole set while pointing at its PartIDs, so the
        // list lives as long as the car holds it and shows later edits of the set.
        selection.Selected->overrideParts = std::shared_ptr<std::vector<uint32_t>>(set, &set->PartIDs);
        // Set before the binds, because a row's Assign compares its own set with SelectedPartSet.
        selection.SelectedPartSet = set;
        selection.BindCar(selection.Selected);
        selection.BindPartSets(Game::gamePlayer);
    });
}

void PartSetGroup::OnSelectSlot() {
    if (!PartSetWidget || !IsAssigned()) {
        return;
    }

    vt::PartSetWidget& panel = *PartSetWidget;
    const std::shared_ptr<PartSet> set = AssignedTo();
    // Assign calls Reset, so the buttons and the position have to follow it.
    panel.Assign(set);
    panel.SetActionButton(Game::localization->Get(EKey::APPLY), [set] {
        Singleton<PopupCardDetails>::DoIfNotNull([&](PopupCardDetails& details) {
            // The card is looked up when the button is pressed, so the set goes to whichever card
            // the popup shows then.
            if (const std::shared_ptr<Card> card = details.AssignedTo()) {
                Apply(set, *card);
                PopupCardDetails::RedrawParts(true);
            }
        });
    });
    panel.SetActionButton2(Game::localization->Get(EKey::RENAME), [row = Ref<PartSetGroup>(this), set] {
        if (row) {
            row->StartRoutine(row->Rename(set));
        }
    });
    panel.SetActionButton3(Game::localization->Get(EKey::PREMOVE), [set] { Delete(set); });
    panel.SetPosition(GetNode().Get<Rect>(), vt::PartSetWidget::Direction::Bottom);
}

void PartSetGroup::Apply(const std::shared_ptr<PartSet>& set, Card& card) {
    card.parts = set->PartIDs;
    NotifyChange(Game::gamePlayer);
}

void PartSetGroup::Delete(const std::shared_ptr<PartSet>& set) {
    // Removes by identity, not by content. The reference must not be to an element of PartSets
    // itself, since the erase moves elements; the panel's action passes its own copy.
    std::erase(Game::gamePlayer->PartSets, set);
    NotifyChange(Game::gamePlayer);
    PopupCardDetails::RedrawParts(true);
}

std::optional<std::string> PartSetGroup::NameFrom(std::string_view typed) {
    if (typed.empty()) {
        return std::nullopt;
    }
    // Counts graphemes and not bytes, so the cut does not split an accented letter or an emoji.
    return FirstGraphemes(typed, GamePlayer::MaxNameLength);
}

Routine PartSetGroup::Rename(std::shared_ptr<PartSet> set) {
    // Lives in the coroutine's frame across the wait, so the callback may write to it by
    // reference. It begins as the old name, which an empty input leaves alone.
    std::string name = set->Name;
    const auto typed = [&name](const std::string& input, int /*button*/) {
        if (auto entered = NameFrom(input)) {
            name = std::move(*entered);
        }
    };

    const std::optional<int> button = co_await LastValue<int>(CloudKit::SystemPopup(
        {.style = CloudKit::AlertStyle::InformationalAlertStyle,
         .title = AlertText(EKey::PARTSET),
         .ok = AlertText(EKey::POPUP_SAVE),
         .cancel = AlertText(EKey::POPUP_CANCEL),
         .inputPlaceHolder = Format(AlertText(EKey::CHANGENAME_DESC_0MAXLENGTH), GamePlayer::MaxNameLength),
         .inputText = set->Name,
         .hasInput = true},
        typed));
    // An empty optional compares less than any number, so a popup that ends without a button also
    // leaves the set as it was.
    if (button <= 0) {
        co_return;
    }

    set->Name = name;
    NotifyChange(Game::gamePlayer);
    PopupCardDetails::RedrawParts(true);
}

}  // namespace vt
