#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "race/track/landscape/LandscapeStyle.h"

namespace vt {

class Material;
class Mesh;
class RandomGenerator;
class Terrain;
class TiledMesh;
class Track;
struct LandscapeMeshes;
struct MeshData;
struct RoadLine;

/// Builds a zone's world around whichever track is raced: the road with its colliders and kinds of ground, the land,
/// and the scenery. The same race always gives the same world, and the shared generator is left alone.
class Landscape final : public Component {
public:
    RoadStyle road;
    TerrainStyle terrain;
    std::vector<ScatterStyle> scenery;
    std::vector<FurnitureStyle> furniture;
    std::vector<Ref<Material>> materials;  ///< for what is lit, and for what glows

    /// Replaces whatever was built before.
    void BuildAround(const Track& track);

private:
    void OnDestroy() override { DestroyMeshes(); }

    void Scatter(const ScatterStyle& style, const RoadLine& line, const Terrain& land, TiledMesh& mesh,
                 RandomGenerator& random) const;
    struct Placement {
        Vec3 foot;
        Quat rotation;
        float scale = 1;
    };

    /// Adds a piece to the tiles, or a copy of a model to the world.
    void Place(const ScatterStyle& style, const Placement& placement, Color tint, TiledMesh& mesh) const;
    /// Puts the furniture between the track's gates.
    void Furnish(const Track& track) const;
    void Install(LandscapeMeshes built);
    /// Adds the tiles' meshes to `tiles`.
    void Show(TiledMesh tiled, bool castsShadows, Ref<Node> parent, std::vector<Ref<Mesh>>& tiles);
    /// Dresses what was just built for the lighting that is on, if one is.
    void FollowTheLighting() const;
    void AddCollider(MeshData data, std::string_view layer);
    Ref<Mesh> Own(MeshData data);
    void DestroyMeshes();

    Ref<Node> world;
    std::vector<Ref<Mesh>> meshes;
};

}  // namespace vt
