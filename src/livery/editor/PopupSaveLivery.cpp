/*
 * Decides whether an edited livery can be kept, then either stores it and puts it on its car or
 * drops the edits. CheckSave is the gate: Buy runs it before changing anything and answers a
 * refusal with a toast, leaving the popup open. An active discard button tells Buy that the player
 * is on the way out of the editor, so the editor is hidden as well and the car details come back.
 * Discord takes the same way out without saving, and both clear the editor's drafts.
 */
#include "livery/editor/PopupSaveLivery.h"

#include <algorithm>

#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/tiles/CardLabels.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "shop/SkinData.h"

namespace vt {

VT_CLASS(PopupSaveLivery, MPBehaviour, singleton, popup, DiscardButton);
VT_METHODS(PopupSaveLivery, Buy, Discord);

namespace {

using EKey = Localization::EKey;

// Looks from the other end: finds the first skin that names base as its BundledLiverySkin, and
// gives null when none does.
std::shared_ptr<SkinData> BundleSkin(const SkinData& base) {
    const auto& skins = Game::settings().Skins();
    const auto found =
        std::ranges::find_if(skins, [&](const auto& skin) { return skin->BundledLiverySkin == base.SkinName; });
    return found == skins.end() ? nullptr : *found;
}

// Does nothing when there is no editor or it has no popup system, so the callers need no test of
// their own.
void HideEditor() {
    Singleton<PopupLiveryEditor>::DoIfNotNull([](PopupLiveryEditor& editor) {
        if (editor.popup.popupSystem) {
            editor.popup.popupSystem->HideAllPopups();
        }
    });
}

}  // namespace

PopupSaveLivery::Refusal PopupSaveLivery::CheckSave(const std::shared_ptr<GamePlayer>& player,
                                                    const LiverySetup& livery) {
    // Buy relies on this test coming first: an unknown skin is reported as CarNotOwned, so with
    // every other result the base skin is known to exist.
    const std::shared_ptr<SkinData> base = Game::settings().GetSkin(livery.skin);
    if (!base || !player->GetOwnedCard(base->ForCar)) {
        return Refusal::CarNotOwned;
    }
    if (!player->OwnsSkin(BundleSkin(*base).get())) {
        return Refusal::SkinNotOwned;
    }
    // A livery that came by a link and was then undone is no longer marked as being added, so the id decides.
    const auto& stored = LiveryDataOperation::LiveriesCache;
    const bool isStored = std::ranges::any_of(stored, [&](const auto& each) { return each->ID == livery.ID; });
    // Saving over a stored livery takes no new slot. With SkinSlots at 3 and a count of 3 for this
    // skin, a new livery is refused while an edit of a stored one passes.
    if (!isStored && LiveryDataOperation::GetLiveryCountWithTheSpecifiedName(player, livery.skin) >=
                         Game::settings().LiveryConfig->SkinSlots) {
        return Refusal::NoEmptySlot;
    }
    return Refusal::None;
}

void PopupSaveLivery::Assign(std::shared_ptr<LiverySetup> livery) {
    MPBehaviourOf::Assign(livery);
    if (popup.popupSystem) {
        popup.popupSystem->SkipDisablingCarview3D = true;
    }
}

void PopupSaveLivery::Buy() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const std::shared_ptr<LiverySetup> livery = AssignedTo();
    if (!player || !livery) {
        return;
    }

    const std::shared_ptr<SkinData> base = Game::settings().GetSkin(livery->skin);
    switch (CheckSave(player, *livery)) {
        case Refusal::CarNotOwned:
            // This is the one refusal that can come without a base skin, hence the fallback to the
            // raw skin name.
            ToastSystem::Show(Format(Game::localization->Get(EKey::NEEDTOOWN),
                                     base ? CardLabels::NameText(base->ForCar) : std::string(livery->skin)));
            return;
        case Refusal::SkinNotOwned:
            ToastSystem::Show(Format(Game::localization->Get(EKey::NEEDTOOWNSKIN),
                                     CardLabels::SkinText(BundleSkin(*base)->SkinName)));
            return;
        case Refusal::NoEmptySlot:
            ToastSystem::Show(
                Format(Game::localization->Get(EKey::LIVERYNOEMPTYSLOT), CardLabels::NameText(base->ForCar)));
            return;
        case Refusal::None:
            break;
    }

    // Read once, before anything is hidden, so that the hiding here and the return to the car
    // details below follow the same answer.
    const bool fromClose = DiscardButton->IsActive();
    if (fromClose) {
        HideEditor();
    } else {
        ToastSystem::Show(EKey::LIVERYSAVED);
    }
    if (popup.popupSystem) {
        popup.popupSystem->HideAllPopups();
    }

    // The store is handed a clone, so later edits of the bound livery do not reach it. The clone
    // is made before Adding is cleared and carries the flag as it was.
    const auto saved = LiveryDataOperation::AddOrSaveLivery(player, LHelp::DeepClone(livery), true, true);
    livery->Adding = false;
    PopupLiveryEditor::ClearDrafts();
    if (saved) {
        // The car refers to a stored livery by its id written as text, so id 12 is set as the skin
        // "12".
        player->SetSkin(base->ForCar, std::to_string(saved->ID));
    }
    if (fromClose) {
        PopupLiveryEditor::BackToCarDetails();
    }
    // Comes last, so that whoever is notified finds the new skin already set.
    NotifyChange(player);
}

// Changes neither the livery nor the player, so unlike Buy it needs no CheckSave and notifies
// nobody.
void PopupSaveLivery::Discord() {
    HideEditor();
    if (popup.popupSystem) {
        popup.popupSystem->HideAllPopups();
    }
    PopupLiveryEditor::ClearDrafts();
    PopupLiveryEditor::BackToCarDetails();
}

}  // namespace vt
