// The textures: their pools, and the queue in which they wait to be drawn.

#include "livery/LiveryRenderer.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "framework/utilities/Log.h"
#include "game/controller/Game.h"
#include "livery/LiverySetup.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/render/texture/Sprite.h"
#include "platform/storage/Files.h"

namespace vt {

// `template` is a reserved word in C++, so the field described under that name is called
// `layerTemplate`.
VT_CLASS(LiveryRenderer, MPBehaviour, singleton, cam, (layerTemplate, "template"), SquareSprite, UIMaterialTemplate,
         PaletteMaterial, DefaultMaterial);

namespace {

constexpr int kSmallPixels = 128;
constexpr int kMediumPixels = 256;
constexpr int kEditorPixels = 1024;
constexpr int kFineEditorPixels = 2048;
constexpr int kBlankMapPixels = 2;

// A file that cannot be read or decoded leaves the map as it was, which is the blank one that
// `GetLiveryMap` has just made.
void ReadMap(Texture& map, const std::string& skin) {
    try {
        map.SetPixels(Picture::FromPng(Files::Streaming().Read("LiveryMaps/" + skin + ".png")));
    } catch (const std::runtime_error& error) {
        Log::Warning("No livery map for ", skin, ": ", error.what());
    }
}

}  // namespace

void LiveryRenderer::Mapping::CreateTexture(int resolution) {
    Texture = Assets::Create<RenderTexture>(resolution, resolution);
}

// The UI material goes in either case, since it belongs to the pool even when the texture belongs
// to a car.
void LiveryRenderer::Mapping::CleanUp() const {
    if (!OwnCleanup) {
        Destroy(Texture);
    }
    Destroy(UIMaterial);
}

Ref<Material> LiveryRenderer::GetUILivery(const std::shared_ptr<LiverySetup>& livery, int resolution) {
    Mapping& mapping = GetLiveryTexture(livery, resolution, false);
    if (!mapping.UIMaterial) {
        mapping.UIMaterial = UIMaterialTemplate->Copy();
        mapping.UIMaterial->SetName(fmt::format("{}_{}", livery->skin, std::hash<LiverySetup*>()(livery.get())));
    }
    mapping.UIMaterial->textures["_MapTex"] = GetLiveryMap(livery->skin);
    mapping.UIMaterial->textures["_LiveryTex"] = mapping.Texture;
    return mapping.UIMaterial;
}

Ref<RenderTexture> LiveryRenderer::Get3DLivery(const std::shared_ptr<LiverySetup>& livery, int resolution) {
    return GetLiveryTexture(livery, resolution, true).Texture;
}

Ref<RenderTexture> LiveryRenderer::GetEditorLivery(const std::shared_ptr<LiverySetup>& livery, bool highQuality) {
    Solo = kAllLayers;
    // Compares the objects, not their content. The exchange empties `r`, which makes the next
    // branch create a new texture. For the same livery the old texture stays, and `highQuality`
    // then has no effect.
    if (setup != livery) {
        Destroy(std::exchange(r, {}));
    }
    if (!r) {
        const int side = highQuality && !Game::IsLowEnd() ? kFineEditorPixels : kEditorPixels;
        r = Assets::Create<RenderTexture>(side, side);
        setup = livery;
    }
    AddQueue(livery, r);
    return r;
}

// Leaves `r` alone and queues nothing. The next `AddQueue` without arguments draws this livery
// into the editor's existing texture.
void LiveryRenderer::SetEditorSetup(std::shared_ptr<LiverySetup> ls) {
    setup = std::move(ls);
    Solo = kAllLayers;
}

void LiveryRenderer::AddQueue(std::shared_ptr<LiverySetup> ls, Ref<RenderTexture> rt) {
    const Request request{ls ? ls : setup, rt ? rt : r};
    // A pair that already waits is not added again. The layers are read when the request is drawn,
    // so the waiting one also shows edits made in the meantime.
    if (request.setup && request.texture && std::ranges::count(Queue, request) == 0) {
        Queue.push_back(request);
    }
}

// Finds or makes the texture for a livery and moves it to the back of its pool, so that the front
// is the next to be dropped. A mapping whose texture has since been destroyed does not count as a
// hit.
LiveryRenderer::Mapping& LiveryRenderer::GetLiveryTexture(const std::shared_ptr<LiverySetup>& livery, int resolution,
                                                          bool ownCleanup) {
    Solo = kAllLayers;
    auto& [slotCount, mappings] = PoolFor(resolution);

    const auto hit = std::ranges::find_if(mappings, [&](const Mapping& mapping) {
        // Two owners cannot share a texture: the first to go would strip the other's paint.
        const bool isTaken = ownCleanup && mapping.OwnCleanup;
        return mapping.Texture && !isTaken && mapping.Setup->ID == livery->ID && mapping.Setup->IsSame(*livery);
    });
    if (hit != mappings.end()) {
        // Moves the hit to the back and keeps the order of the rest: with A hit, A B C becomes B C
        // A.
        std::rotate(hit, hit + 1, mappings.end());
    } else {
        mappings.push_back({.Setup = livery});
        mappings.back().CreateTexture(resolution);
        AddQueue(livery, mappings.back().Texture);
    }
    // An icon's texture becomes the car's once a car asks for it, and later requests from icons do
    // not take that back.
    mappings.back().OwnCleanup |= ownCleanup;

    // The mapping just used is at the back, so it survives. A dropped texture may still be in the
    // queue, and `OnFrame` skips it there.
    while (mappings.size() > slotCount) {
        Log::Info("Cleaned up livery texture.");
        mappings.front().CleanUp();
        mappings.pop_front();
    }
    return mappings.back();
}

Ref<Texture> LiveryRenderer::GetLiveryMap(const std::string& skin) {
    // The entry stays for later calls, even if it is blank, so a missing file is tried and logged
    // once for each skin.
    Ref<Texture>& texture = LiveryMaps[skin];
    if (!texture) {
        texture = Assets::Create<Texture>(kBlankMapPixels, kBlankMapPixels);
        texture->SetName(skin);
        texture->filter = Texture::Filter::Nearest;
        // The name may have come from another player, so only one of our own goes into a path.
        if (Game::settings().GetSkin(skin)) {
            ReadMap(*texture, skin);
        }
    }
    return texture;
}

void LiveryRenderer::OnFrame() {
    if (Queue.empty()) {
        return;
    }

    const Request request = std::move(Queue.front());
    Queue.pop_front();
    // The texture was destroyed while its request waited. The request still uses up this frame's
    // turn.
    if (!request.texture) {
        Log::Info("Rendering into empty texture. ", request.setup->ID, " ", request.setup->skin);
        return;
    }

    // A layer alone is the editor's blink. Another texture drawn meanwhile is not drawn again when the blink ends.
    const int32_t solo = std::exchange(Solo, request.texture == r ? Solo : kAllLayers);
    cam->target = request.texture;
    // All requests share one camera and one set of sprites, so the layout must come right before
    // the drawing. It also reads `Solo`, which is why that is put back only after `RenderNow`.
    UpdateStructure(request.setup);
    cam->RenderNow();
    Solo = solo;
}

// The limits are inclusive: 128 is small, 129 to 256 medium, and 257 large.
LiveryRenderer::Pool& LiveryRenderer::PoolFor(int resolution) {
    if (resolution <= kSmallPixels) {
        return SmallLiveries;
    }
    return resolution <= kMediumPixels ? MediumLiveries : LargeLiveries;
}

}  // namespace vt
