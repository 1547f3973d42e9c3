#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "platform/core/math/Color.h"

namespace vt {

class Camera;
class Material;
class RenderTexture;
class Sprite;
class SpriteRenderer;
class Texture;
struct LiveryInstance;
struct LiveryPatch;
struct LiverySetup;

/// Turns liveries into textures, by photographing a sprite for each layer.
/// A request gives its texture at once but only queues the drawing, of which one is done in each frame.
class LiveryRenderer final : public MPBehaviour {
public:
    /// A pooled texture.
    struct Mapping {
        std::shared_ptr<LiverySetup> Setup;
        Ref<Material> UIMaterial;  ///< made when an icon first asks for it
        Ref<RenderTexture> Texture;
        bool OwnCleanup = false;  ///< the texture belongs to a car, and outlives its place in the pool

        void CreateTexture(int resolution);
        void CleanUp() const;
    };

    struct Request {
        std::shared_ptr<LiverySetup> setup;
        Ref<RenderTexture> texture;

        bool operator==(const Request&) const = default;
    };

    static constexpr size_t LargeSlotCount = 4;
    static constexpr size_t MediumSlotCount = 384;
    static constexpr size_t SmallSlotCount = 128;
    static constexpr int32_t kAllLayers = -1;

    Singleton<LiveryRenderer> singleton{{.KeepAcrossLoads = true}};
    Ref<Camera> cam;
    Ref<SpriteRenderer> layerTemplate;
    Ref<Sprite> SquareSprite;
    Ref<Material> UIMaterialTemplate;
    Ref<Material> PaletteMaterial;
    Ref<Material> DefaultMaterial;

    // Run-time state.
    std::vector<Ref<SpriteRenderer>> map;  ///< one for each layer, followed by another if that is mirrored
    std::deque<Request> Queue;
    int32_t Solo = kAllLayers;  ///< or the index of the only sticker that is drawn

    /// The material that paints a card of the livery's skin. It lasts while its texture stays in the pool.
    Ref<Material> GetUILivery(const std::shared_ptr<LiverySetup>& livery, int resolution);
    /// The caller destroys the texture.
    Ref<RenderTexture> Get3DLivery(const std::shared_ptr<LiverySetup>& livery, int resolution);
    /// The editor's one large texture, drawn anew for every call. Asking for another livery replaces it.
    Ref<RenderTexture> GetEditorLivery(const std::shared_ptr<LiverySetup>& livery, bool highQuality);
    void SetEditorSetup(std::shared_ptr<LiverySetup> ls);

    /// What is left out is the editor's.
    void AddQueue(std::shared_ptr<LiverySetup> ls = {}, Ref<RenderTexture> rt = {});

    /// The reference holds until the next look-up.
    Mapping& GetLiveryTexture(const std::shared_ptr<LiverySetup>& livery, int resolution, bool ownCleanup);
    /// Tells for each pixel of a skin's card where it lies on the livery. A skin without a map gets a blank one.
    Ref<Texture> GetLiveryMap(const std::string& skin);

    /// Lays the sprites out for a livery, by default the editor's.
    void UpdateStructure(std::shared_ptr<LiverySetup> livery = {});

private:
    /// The least recently used mapping is first.
    struct Pool {
        size_t slotCount;
        std::deque<Mapping> mappings;
    };

    void OnFrame() override;

    Pool& PoolFor(int resolution);
    void KeepRenderers(size_t count);
    void ShowPatch(SpriteRenderer& renderer, const LiveryPatch& patch, Color color) const;
    void ShowSticker(SpriteRenderer& renderer, const LiveryInstance& layer, int32_t index) const;

    Ref<RenderTexture> r;                ///< the editor's texture
    std::shared_ptr<LiverySetup> setup;  ///< the editor's livery
    std::map<std::string, Ref<Texture>> LiveryMaps;
    Pool LargeLiveries{LargeSlotCount};
    Pool MediumLiveries{MediumSlotCount};
    Pool SmallLiveries{SmallSlotCount};
};

}  // namespace vt
