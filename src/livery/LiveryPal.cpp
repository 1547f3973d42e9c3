/*
 * Derives a sticker's tint and its three shader colours from the one colour that the player chose.
 * A definition's `Method` names an entry in a fixed table of rules, and `Execute` looks it up and
 * runs it with that definition's own numbers. The `ApplyMaterial` that takes just a material fills
 * the shader's channels; the other two call it first and then tint the sprite or the image with
 * the first definition.
 */
#include "livery/LiveryPal.h"

#include <algorithm>
#include <array>

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/ui/graphics/Graphic.h"

namespace vt {

VT_RECORD(LiveryPalDefinition, Comment, Method, Static, HueOffset, SaturationModifier, BrightnessModifier);
VT_CLASS(LiveryPal, Asset, DefaultColor, Defs);
VT_CLASS(LiveryPalGroup, Asset, palettes, DefaultPalette);

namespace {

using Def = LiveryPalDefinition;

/// The shader's colours, in the order of the rules that follow the tint's.
constexpr std::array kChannels{"_ColorB", "_ColorR", "_ColorG"};

Color Shifted(Hsv color, const Def& def) {
    return Color::FromHsv({Repeat(color.hue + def.HueOffset, 1), Clamp01(color.saturation + def.SaturationModifier),
                           Clamp01(color.value + def.BrightnessModifier)});
}

Hsv WithOppositeBrightness(Hsv color) {
    return {color.hue, color.saturation, 1 - color.value};
}

struct Rule {
    std::string_view name;
    Color (*apply)(Color main, const Def& def);
};

constexpr Rule kRules[] = {
    {"MainColor", [](Color main, const Def&) { return main; }},
    {"StaticColor", [](Color, const Def& def) { return def.Static; }},
    {"HueSatBrightOffset", [](Color main, const Def& def) { return Shifted(main.ToHsv(), def); }},
    {"HueSatBrightOppositeOffset",
     [](Color main, const Def& def) { return Shifted(WithOppositeBrightness(main.ToHsv()), def); }},
    {"MainColorButTransparent", [](Color main, const Def&) { return main.WithAlpha(0); }},
    {"MainColorStaticTransparency", [](Color main, const Def& def) { return main.WithAlpha(def.Static.a); }},
    {"HueSatBrightOffsetStaticTransparency",
     [](Color main, const Def& def) { return Shifted(main.ToHsv(), def).WithAlpha(def.Static.a); }},
};

}  // namespace

Color LiveryPalDefinition::Execute(Color main) const {
    const Rule* rule = std::ranges::find(kRules, Method, &Rule::name);
    return rule != std::end(kRules) ? rule->apply(main, *this) : main;
}

void LiveryPal::ApplyMaterial(Material& material, Color main) const {
    for (size_t channel = 0; channel < kChannels.size(); ++channel) {
        // The tint holds index 0, so the channels begin at 1. With two definitions, `_ColorB` uses
        // the second and the other two channels become transparent.
        const size_t rule = channel + 1;
        material.colors[kChannels[channel]] = rule < Defs.size() ? Defs[rule].Execute(main) : main.WithAlpha(0);
    }
}

void LiveryPal::ApplyMaterial(Material& material, SpriteRenderer& sprite, Color main) const {
    ApplyMaterial(material, main);
    // Without definitions the sprite keeps the colour it had before the call.
    if (!Defs.empty()) {
        sprite.color = Defs.front().Execute(main);
    }
}

void LiveryPal::ApplyMaterial(Material& material, Graphic& image, Color main) const {
    ApplyMaterial(material, main);
    if (!Defs.empty()) {
        image.SetColor(Defs.front().Execute(main));
    }
}

}  // namespace vt
