// The sprites that stand for a livery's layers in front of the camera.

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryPal.h"
#include "livery/LiveryPatches.h"
#include "livery/LiveryRenderer.h"
#include "livery/LiverySetup.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/render/texture/Sprite.h"

namespace vt {
namespace {

// A position code of 1024 is the middle, so 0 lies at -3.2 units and 2047 just short of 3.2.
constexpr float kMiddleCode = 1024;
constexpr float kUnitsPerCode = 3.2f / 1024;
// A code of 128 is a quarter turn, 90 degrees.
constexpr float kDegreesPerCode = 360.f / 512;
constexpr float kLargestSizeCode = 255;
constexpr uint8_t kFlipsX = 1;
constexpr uint8_t kFlipsY = 2;

// Stickers have orders of 0 and below, so no number of layers can reach the patches' order.
constexpr int kPatchOrder = 1000;
constexpr float kPatchDepth = 1;
/// The scale that makes the square sprite one map unit wide, for each unit of the camera's size.
constexpr float kSquareScale = 200.f / 8192;

/// None for a sticker.
const LiveryPatch* PatchOf(LiverySpecialID id) {
    // A layer's id is cast to the enum without a check, so a sticker's id matches no case and
    // falls through to null.
    switch (id) {
        case LiverySpecialID::MAINCOLOR:
            return &kWhitePatch;
        case LiverySpecialID::SECONDARYCOLOR:
            return &kSecondaryPatch;
        case LiverySpecialID::WINDOWCOLOR:
            return &kWindowPatch;
        case LiverySpecialID::GROUNDLIGHTCOLOR:
            return &kGroundLightPatch;
        case LiverySpecialID::RIMCOLOR:
            return &kRimPatch;
    }
    return nullptr;
}

void Pose(const SpriteRenderer& renderer, Vec3 position, float degrees, Vec2 scale) {
    Node& node = renderer.GetNode();
    node.SetLocalPosition(position);
    node.SetLocalEuler({0, 0, degrees});
    node.SetLocalScale({scale, 1});
}

// Copies what `ShowSticker` has just set, so it must run after it for the same layer. Hidden and
// solo states carry over with the active flag, and the palette's colours with the material.
void ShowTwin(SpriteRenderer& twin, const SpriteRenderer& sticker, const LiveryInstance& layer) {
    const Node& node = sticker.GetNode();
    twin.GetNode().SetActive(node.IsActive());
    twin.sprite = sticker.sprite;
    twin.color = sticker.color;
    twin.materials = {sticker.MaterialAt()};
    twin.sortOrder = sticker.sortOrder;
    // A mirror image needs the opposite horizontal flip, unless the sticker's type asks to keep
    // it, as `flipOnMirror` does here.
    twin.flipX = Game::settings().LiveryConfig->Get(layer.ID)->flipOnMirror ? sticker.flipX : !sticker.flipX;
    twin.flipY = sticker.flipY;
    // Mirrors across the vertical middle line: a sticker at x = 1 turned by 45 degrees gets a twin
    // at x = -1 turned by -45.
    Pose(twin, node.LocalPosition() * Vec3(-1, 1, 1), -layer.r * kDegreesPerCode, node.LocalScale());
}

}  // namespace

void LiveryRenderer::UpdateStructure(std::shared_ptr<LiverySetup> livery) {
    if (!livery) {
        livery = setup;
    }
    if (!livery) {
        return;
    }

    const auto& layers = livery->layers;
    // Three layers of which one is mirrored need four renderers. The walk below takes exactly one
    // or two slots for each layer and relies on this count.
    KeepRenderers(layers.size() + std::ranges::count(layers, true, &LiveryInstance::m));
    cam->background = kWhite;

    auto slot = map.begin();
    for (int32_t index = 0; index < std::ssize(layers); ++index) {
        const LiveryInstance& layer = *layers[index];
        const LiveryPatch* patch = PatchOf(static_cast<LiverySpecialID>(layer.ID));
        SpriteRenderer& renderer = **slot++;

        // The main colour fills the whole background, while its patch stays white for the parts
        // that keep their own colour. Comparing addresses works because the patch is an inline
        // constant, one object for the whole program.
        if (patch == &kWhitePatch) {
            cam->background = layer.c;
            ShowPatch(renderer, *patch, kWhite);
        } else if (patch != nullptr) {
            ShowPatch(renderer, *patch, layer.c);
        } else {
            ShowSticker(renderer, layer, index);
        }

        // A special colour has no twin, but the count above has reserved a slot for it if it is
        // marked as mirrored. The slot must be used up, or the later layers would run into the
        // wrong renderers.
        if (layer.m && patch != nullptr) {
            (*slot++)->GetNode().SetActive(false);
        } else if (layer.m) {
            ShowTwin(**slot++, renderer, layer);
        }
    }
}

void LiveryRenderer::KeepRenderers(size_t count) {
    while (map.size() < count) {
        map.push_back(Instantiate(layerTemplate, layerTemplate->GetNode().Parent()));
    }
    // Any renderer may go, since each drawing hands them out to the layers afresh. The surplus one
    // is switched off first, so it is out of the picture even if it still exists when the camera
    // renders later in this frame.
    while (map.size() > count) {
        Node& surplus = map.front()->GetNode();
        surplus.SetActive(false);
        Destroy(surplus);
        map.erase(map.begin());
    }
}

void LiveryRenderer::ShowPatch(SpriteRenderer& renderer, const LiveryPatch& patch, Color color) const {
    renderer.GetNode().SetActive(true);
    renderer.sprite = SquareSprite;
    renderer.color = color;
    renderer.materials = {DefaultMaterial};
    renderer.sortOrder = kPatchOrder;

    const float size = cam->orthographicSize;
    // The map's 1024 units span twice the camera's size. With a size of 4, a centre at 496 lands
    // at 496 * 2 * 4 / 1024 = 3.875.
    Pose(renderer, {patch.center * 2.f * size / LiveryPatch::kMapUnits, kPatchDepth}, 0,
         patch.size * size * kSquareScale);
}

void LiveryRenderer::ShowSticker(SpriteRenderer& renderer, const LiveryInstance& layer, int32_t index) const {
    const LiveryConfig& config = *Game::settings().LiveryConfig;
    const std::shared_ptr<LiveryType> type = config.Get(layer.ID);

    renderer.GetNode().SetActive(!layer.h && (Solo == kAllLayers || Solo == index));
    renderer.sprite = type->sprite;
    renderer.color = layer.c;
    // The first layer gets the highest order, 0, and each later one goes a step lower.
    renderer.sortOrder = -index;
    renderer.flipX = (layer.f & kFlipsX) != 0;
    renderer.flipY = (layer.f & kFlipsY) != 0;

    if (type->HasPalettes()) {
        const auto& palettes = type->palettes->palettes;
        renderer.materials = {PaletteMaterial};
        // An index past the end picks the last palette: with three palettes, 7 becomes 2. This
        // comes after the colour is set above, because the palette's first rule replaces that
        // colour.
        palettes[std::min<size_t>(layer.t, palettes.size() - 1)]->ApplyMaterial(*renderer.OwnMaterial(), renderer,
                                                                                layer.c);
    } else {
        renderer.materials = {DefaultMaterial};
    }

    // The curve is read from -0.5 for code 0 to 0.5 for code 255; the default of 128 falls just
    // above its middle.
    const auto scaleOf = [&](int32_t code) { return config.ScaleCurve.Evaluate(code / kLargestSizeCode - 0.5f); };
    Pose(renderer, {(Vec2(layer.p.x, layer.p.y) - kMiddleCode) * kUnitsPerCode, 0}, layer.r * kDegreesPerCode,
         {scaleOf(layer.s.x), scaleOf(layer.s.y)});
}

}  // namespace vt
