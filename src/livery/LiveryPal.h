#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class Graphic;
class Material;
class SpriteRenderer;

/// A rule that derives one of a sticker's colours from the colour that the player chose.
struct LiveryPalDefinition {
    std::string Comment;  ///< for the asset's author
    std::string Method;   ///< the rule's name
    Color Static;
    float HueOffset = 0;
    float SaturationModifier = 0;
    float BrightnessModifier = 0;

    /// A name that is no rule leaves the colour as it is.
    Color Execute(Color main) const;
};

/// One colour scheme of a sticker.
class LiveryPal : public Asset {
public:
    Color DefaultColor;
    std::vector<LiveryPalDefinition> Defs;  ///< the tint, then the blue, red and green channels of the picture

    /// Sets the colours of the palette shader. A channel without a rule is transparent.
    void ApplyMaterial(Material& material, Color main) const;
    // These also tint the sticker.
    void ApplyMaterial(Material& material, SpriteRenderer& sprite, Color main) const;
    void ApplyMaterial(Material& material, Graphic& image, Color main) const;
};

/// The colour schemes that a sticker offers.
class LiveryPalGroup : public Asset {
public:
    std::vector<Ref<LiveryPal>> palettes;
    int32_t DefaultPalette = 0;
};

}  // namespace vt
