/*
 * Draws an emoji set as a tile and makes it the viewed one when tapped. Assign finds the sprite
 * set by name, fills the face images, then asks the car details popup which tile is chosen and
 * which emoji its car shows. Select goes the other way: it hands this tile to the popup and has
 * the popup update its items and pages. Without the popup, a tile counts as neither selected nor
 * in use.
 */
#include "garage/tiles/EmojiItemUI.h"

#include <algorithm>
#include <array>

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SafeSetterExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/EmojiData.h"
#include "garage/details/PopupCardDetails.h"
#include "lobby/toolkit/ButtonEffect.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"

namespace vt {
namespace {

/// The faces that a tile shows, in its order.
constexpr std::array<std::string_view, 8> kFaces{"KISS",  "COOL",  "HAPPY", "DISDAIN",
                                                 "TEARS", "ANGRY", "SHAME", "DESPAIR"};

// Accepts the bare name or a path that ends in it: Cat matches Cat and emoji/Cat, but not BobCat.
// For emoji/Cat the character at 9 - 3 - 1 = 5 is the slash. The size test comes first because the
// index would otherwise wrap below zero.
bool IsNamed(const SpriteSet& set, std::string_view name) {
    const std::string& full = set.Name();
    return full == name ||
           (full.size() > name.size() && full.ends_with(name) && full[full.size() - name.size() - 1] == '/');
}

}  // namespace

VT_CLASS(EmojiItemUI, MPBehaviour, BG, Icon, SelectedFrame, OwnedBadge, Glow, ButtonEffect, InUse);
VT_METHODS(EmojiItemUI, Select);

Ref<SpriteSet> EmojiItemUI::GetEmojiSet(std::string_view name) {
    const auto found =
        std::ranges::find_if(Game::emojis, [&](const Ref<SpriteSet>& set) { return set && IsNamed(*set, name); });
    return found != Game::emojis.end() ? *found : Ref<SpriteSet>();
}

// The price is tested first, so a free emoji counts as owned even before there is a player.
bool EmojiItemUI::IsOwned(const EmojiData& emoji) {
    return !emoji.HasPrice() || (Game::gamePlayer && std::ranges::find(Game::gamePlayer->Emojis, emoji.EmojiName) !=
                                                         Game::gamePlayer->Emojis.end());
}

bool EmojiItemUI::IsInUse(const EmojiData& emoji, std::string_view carEmoji) {
    if (!carEmoji.empty()) {
        return carEmoji == emoji.EmojiName;
    }
    const auto& all = Game::settings().emojis;
    return !all.empty() && all.front()->EmojiName == emoji.EmojiName;
}

void EmojiItemUI::Assign(std::shared_ptr<EmojiData> emoji) {
    MPBehaviourOf::Assign(emoji);

    const Ref<SpriteSet> set = GetEmojiSet(emoji->EmojiName);
    // Bounded by the shorter list: a tile with five images shows the first five faces, and images
    // past the eighth are left alone.
    for (size_t i = 0; i < std::min(Icon.size(), kFaces.size()); ++i) {
        SafeSetSprite(Icon[i], set ? set->Get(kFaces[i]) : Ref<Sprite>());
    }

    // The car and the chosen tile are those of the car details, which alone list emojis.
    bool inUse = false;
    bool selected = false;
    Singleton<PopupCardDetails>::DoIfNotNull([&](PopupCardDetails& details) {
        // This compares the tile and not the emoji, so the mark belongs to the tile the player
        // tapped.
        selected = details.viewingEmojiItem.Get() == this;
        inUse = details.IsAssigned() && IsInUse(*emoji, details.AssignedTo()->GetAdditionalData()->emoji);
    });
    SetActiveIfNeeded(OwnedBadge, IsOwned(*emoji));
    SetActiveIfNeeded(Glow, inUse);
    SetActiveIfNeeded(InUse, inUse);
    if (ButtonEffect) {
        ButtonEffect->SetSelection(selected);
    }
    SetActiveIfNeeded(SelectedFrame, selected);
}

void EmojiItemUI::Select() {
    if (!IsAssigned()) {
        return;
    }
    Singleton<PopupCardDetails>::DoIfNotNull([this](PopupCardDetails& details) {
        details.UpdatePages(false, PopupCardDetails::DetailPage::None);
        // The choice is handed over before the items update, because Assign reads the selection
        // back from the popup.
        details.SetViewingStyleItem({}, Ref<EmojiItemUI>(this));
        details.UpdateItems();
        details.UpdatePages(false, PopupCardDetails::DetailPage::None);
    });
}

}  // namespace vt
