#include "livery/LiveryConfig.h"

#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

VT_RECORD(SkinLiveryConfig, skin, defaultStickerColor, SpecialLiveries);
VT_RECORD(SpecialColors, ID, Color);
VT_CLASS(LiveryConfig, Asset, Enabled, UnlockLeague, MaxLayers, SkinSlots, SkinLiveryConfigs, LiveryCollection,
         ScaleCurve, SpecialColors);

std::shared_ptr<LiveryType> LiveryConfig::Get(uint16_t id) const {
    for (const auto& collection : LiveryCollection) {
        if (const auto type = FindBy(collection->liveries, &LiveryType::ID, id)) {
            return type;
        }
    }
    return LiveryCollection.at(0)->liveries.at(0);
}

const SkinLiveryConfig& LiveryConfig::Get(std::string_view skin) const {
    const auto found = std::ranges::find(SkinLiveryConfigs, skin, &SkinLiveryConfig::skin);
    return found != SkinLiveryConfigs.end() ? *found : SkinLiveryConfigs.at(0);
}

std::string LiveryConfig::ApplyLivery(Ref<Image> targetIcon, int /*size*/, MetaGame::ECard car,
                                      const UserAdditionalData* uad, bool /*mine*/, Ref<Material> baseMaterial) {
    std::string skinName = Card::GetResourceName(car, uad);
    targetIcon->SetSprite(Game::cardArt->Get(skinName));
    // TODO(livery): a livery skin takes its material from LiveryRenderer::GetUILivery, and the icon a LiveryUV1.
    targetIcon->material = baseMaterial;
    return skinName;
}

}  // namespace vt
