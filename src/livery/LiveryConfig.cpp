/*
 * Looks up stickers and skins in the catalogue, and dresses a car's icon in its skin and livery.
 * The ApplyLivery that returns a name finds the skin, sets the sprite and hands a livery to
 * LiveryRenderer through Paint. The one that takes `plain` wraps it and skips the work when an
 * unpainted icon has not changed.
 */
#include "livery/LiveryConfig.h"

#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/CarSkinAsignment.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiveryRenderer.h"
#include "livery/LiverySetup.h"
#include "livery/LiveryUV1.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/graphics/Image.h"
#include "shop/SkinData.h"

namespace vt {

VT_RECORD(SkinLiveryConfig, skin, defaultStickerColor, SpecialLiveries);
VT_RECORD(SpecialColors, ID, Color);
VT_CLASS(LiveryConfig, Asset, Enabled, UnlockLeague, MaxLayers, SkinSlots, SkinLiveryConfigs, LiveryCollection,
         ScaleCurve, SpecialColors);

namespace {

void Paint(Image& icon, const std::shared_ptr<LiverySetup>& livery, const std::string& skinName, int size) {
    // The binary form of a livery does not hold its skin.
    if (livery->skin.empty()) {
        // Written into the shared object, so whoever else holds this livery sees the skin too.
        livery->skin = skinName;
    }
    Singleton<LiveryRenderer>::DoIfNotNull(
        [&](LiveryRenderer& renderer) { icon.material = renderer.GetUILivery(livery, size); });
}

}  // namespace

std::shared_ptr<LiveryType> LiveryConfig::Get(uint16_t id) const {
    // Collections are searched in display order, so the first of two stickers with one id wins.
    for (const auto& collection : LiveryCollection) {
        if (const auto type = FindBy(collection->liveries, &LiveryType::ID, id)) {
            return type;
        }
    }
    // Throws if there is no collection or the first one is empty.
    return LiveryCollection.at(0)->liveries.at(0);
}

const SkinLiveryConfig& LiveryConfig::Get(std::string_view skin) const {
    const auto found = std::ranges::find(SkinLiveryConfigs, skin, &SkinLiveryConfig::skin);
    return found != SkinLiveryConfigs.end() ? *found : SkinLiveryConfigs.at(0);
}

std::shared_ptr<LiverySetup> LiveryConfig::AssignedLivery(MetaGame::ECard car) {
    // Null when there is no player or the car has no assignment.
    const auto assignment = Game::gamePlayer ? Game::gamePlayer->GetSkinAssignment(car) : nullptr;
    return assignment ? LiverySetup::Get(assignment->skin, false) : nullptr;
}

std::string LiveryConfig::ApplyLivery(Ref<Image> targetIcon, int size, MetaGame::ECard car,
                                      const UserAdditionalData* uad, bool mine, Ref<Material> baseMaterial) {
    std::string skinName = Card::GetResourceName(car, uad);
    targetIcon->SetSprite(Game::cardArt->Get(skinName));

    if (const auto skin = Game::settings().GetSkin(skinName); skin && skin->Livery) {
        std::shared_ptr<LiverySetup> livery = uad != nullptr ? uad->livery : nullptr;
        // A livery in `uad` wins. The player's own assignment is looked up only for `mine`, so
        // another player's car is not shown in it.
        if (!livery && mine) {
            livery = AssignedLivery(car);
        }
        if (livery) {
            Paint(*targetIcon, livery, skinName, size);
        }
    } else {
        targetIcon->material = baseMaterial;
    }

    if (targetIcon->IsEnabled()) {
        targetIcon->GetNode().GetOrAdd<LiveryUV1>();
        targetIcon->OnFieldsChanged();
    }
    return skinName;
}

void LiveryConfig::ApplyLivery(Ref<Image> targetIcon, int size, MetaGame::ECard car, const UserAdditionalData* uad,
                               bool mine, std::optional<PlainLiveryIcon>& plain) {
    // The enabled state belongs to the key because a disabled icon skips the LiveryUV1 step, and
    // has to come through again once it is enabled.
    PlainLiveryIcon now{.car = car, .skin = uad != nullptr ? uad->skin : "", .enabled = targetIcon->IsEnabled()};
    // An empty `plain` equals no value, so the first call and each one after a painted icon goes
    // on.
    if (plain == now) {
        return;
    }

    const auto skin = Game::settings().GetSkin(ApplyLivery(targetIcon, size, car, uad, mine));
    plain = skin && skin->Livery ? std::nullopt : std::optional(std::move(now));
}

}  // namespace vt
