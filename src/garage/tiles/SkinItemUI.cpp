/*
 * Shows a skin as a tile, and previews it on the 3D car when tapped. Assign sets the tile's own
 * marks from the skin, the player and the car details popup, then leaves the icon, modifier, plate
 * and bundled liveries to one helper each. An empty skin name stands for a skin still to come,
 * which disables the button and changes the label and the art. OnSelect records the choice in the
 * popup, updates its items, changes the car in the 3D view and updates the popup's pages last. The
 * popup and the 3D view are each skipped when absent.
 */
#include "garage/tiles/SkinItemUI.h"

#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SafeSetterExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/views/PartModifierUI.h"
#include "garage/preview/CarView3D.h"
#include "garage/tiles/CardLabels.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "livery/gallery/LiverySkinItem.h"
#include "livery/gallery/PopupLiveries.h"
#include "lobby/NamePlate.h"
#include "lobby/toolkit/ButtonEffect.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/render/material/Material.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Method.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/SkinData.h"

namespace vt {
namespace {

constexpr int kLiveryIconPixels = 256;

}  // namespace

VT_CLASS(SkinItemUI, MPBehaviour, Button, ButtonEffect, Icon, BG, SkinName, SelectedFrame, OwnedBadge, InUseBadge,
         NormalColor, CommingSoonColor, IconMaterial, LimitedSkin, ModifierUI, PlateParent, LiverySection, LiveryShadow,
         TierSprites, Liveries);
VT_METHODS(SkinItemUI, OnSelect);
VT_CLASS(SkinItemSection, MPBehaviour, Offset);

void SkinItemUI::Assign(std::shared_ptr<SkinData> skin) {
    MPBehaviourOf::Assign(skin);

    // ShowIcon makes the same test on the name, so the two have to change together.
    const bool comingSoon = skin->SkinName.empty();
    if (Button) {
        Button->SetInteractable(!comingSoon);
    }
    if (ButtonEffect) {
        ButtonEffect->SetEnabled(!comingSoon);
    }
    if (BG && TierSprites) {
        // Only two backgrounds exist: Tier1 takes sprite 0 and every other tier takes sprite 1.
        BG->SetSprite(TierSprites->Get(skin->Tier == SkinTier::Tier1 ? 0 : 1));
    }
    if (SkinName) {
        // A skin still to come has no name of its own yet.
        const Localization& words = *Game::localization;
        SetText(SkinName, skin->IsOriginal() ? words.Get(Localization::EKey::SKINORIGINAL)
                          : comingSoon       ? words.Get(Localization::EKey::COMMINGSOON)
                                             : CardLabels::SkinText(skin->SkinName));
    }
    ShowIcon(*skin);

    bool selected = false;
    bool inUse = false;
    Singleton<PopupCardDetails>::DoIfNotNull([&](PopupCardDetails& details) {
        // Both have to match: a tile that is reused for another skin loses the mark although it is
        // still the popup's viewing item.
        selected = details.viewingItem.Get() == this && details.viewingSkin == skin->SkinName;
        inUse = details.IsAssigned() && skin->IsInUse(*details.AssignedTo()->GetAdditionalData());
    });
    const bool owned = Game::gamePlayer && Game::gamePlayer->OwnsSkin(skin.get());
    if (ButtonEffect) {
        ButtonEffect->SetSelection(selected);
    }
    SetActiveIfNeeded(SelectedFrame, selected);
    // The two badges exclude each other, and a skin in use shows only the in-use one.
    SetActiveIfNeeded(OwnedBadge, owned && !inUse);
    SetActiveIfNeeded(InUseBadge, inUse);
    SetActiveIfNeeded(LimitedSkin, skin->Exclusive);
    ShowModifier(*skin);
    ShowPlate(*skin);
    ShowLiveries(*skin);
}

void SkinItemUI::ShowIcon(const SkinData& skin) {
    // A livery is painted onto the car's picture, while any other skin has ready art. A setup that
    // the skin carries is preferred to a lookup by name.
    if (skin.Livery) {
        // A livery that is not found, not even among the community's kept here, leaves the icon as it was.
        const std::shared_ptr<LiverySetup> livery = skin.setup ? skin.setup : LiverySetup::Get(skin.SkinName, false);
        if (livery) {
            Icon->SetColor(NormalColor);
            // Packs the livery as if it were a car's own look, which is the form that ApplyLivery
            // takes.
            const UserAdditionalData paint{.skin = livery->skin, .livery = livery};
            LiveryConfig::ApplyLivery(Icon, kLiveryIconPixels, skin.ForCar, &paint, false);
        }
        return;
    }

    const bool comingSoon = skin.SkinName.empty();
    if (Game::cardArt) {
        // A skin still to come has no art to look up, so the sprite is found by the car's name
        // instead.
        SafeSetSprite(Icon, Game::cardArt->Get(comingSoon ? std::string(EnumName(skin.ForCar)) : skin.SkinName));
    }
    Icon->SetColor(comingSoon ? CommingSoonColor : NormalColor);
    // Set again each time, since a livery shown earlier on this tile may have left its own
    // material. The field is written directly, so OnFieldsChanged has to follow for the image to
    // take notice.
    Icon->material = IconMaterial;
    Icon->OnFieldsChanged();
}

void SkinItemUI::ShowModifier(const SkinData& skin) {
    if (!ModifierUI) {
        return;
    }
    // Switched off as well as on, so that a reused tile does not keep the modifier of its former
    // skin.
    ModifierUI->GetNode().SetActive(static_cast<bool>(skin.Modifier));
    if (skin.Modifier) {
        ModifierUI->Assign(skin.Modifier);
    }
}

void SkinItemUI::ShowPlate(const SkinData& skin) {
    if (!PlateParent) {
        return;
    }
    // Without a bundled plate the parent is only hidden; a plate spawned earlier is not removed
    // here.
    PlateParent->SetActive(!skin.BundledPlate.empty());
    // A plate of the same design that is already there is kept.
    if (!skin.BundledPlate.empty()) {
        // The spawn runs on the game, since the tile's page may be put away while the plate loads.
        NamePlate::SpawnInto(this, *Singleton<Game>::Instance(), PlateParent,
                             {.plateName = skin.BundledPlate, .onlyWhenVisible = true, .wordFilter = true});
    }
}

void SkinItemUI::ShowLiveries(const SkinData& skin) {
    // The name of the bundled skin decides: if it is empty, the section is hidden and its tiles
    // are left as they were.
    const bool bundles = !skin.BundledLiverySkin.empty();
    SetActiveIfNeeded(LiverySection, bundles);
    SetActiveIfNeeded(LiveryShadow, bundles);
    if (!bundles) {
        return;
    }

    // Liveries come first and blanks after them. With five slots and two liveries of this skin,
    // three blanks are added; with six liveries none are, and this list keeps all six.
    std::vector<std::shared_ptr<LiverySetup>> shown;
    for (const std::shared_ptr<LiverySetup>& livery : LiveryDataOperation::LiveriesCache) {
        if (livery->skin == skin.BundledLiverySkin) {
            shown.push_back(livery);
        }
    }
    // A negative setting is raised to 0 before the cast, as it would otherwise become a huge
    // unsigned number and the fill loop below would run on until memory gave out.
    const auto slots = static_cast<size_t>(std::max(0, Game::settings().LiveryConfig->SkinSlots));
    if (const std::shared_ptr<SkinData> base = Game::settings().GetSkin(skin.BundledLiverySkin)) {
        if (const std::shared_ptr<LiverySetup> blank = PopupLiveries::GetEmpty(*base)) {
            // Each free slot holds the same blank setup, so a change made to one would show in all
            // of them.
            while (shown.size() < slots) {
                shown.push_back(blank);
            }
        }
    }
    AssignSubArrayStatic(shown, Liveries, true);

    Ref<LiverySkinItem> viewed;
    Singleton<PopupCardDetails>::DoIfNotNull([&](PopupCardDetails& details) { viewed = details.viewingLivery; });
    // Runs after the tiles are assigned, and visits all of them, so that a livery no longer viewed
    // loses its mark.
    for (const Ref<LiverySkinItem>& tile : Liveries) {
        tile->Parent = Ref<SkinItemUI>(this);
        tile->ShowSelection(viewed && viewed.Get() == tile.Get());
    }
}

void SkinItemUI::OnSelect() {
    if (!IsAssigned()) {
        return;
    }
    // Holding the pointer here keeps the skin alive through the updates below, even if one of them
    // assigns the tile anew.
    const std::shared_ptr<SkinData> skin = AssignedTo();
    Singleton<PopupCardDetails>::DoIfNotNull([&](PopupCardDetails& details) {
        // Assign compares both the skin's name and the tile, so both are handed over before the
        // items update.
        details.SetViewingSkin(skin->SkinName);
        details.SetViewingItem(Ref<SkinItemUI>(this), {});
        details.UpdateItems();
    });
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        // The livery is given to the view before the car respawns, so that the new car can wear
        // it. For other skins this step is left out.
        if (skin->Livery) {
            view.SetLivery(LiverySetup::Get(skin->SkinName, false), false);
        }
        view.RespawnCar(skin->Get3DSkinName());
        view.ResetView();
    });
    Singleton<PopupCardDetails>::DoIfNotNull(
        [](PopupCardDetails& details) { details.UpdatePages(false, PopupCardDetails::DetailPage::None); });
}

void SkinItemSection::Assign(std::vector<std::shared_ptr<SkinData>> skins) {
    // The base class gets the list first, because the next line moves it away.
    MPBehaviourOf::Assign(skins);
    AssignSubArray(std::move(skins), items, Offset);
}

}  // namespace vt
