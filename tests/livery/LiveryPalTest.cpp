/*
 * Checks how palette rules turn the player's colour into the other colours of a sticker, and how a
 * palette hands the results to a material's channels.
 */
#include <gtest/gtest.h>

#include "livery/LiveryPal.h"
#include "platform/render/material/Material.h"

namespace vt {

TEST(LiveryPal, RulesDeriveAColourFromThePlayersChoice) {
    struct Case {
        LiveryPalDefinition rule;
        const char* main;
        const char* expected;
    };
    const Color faint = Color::FromText("#11223340");
    // An unknown method returns the main colour as it is. Hues wrap: blue, 2/3, plus 0.5 is 1/6,
    // yellow. Brightness and saturation are clamped: 0.5 + 1 becomes 1, and 1 - 2 becomes 0, which
    // is white. ToText leaves out the alpha of an opaque colour.
    const Case cases[] = {
        {{.Method = "NoSuchRule"}, "#12345678", "#12345678"},
        {{.Method = "StaticColor", .Static = faint}, "#FF0000", "#11223340"},
        {{.Method = "HueSatBrightOffset", .HueOffset = 0.5f}, "#0000FF80", "#FFFF00"},
        {{.Method = "HueSatBrightOffset", .HueOffset = -1.5f, .BrightnessModifier = 1}, "#800000", "#00FFFF"},
        {{.Method = "HueSatBrightOppositeOffset"}, "#FFFFFF", "#000000"},
        {{.Method = "MainColorButTransparent"}, "#FF0000", "#FF000000"},
        {{.Method = "MainColorStaticTransparency", .Static = faint}, "#FF0000", "#FF000040"},
        {{.Method = "HueSatBrightOffsetStaticTransparency", .Static = faint, .SaturationModifier = -2},
         "#FF0000",
         "#FFFFFF40"},
    };
    for (const auto& [rule, main, expected] : cases) {
        EXPECT_EQ(rule.Execute(Color::FromText(main)).ToText(), expected) << rule.Method;
    }
}

TEST(LiveryPal, ChannelsWithoutARuleAreTransparent) {
    LiveryPal palette;
    // The second rule feeds _ColorB. _ColorR and _ColorG have none left and take the main colour
    // with alpha 0.
    palette.Defs = {{.Method = "MainColor"}, {.Method = "StaticColor", .Static = kBlack}};
    Material material;
    palette.ApplyMaterial(material, kWhite);

    EXPECT_EQ(material.colors["_ColorB"], kBlack);
    EXPECT_EQ(material.colors["_ColorR"], kWhite.WithAlpha(0));
    EXPECT_EQ(material.colors["_ColorG"], kWhite.WithAlpha(0));
}

}  // namespace vt
