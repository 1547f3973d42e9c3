#include "garage/tiles/EmojiItemUI.h"

#include <algorithm>
#include <array>

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SafeSetterExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/EmojiData.h"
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
    for (size_t i = 0; i < std::min(Icon.size(), kFaces.size()); ++i) {
        SafeSetSprite(Icon[i], set ? set->Get(kFaces[i]) : Ref<Sprite>());
    }

    // The car and the chosen tile are those of the car details, which alone list emojis.
    // TODO(garage): with a PopupCardDetails that shows a card, read its emoji and viewingStyleItem.
    const bool inUse = false;
    const bool selected = false;
    SetActiveIfNeeded(InUse, inUse);
    if (ButtonEffect) {
        ButtonEffect->SetSelection(selected);
    }
    SetActiveIfNeeded(SelectedFrame, selected);
}

void EmojiItemUI::Select() {
    // TODO(garage): on PopupCardDetails, UpdatePages(false, None), viewingStyleItem = this, UpdateItems and
    // UpdatePages(false, None) again.
}

}  // namespace vt
