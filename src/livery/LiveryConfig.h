#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "livery/LiveryCollection.h"
#include "livery/LiveryInstance.h"
#include "livery/PlainLiveryIcon.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class Image;
class Material;
struct LiverySetup;
struct UserAdditionalData;

/// How one skin takes paint.
struct SkinLiveryConfig {
    std::string skin;
    Color defaultStickerColor = {0.5f, 0.5f, 0.5f, 1};
    std::vector<LiverySpecialID> SpecialLiveries;  ///< the special colours that its liveries carry, in order
};

/// The colour that a new special layer starts with.
struct SpecialColors {
    LiverySpecialID ID = LiverySpecialID::MAINCOLOR;
    vt::Color Color;
};

/// The limits of painting, and the sticker catalogue.
class LiveryConfig : public Asset {
public:
    bool Enabled = false;  ///< debug builds offer liveries regardless
    MetaGame::League UnlockLeague = MetaGame::League::League1;
    int32_t MaxLayers = 0;  ///< hidden ones included
    int32_t SkinSlots = 3;  ///< liveries that a player may keep for each skin
    std::vector<SkinLiveryConfig> SkinLiveryConfigs;
    std::vector<std::shared_ptr<vt::LiveryCollection>> LiveryCollection;  ///< in display order
    Curve ScaleCurve;  ///< a layer's scale by its size, over -0.5 to 0.5
    std::vector<vt::SpecialColors> SpecialColors;

    // What either does not know gets the first entry, so a sticker of a newer version still draws as something.
    std::shared_ptr<LiveryType> Get(uint16_t id) const;
    const SkinLiveryConfig& Get(std::string_view skin) const;

    /// The livery that the player has put on a car, if any.
    static std::shared_ptr<LiverySetup> AssignedLivery(MetaGame::ECard car);

    /// Shows a car in its skin and livery on an icon, and gives that skin's name. `uad` may be null; `size` is in
    /// pixels, and `mine` says that the car is the player's.
    static std::string ApplyLivery(Ref<Image> targetIcon, int size, MetaGame::ECard car, const UserAdditionalData* uad,
                                   bool mine, Ref<Material> baseMaterial = {});
    /// The same for an icon that only its owner draws, which keeps `plain` beside it. A painted icon is painted again
    /// each time, since a livery's layers change in place.
    static void ApplyLivery(Ref<Image> targetIcon, int size, MetaGame::ECard car, const UserAdditionalData* uad,
                            bool mine, std::optional<PlainLiveryIcon>& plain);
};

}  // namespace vt
