/*
 * Shows one livery as a tile and carries out what the player does with it. Assign paints the
 * skin's card and works out which marks to show from the livery's flags and the player's profile.
 * The livery's id in decimal doubles as a skin name: GetSkinData builds such a skin, and the car
 * details, the preview and the photo view are given it. OnDetails offers the edit, share and
 * remove actions, each of which checks again that the tile is assigned. Editing works on a copy,
 * and a free slot leads to OpenBlank instead.
 */
#include "livery/gallery/LiverySkinItem.h"

#include <algorithm>

#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "framework/popups/PopupSystem.h"
#include "framework/popups/SimpleButtonItem.h"
#include "framework/popups/SimpleMessage.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/CarSkinAsignment.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/views/PartModifierUI.h"
#include "garage/preview/CarView3D.h"
#include "garage/tiles/CardLabels.h"
#include "garage/tiles/SkinItemUI.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiveryRenderer.h"
#include "livery/LiverySetup.h"
#include "livery/LiveryUV1.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "livery/gallery/PopupScreenshot.h"
#include "lobby/toolkit/ButtonEffect.h"
#include "lobby/toolkit/ToastSystem.h"
#include "online/CloudKit.h"
#include "platform/core/json/Json.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "shop/SkinData.h"

namespace vt {

VT_CLASS(LiverySkinItem, MPBehaviour, Icon, MainButton, SelectionGroup, ModifierUI, OwnedGroup, InUseGroup, Editable,
         Plus, ButtonEffect);
VT_METHODS(LiverySkinItem, OnClick, OnDetails, OnEdit, OnShare, OnRemove, AddCommunitySkin);

namespace {

using EKey = Localization::EKey;

constexpr int kIconPixels = 256;

/// The name of the car that wears a skin, or of the first car when no skin has that name.
std::string CarNameOf(const std::string& skinName) {
    const std::shared_ptr<SkinData> skin = Game::settings().GetSkin(skinName);
    const MetaGame::ECard car = skin ? skin->ForCar : MetaGame::ECard{};
    return CardLabels::NameText(car);
}

// Copies through JSON text, so the result shares nothing with the original and holds just what the
// JSON form carries.
std::shared_ptr<LiverySetup> CopyOf(const LiverySetup& livery) {
    return Json::Read<std::shared_ptr<LiverySetup>>(Json::Write(livery));
}

}  // namespace

// The livery must not be null, since its fields are read without a check.
void LiverySkinItem::Assign(std::shared_ptr<LiverySetup> livery) {
    MPBehaviourOf::Assign(livery);
    Icon->SetSprite(Game::cardArt->Get(livery->skin));
    // The two marks are exact opposites: a free slot that is locked shows Editable and not Plus.
    SetActiveIfNeeded(Plus, livery->Adding && !livery->Locked);
    SetActiveIfNeeded(Editable, !livery->Adding || livery->Locked);
    Singleton<LiveryRenderer>::DoIfNotNull(
        [&](LiveryRenderer& renderer) { Icon->material = renderer.GetUILivery(livery, kIconPixels); });
    // A tile can be bound again and again, so the component is looked up first and added just
    // once.
    Icon->GetNode().GetOrAdd<LiveryUV1>();
    Icon->OnFieldsChanged();

    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const bool owned = player && player->OwnLivery(livery->ID);
    const std::string idText = std::to_string(livery->ID);
    // A worn livery is recorded under its id as text: livery 42 is in use when some assignment
    // names the skin "42". The test does not ask whether the player owns it.
    const bool inUse = player && std::ranges::any_of(player->SkinAssignments, [&](const auto& assignment) {
                           return assignment->skin == idText;
                       });
    // A livery in use hides the owned mark, so at most one of the two shows.
    SetActiveIfNeeded(OwnedGroup, owned && !inUse);
    SetActiveIfNeeded(InUseGroup, inUse);

    if (ModifierUI) {
        const std::shared_ptr<SkinData> base = Game::settings().GetSkin(livery->skin);
        // The modifier belongs to the base skin, so liveries of the same skin show the same one.
        // An unknown skin or one without a modifier switches the view off, which clears what an
        // earlier livery left there.
        const bool modified = base && base->Modifier;
        ModifierUI->GetNode().SetActive(modified);
        if (modified) {
            ModifierUI->Assign(base->Modifier);
        }
    }
}

void LiverySkinItem::ShowSelection(bool selected) const {
    SetActiveIfNeeded(SelectionGroup, selected);
    if (ButtonEffect) {
        ButtonEffect->SetSelection(selected);
    }
}

std::shared_ptr<SkinData> LiverySkinItem::GetSkinData() const {
    const std::shared_ptr<LiverySetup> livery = AssignedTo();
    const std::shared_ptr<SkinData> base = livery ? Game::settings().GetSkin(livery->skin) : nullptr;
    if (!base) {
        return nullptr;
    }
    // The skin from the settings is shared, so the id is written into a copy; renaming the
    // original would change it for its other users. For livery 42 the copy is named "42" and keeps
    // the base skin's car.
    auto copy = Json::Read<std::shared_ptr<SkinData>>(Json::Write(*base));
    copy->SkinName = std::to_string(livery->ID);
    return copy;
}

void LiverySkinItem::OnClick() {
    if (!IsAssigned()) {
        return;
    }
    const std::shared_ptr<LiverySetup> livery = AssignedTo();
    // Locked is tested before Adding because a slot can be both, and a locked one must not open
    // the editor. A filled, unlocked livery passes both tests and nothing happens.
    if (livery->Locked) {
        ToastSystem::Show(Format(TextOf(EKey::LIVERIESNOTBUILT), CarNameOf(livery->skin)));
        return;
    }
    if (livery->Adding) {
        OpenBlank();
    }
}

// Callers must have checked that the tile is assigned. The editor gets a new livery with an id of
// its own, so the placeholder behind the free slot stays untouched.
void LiverySkinItem::OpenBlank() const {
    PopupSystem::HideAll();
    auto blank = std::make_shared<LiverySetup>();
    blank->skin = AssignedTo()->skin;
    blank->MakeIDUnique();
    blank->UpdateConfig();
    ShowPopup<PopupLiveryEditor>(blank);
}

void LiverySkinItem::OnDetails() {
    if (!IsAssigned() || !Game::gamePlayer) {
        return;
    }
    const std::shared_ptr<LiverySetup> livery = AssignedTo();
    // A slot under a skin that the player does not own selects that skin instead, even when the
    // slot is free. Gallery tiles have no Parent and skip this test.
    if (Parent && Parent->IsAssigned() && !Game::gamePlayer->OwnsSkin(Parent->GetSkinData().get())) {
        ToastSystem::Show(Format(TextOf(EKey::NEEDTOOWNSKIN), CardLabels::SkinText(Parent->GetSkinData()->SkinName)));
        Parent->OnSelect();
        return;
    }
    if (livery->Adding) {
        OpenBlank();
        return;
    }

    const std::shared_ptr<SkinData> skin = GetSkinData();
    Singleton<PopupCardDetails>::DoIfNotNull([&](PopupCardDetails& details) {
        details.SetViewingSkin(livery->skin);
        // Set after SetViewingSkin, so that the livery's id and not the base skin's name stands
        // when UpdateItems runs.
        details.viewingSkin = std::to_string(livery->ID);
        details.SetViewingItem(Ref<SkinItemUI>(), Ref<LiverySkinItem>(this));
        details.UpdateItems();
    });
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        if (skin && skin->Livery) {
            // The livery is handed over before RespawnCar, so the preview has it by the time the
            // car is built again.
            view.SetLivery(LiverySetup::Get(std::to_string(livery->ID), false), false);
        }
        view.RespawnCar(skin ? skin->Get3DSkinName() : livery->skin);
        view.ResetView();
    });
    // The buttons can be pressed after the tile is gone, so they hold a Ref and test it before
    // each call.
    const Ref<LiverySkinItem> self(this);
    ToastSystem::ShowDetail(GetNode(), "", "",
                            {{TextOf(EKey::EDIT), [self] { self ? self->OnEdit() : void(); }},
                             {TextOf(EKey::SHARE), [self] { self ? self->OnShare() : void(); }},
                             {TextOf(EKey::LIVERYREMOVE), [self] { self ? self->OnRemove() : void(); }}});
    Singleton<PopupCardDetails>::DoIfNotNull(
        [](PopupCardDetails& details) { details.UpdatePages(false, PopupCardDetails::DetailPage::None); });
}

void LiverySkinItem::OnEdit() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player || !IsAssigned()) {
        return;
    }
    const std::shared_ptr<LiverySetup> copy = CopyOf(*AssignedTo());
    // Slot indexes start at 0: with 3 slots, indexes 0 to 2 can be edited and 3 is refused.
    if (LiveryDataOperation::GetLiveryIndex(player, copy) >= Game::settings().LiveryConfig->SkinSlots) {
        ToastSystem::Show(EKey::LIVERY_LIMIT_NOTEDIT);
        return;
    }
    PopupSystem::HideAll();
    if (const auto& data = Game::lowImportantData) {
        // The draft is a second copy, because the editor works on the first one and its changes
        // must not reach the stored draft. The newest draft goes to the front.
        data->LiveryDraft.insert(data->LiveryDraft.begin(), CopyOf(*copy));
        data->Save();
    }
    ShowPopup<PopupLiveryEditor>(copy);
}

void LiverySkinItem::OnShare() {
    if (!IsAssigned() || !CloudKit::Instance) {
        return;
    }
    const std::shared_ptr<LiverySetup> livery = AssignedTo();
    // The skin itself is not used here. Without this test CarNameOf would fall back to the first
    // car and the shared title would name the wrong one.
    if (!Game::settings().GetSkin(livery->skin)) {
        return;
    }
    CloudKit::ShareString(Format(TextOf(EKey::SKINNAME), CarNameOf(livery->skin)),
                          LiveryDataOperation::GetShareLink(*livery), true, true);
}

void LiverySkinItem::OnRemove() {
    if (!IsAssigned()) {
        return;
    }
    // The callback holds the livery and not the tile, so it removes the one that was asked about
    // even if the tile has since been bound to another.
    const std::shared_ptr<LiverySetup> livery = AssignedTo();
    ShowMessage({
        .title = TextOf(EKey::LIVERIES),
        .message = TextOf(EKey::LIVERYREMOVE_DESC),
        .button = TextOf(EKey::LIVERYREMOVE),
        .onClose =
            [livery](bool confirmed) {
                // The player is read when the message closes, not when it opens, and may be
                // missing by then.
                const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
                if (!confirmed || !player) {
                    return;
                }
                LiveryDataOperation::RemoveLivery(player, livery);
                player->AddActionCounter(1);
                MPBehaviour::NotifyChange(player);
                // The details leave the viewed skin before they are bound again, as it may be the
                // livery just removed.
                Singleton<PopupCardDetails>::DoIfNotNull([](PopupCardDetails& details) {
                    details.ResetSkin();
                    details.ReAssign();
                });
            },
        .anchor = TextAlign::Center,
    });
}

void LiverySkinItem::AddCommunitySkin() {
    const std::shared_ptr<SkinData> skin = GetSkinData();
    if (!skin) {
        return;
    }
    // Hiding comes first because the photo's own hide handler clears ReopenTo and
    // ReopenToLiveries, and would wipe the values set below. Assign comes before Show because it
    // installs the handler that Show relies on.
    PopupSystem::HideAll();
    Singleton<PopupScreenshot>::DoIfNotNull([&](PopupScreenshot& photo) {
        photo.ReopenTo = nullptr;
        photo.ReopenToLiveries = true;
        photo.Assign(skin);
        photo.popup.Show();
    });
}

}  // namespace vt
