/*
 * Turns a flat strip of colour squares into a volume table and has a camera grade its picture with
 * it. OnEnable drives this: it checks device and quality, has Convert rebuild the table, then
 * fills in the material and sets it as the camera's effect. The table is static, so all components
 * share the one that ReplaceTable stored last.
 */
#include "rendering/screen/ColorCorrection.h"

#include <cmath>

#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/texture/Texture.h"
#include "platform/render/texture/VolumeTexture.h"
#include "platform/scene/Engine.h"

namespace vt {
namespace {

constexpr int kIdentitySize = 32;

void ReplaceTable(int size, FunctionRef<ColorBytes(int red, int green, int blue)> texelAt) {
    // Red varies fastest and blue slowest; for size 2 the order begins (0,0,0), (1,0,0), (0,1,0).
    std::vector<ColorBytes> texels;
    for (int blue = 0; blue < size; ++blue) {
        for (int green = 0; green < size; ++green) {
            for (int red = 0; red < size; ++red) {
                texels.push_back(texelAt(red, green, blue));
            }
        }
    }
    DestroyNow(ColorCorrection::converted3DLut);
    ColorCorrection::converted3DLut = Assets::Create<VolumeTexture>(size, std::move(texels));
}

}  // namespace

VT_CLASS(ColorCorrection, MPBehaviour, singleton, LookupTable, TargetCamera, Grading);

void ColorCorrection::Convert(Ref<Texture> texture) {
    if (!texture) {
        Console::Error("Couldn't color correct with 3D LUT texture. Image Effect will be disabled.");
        return;
    }
    if (!ValidDimensions(texture)) {
        Console::Warning("The given 2D texture {} cannot be used as a 3D LUT.", texture->Name());
        return;
    }

    // In a strip 16 high, red 3, green 5, blue 2 is read at x = 2 * 16 + 3 = 35, y = 5.
    const Picture& strip = texture->Pixels();
    ReplaceTable(strip.height,
                 [&](int red, int green, int blue) { return strip.At(blue * strip.height + red, green); });
}

bool ColorCorrection::ValidDimensions(Ref<Texture> texture) {
    // A strip 256 wide must be 16 high. Rounding down keeps the height squared within the width,
    // so Convert stays inside the picture.
    return texture && texture->Height() == FloorToInt(std::sqrt(texture->Width()));
}

void ColorCorrection::SetIdentityLut() {
    ReplaceTable(kIdentitySize, [](int red, int green, int blue) {
        // Dividing by 31 rather than 32 lets the last texel reach a full 1.
        const Vec3 share = Vec3(red, green, blue) / (kIdentitySize - 1.f);
        return Color{share.x, share.y, share.z}.ToBytes();
    });
}

void ColorCorrection::OnEnable() {
    // The grading is a pass over the whole picture, which the reduced quality spares as low-end devices do.
    const bool reduced = Game::lowImportantData && Game::lowImportantData->ReducedQuality;
    if (Game::IsLowEnd() || reduced || !LookupTable) {
        TargetCamera->effect = {};
        return;
    }
    Convert(LookupTable);
    // A rejected strip leaves an earlier table in place, which is then used; this returns only
    // when there is none.
    if (!converted3DLut) {
        return;
    }

    // Black and white fall on the middles of the outermost texels.
    const auto size = static_cast<float>(converted3DLut->Size());
    // For size 32 these are 0.96875 and 0.015625, so 0 maps to 0.015625 and 1 to 0.984375.
    Grading->numbers["_Scale"] = (size - 1) / size;
    Grading->numbers["_Offset"] = 1 / (2 * size);
    Grading->volumes["_ClutTex"] = converted3DLut;
    TargetCamera->effect = Grading;
}

const bool ColorCorrection::forgotten = Engine::RestoreAtEnd(converted3DLut);

}  // namespace vt
