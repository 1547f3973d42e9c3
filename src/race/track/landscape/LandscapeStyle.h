#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/loading/GameMode.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Scalar.h"
#include "platform/render/particles/ParticleStyle.h"
#include "platform/scene/Ref.h"
#include "rendering/DayNightOnlyObject.h"

/// What a zone says about its looks. Lengths are in metres; a `kind` names a kind of GroundArea.
namespace vt {

class KitPiece;
class Node;

/// Something spilt on the road here and there, such as sand or ice.
struct SpillStyle {
    std::string kind;
    Color color;
    float every = 300;
};

/// A beam along each verge: a wall when it starts on the ground, and a rail on posts when it does not.
struct BarrierStyle {
    float bottom = 0;
    float top = 1;
    float thickness = 0.6f;
    std::vector<Color> stripes{kWhite};
    OptionalRef<KitPiece> post;
};

struct RoadStyle {
    float width = 18;
    int lanes = 4;
    Color asphalt;
    Color laneLine;
    Color centerLine;
    std::vector<Color> kerb{kWhite};  ///< its stripes

    float vergeWidth = 3;
    Color verge;
    std::string vergeKind = "Grass";
    BarrierStyle barrier;
    std::vector<SpillStyle> spills;
};

/// How the land goes on beside the road: level at first, and then up or down.
struct BankStyle {
    float height = 0;
    float from = 10;  ///< beyond the barrier
    float over = 50;
};

struct WaterStyle {
    float level = -3;
    Color shallow;
    Color deep;
    Color shore;
};

struct TerrainStyle {
    BankStyle left;
    BankStyle right;
    float bumps = 3;  ///< the height of the unevenness
    Color ground;
    Color otherGround;  ///< in drifts
    Color cliff;
    std::optional<WaterStyle> water;
};

/// Copies of a piece of the kit along the road, merged into the land's tiles; or, where they move, copies of a node.
struct ScatterStyle {
    enum class Side { Both, Left, Right, Across };

    OptionalRef<KitPiece> piece;
    OptionalRef<Node> model;  ///< in place of a piece; it takes no tint
    float every = 20;         ///< on each side
    Spread gap{2};            ///< beyond the barrier
    Spread scale{1};
    std::vector<Color> tints{kWhite};
    Side side = Side::Both;
    bool inRow = false;   ///< evenly spaced and with its +z towards the road, rather than at random
    bool afloat = false;  ///< on the water, rather than on dry land
    /// How far away it is still worth drawing. Small pieces in large numbers are a good share of the triangles, and
    /// nobody misses them a few pixels high in the fog.
    float reach = kInfinity;
    bool castsShadow = true;  ///< a shadow too small to see costs as much as any other
    /// Pieces that belong to one time of day, such as the pools of light below street lamps.
    std::optional<DayNightOnlyObject::NightDay> onlyDuring;
};

/// Copies of a node on the raced stretch of the road.
struct FurnitureStyle {
    Ref<Node> model;
    float every = 300;
    float across = 0;  ///< at most this far from the middle
    std::optional<GameMode> onlyIn;
};

}  // namespace vt
