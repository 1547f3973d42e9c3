/*
 * Shows one sticker type as a picker tile and hands it to the livery editor when tapped. Assign
 * draws the sticker in its default scheme and works out the lock and the selection frame at that
 * moment, so a tile must be assigned again to show a later change. The PaletteIcon is released
 * when the tile is destroyed.
 */
#include "livery/editor/LiveryItemUI.h"

#include <algorithm>
#include <string>

#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiveryCollection.h"
#include "livery/LiveryInstance.h"
#include "livery/LiveryPal.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

VT_CLASS(LiveryItemUI, MPBehaviour, Icon, Lock, SelectionFrame, PaletteMaterial);
VT_METHODS(LiveryItemUI, OnClick);

bool LiveryItemUI::IsLockedFor(const LiveryType& type) {
    if (!type.Locked) {
        return false;
    }
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    // Without a player the sticker counts as locked. The profile lists unlocked stickers by id as
    // decimal text, so 12 is looked up as "12".
    return !player ||
           std::ranges::find(player->UnlockedStickers, std::to_string(type.ID)) == player->UnlockedStickers.end();
}

void LiveryItemUI::Assign(std::shared_ptr<LiveryType> type) {
    MPBehaviourOf::Assign(type);
    Icon->SetSprite(type->sprite);
    // A sticker of several colours shows its first scheme, as it lands on the car.
    Color shown{1, 1, 1, 1};
    int32_t scheme = 0;
    if (type->HasPalettes()) {
        const auto& palettes = type->palettes->palettes;
        // Keeps a default beyond the list on a real palette: 5 of three palettes becomes 2.
        scheme = std::clamp(type->palettes->DefaultPalette, 0, static_cast<int32_t>(palettes.size()) - 1);
        shown = palettes[static_cast<size_t>(scheme)]->DefaultColor;
    }
    icon.palette = PaletteMaterial;
    icon.Show(*Icon, *type, scheme, shown);
    Lock->SetActive(IsLockedFor(*type));
    bool selected = false;
    Singleton<PopupLiveryEditor>::DoIfNotNull([&](PopupLiveryEditor& editor) {
        const auto active = editor.Editing().Active();
        // Stays false when there is no editor or no active layer.
        selected = active && active->ID == type->ID;
    });
    SelectionFrame->SetActive(selected);
}

void LiveryItemUI::OnDestroy() {
    icon.Release();
    MPBehaviourOf::OnDestroy();
}

void LiveryItemUI::OnClick() {
    const std::shared_ptr<LiveryType> type = AssignedTo();
    // The lock is worked out anew on the tap, so a sticker unlocked since Assign can be used even
    // if its tile still shows the lock.
    if (IsLockedFor(*type)) {
        ToastSystem::Show(Localization::EKey::LOCKED);
        return;
    }
    Singleton<PopupLiveryEditor>::DoIfNotNull([&](PopupLiveryEditor& editor) { editor.PickSticker(*type); });
}

}  // namespace vt
