/*
 * Builds the world around a track: road, terrain, scattered scenery and furniture. BuildAround
 * surveys the track into road lines, which feed the road, the terrain and the places for scenery;
 * all of that gathers in one set of mesh data, which Install then turns into nodes, renderers and
 * colliders. Furniture stands as separate nodes and is added afterwards, and the lighting comes
 * last so that it reaches everything built. The track's start and end must be settled beforehand,
 * as both the road builder and the furniture read them.
 */
#include "race/track/landscape/Landscape.h"

#include <algorithm>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "game/loading/LoadingUI.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/physics/GroundArea.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
#include "race/track/Track.h"
#include "race/track/landscape/KitPiece.h"
#include "race/track/landscape/RoadBuilder.h"
#include "race/track/landscape/Terrain.h"
#include "rendering/SkyboxSetter.h"
#include "rendering/TrackLighting.h"

namespace vt {

VT_CLASS(Landscape, Component, road, terrain, scenery, furniture, materials);

namespace {

constexpr float kGapSlackMetres = 1;  // the terrain knows its distance from the road only roughly
constexpr float kDryMetres = 0.4f;
constexpr float kNavigableMetres = 1.5f;
constexpr float kBareStartMetres = 70;

std::vector<float> SidesOf(ScatterStyle::Side side) {
    switch (side) {
        case ScatterStyle::Side::Left:
            return {-1};
        case ScatterStyle::Side::Right:
            return {1};
        case ScatterStyle::Side::Across:
            return {0};
        case ScatterStyle::Side::Both:
            break;
    }
    return {-1, 1};
}

/// The height at which a piece stands there; none if it cannot.
std::optional<float> FootingAt(Terrain::Place place, const ScatterStyle& style,
                               const std::optional<WaterStyle>& water) {
    // A piece set beside one stretch can land near another stretch or a branch, so its distance is
    // checked again. With gap.from at 5, the place needs more than 4 metres.
    if (!(place.gap > style.gap.from - kGapSlackMetres)) {
        return std::nullopt;
    }
    if (style.afloat) {
        // With water at 10, a floating piece needs ground below 8.5 and stands at 10, while any
        // other needs ground above 10.4. In between, neither finds a footing.
        return water && place.height < water->level - kNavigableMetres ? std::optional(water->level) : std::nullopt;
    }
    return !water || place.height > water->level + kDryMetres ? std::optional(place.height) : std::nullopt;
}

}  // namespace

void Landscape::BuildAround(const Track& track) {
    // The earlier world goes first, while the meshes that its renderers and colliders use still
    // exist.
    DestroyNow(world);
    DestroyMeshes();
    world = Node::Create("World", GetNode());

    const std::vector<RoadLine> lines = RoadLine::Survey(track, road);
    LandscapeMeshes built;
    RoadBuilder(lines, road, built).Build(track.GetPathPoint({track.FinalStartEnd.x}));

    const Terrain land(lines, terrain);
    land.AddTo(built.flat);

    // Each style draws from the generator in its turn, and the tiles then hold what reaches farthest first.
    RandomGenerator random;
    std::vector<std::pair<const ScatterStyle*, TiledMesh>> scattered;
    for (const ScatterStyle& style : scenery) {
        // This reference holds only until the next style is added, when the vector may move its
        // entries.
        TiledMesh& pieces = scattered.emplace_back(&style, TiledMesh()).second;
        for (const RoadLine& line : lines) {
            Scatter(style, line, land, pieces, random);
        }
    }
    // Sorting after all the scattering keeps the random draws independent of the reach. Styles of
    // equal reach stay in their listed order.
    std::ranges::stable_sort(scattered, std::greater(), [](const auto& entry) { return entry.first->reach; });
    for (auto& [style, pieces] : scattered) {
        TimedMeshes* timed = style->onlyDuring ? &built.timed[*style->onlyDuring] : nullptr;
        TiledMesh& flat = timed ? timed->flat : built.flat;
        TiledMesh& standing = timed ? timed->standing : built.standing;
        (style->castsShadow ? standing : flat).Append(std::move(pieces), style->reach);
    }
    Install(std::move(built));
    Furnish(track);
    FollowTheLighting();
}

void Landscape::Scatter(const ScatterStyle& style, const RoadLine& line, const Terrain& land, TiledMesh& mesh,
                        RandomGenerator& random) const {
    // The spacing is counted in stations here, not metres. The minimum of one metre keeps a
    // spacing of zero from looping for ever.
    const float step = std::max(style.every, 1.0f) / RoadLine::kStretchMetres;
    // A whole slot must fit before the last station, which keeps the index taken from place within
    // the list.
    for (float slot = 0; slot + step < static_cast<float>(line.stations.size() - 1); slot += step) {
        for (const float side : SidesOf(style.side)) {
            const float place = slot + step * (style.inRow ? 0.5f : random.Fraction());
            const RoadStation& station = line.stations.at(FloorToInt(place));
            // The whole part of place picks the station and the rest moves on from it: 12.5 is
            // half a stretch beyond station 12. A side of 0 cancels the sideways offset, so the
            // piece stays on the road's line.
            Vec3 foot = station.At(side * (station.barrier + style.gap.Draw(random))) +
                        station.Forward() * Repeat(place, 1) * RoadLine::kStretchMetres;

            const std::optional<float> height = side == 0 ? foot.y : FootingAt(land.At(foot), style, terrain.water);
            if (!height) {
                // The place is given up, not drawn again, so wet or crowded ground ends up with
                // fewer pieces.
                continue;
            }
            foot.y = *height;

            // Pieces in a row beside the road turn towards it, since the negated side points right
            // back at the road.
            const Quat rotation = style.inRow ? RotationFacing(side == 0 ? station.Forward() : -side * station.right)
                                              : RotationAbout(kUp, random.Float(0, kFullTurnDegrees));
            const float scale = style.scale.Draw(random);
            // A style needs at least one tint, even when it places only a model, because the
            // lookup is checked against the list's size.
            Place(style, {foot, rotation, scale}, style.tints.at(random.Int(0, static_cast<int>(style.tints.size()))),
                  mesh);
        }
    }
}

void Landscape::Place(const ScatterStyle& style, const Placement& placement, Color tint, TiledMesh& mesh) const {
    const auto [foot, rotation, scale] = placement;
    if (style.piece) {
        // The product applies from right to left: scale, turn, then move, so the piece grows and
        // turns about its foot.
        const Mat4 pose = glm::scale(glm::translate(Mat4(1), foot) * glm::mat4_cast(rotation), Vec3(scale));
        style.piece->AddTo(mesh.Near(foot), pose, tint);
    }
    if (style.model) {
        Node& copy = *Instantiate(style.model, world);
        copy.SetPosition(foot);
        copy.SetRotation(rotation);
        copy.SetLocalScale(Vec3(scale));
    }
}

void Landscape::Furnish(const Track& track) const {
    // One metre as a share of the path: 0.0005 on a path of 2000 metres, where a spacing of 50
    // becomes a step of 0.025. As t is not in proportion to the distance, the real spacing varies.
    const float metre = 1 / track.PathLength;
    RandomGenerator random;
    for (const FurnitureStyle& style : furniture) {
        if (style.onlyIn && *style.onlyIn != LoadingUI::Mode) {
            continue;
        }

        const float step = std::max(style.every, 1.0f) * metre;
        const float first = track.FinalStartEnd.x + kBareStartMetres * metre + step * random.Fraction();
        for (float t = first; t < track.FinalStartEnd.y - kBareStartMetres * metre; t += step) {
            Node& item = *Instantiate(style.model, world);
            // The rotation comes first because Right() below depends on it. The heading runs from
            // a point about a metre behind to one about a metre ahead.
            item.SetRotation(RotationFacing(track.GetPathPoint({t}, metre) - track.GetPathPoint({t}, -metre)));
            item.SetPosition(track.GetPathPoint({t}) + item.Right() * random.Float(-style.across, style.across));
        }
    }
}

void Landscape::Install(LandscapeMeshes built) {
    std::vector<Ref<Mesh>> tiles;
    Show(std::move(built.flat), false, world, tiles);
    Show(std::move(built.standing), true, world, tiles);
    for (auto& [during, meshes] : built.timed) {
        const Ref<Node> node = Node::Create(std::string(EnumName(during)), world);
        node->Add<DayNightOnlyObject>()->ShowOnlyDuring = during;
        Show(std::move(meshes.flat), false, node, tiles);
        Show(std::move(meshes.standing), true, node, tiles);
    }
    // A tile that waited to be drawn would hold its vertices twice over the device's copy.
    Graphics::Prepare(tiles);
    AddCollider(std::move(built.groundCollider), "Ground");
    AddCollider(std::move(built.wallCollider), "Side");

    for (auto& [kind, data] : built.areas) {
        const Ref<GroundArea> area = Node::Create(kind, world)->Add<GroundArea>();
        area->SetKind(kind);
        area->mesh = Own(std::move(data));
    }
}

void Landscape::Show(TiledMesh tiled, bool castsShadows, Ref<Node> parent, std::vector<Ref<Mesh>>& tiles) {
    for (auto& [place, data] : tiled.tiles) {
        const Ref<MeshRenderer> renderer = Node::Create("Tile", parent)->Add<MeshRenderer>();
        renderer->distantDetail = std::move(tiled.details[place]);
        renderer->materials = materials;
        // Materials are matched to a tile's parts by index, so the list is cut to the number of
        // parts that this tile has.
        renderer->materials.resize(data.parts.size());
        renderer->castShadows = castsShadows ? CastShadows::On : CastShadows::Off;
        renderer->mesh = Own(std::move(data));
        renderer->mesh->LeaveToDevice();
        tiles.push_back(renderer->mesh);
    }
}

void Landscape::AddCollider(MeshData data, std::string_view layer) {
    const Ref<Node> node = Node::Create(std::string(layer), world);
    node->SetLayer(Layers::Named(layer));
    node->Add<MeshCollider>()->SetMesh(Own(std::move(data)));
}

// A lighting chosen before the road was laid has switched the materials of what stood then, and has shown the scenery
// of its time of day: what was built since takes them too.
void Landscape::FollowTheLighting() const {
    const Ref<TrackLighting> lighting = Singleton<TrackLighting>::Instance();
    if (!lighting || !lighting->Current || !lighting->Current->GetNode().IsActive()) {
        return;
    }
    lighting->Current->Apply();
    for (const Ref<DayNightOnlyObject>& timed : world->GetAllInChildren<DayNightOnlyObject>(Search::All)) {
        timed->Apply(lighting->Current->IsNight);
    }
}

Ref<Mesh> Landscape::Own(MeshData data) {
    data.Compact();
    // Each mesh that Install makes is listed here, so that DestroyMeshes can release it before the
    // next build.
    return meshes.emplace_back(Assets::Create<Mesh>(std::move(data)));
}

void Landscape::DestroyMeshes() {
    for (const Ref<Mesh>& mesh : std::exchange(meshes, {})) {
        Destroy(mesh);
    }
}

}  // namespace vt
