#pragma once

#include <vector>

#include "platform/ui/graphics/Graphic.h"

namespace vt {

class Track;
class ZoneRace;

/// The scene's roads as seen from above, with the stretch of the coming race running from green to yellow.
class TrackMinimap final : public Graphic {
public:
    Ref<Rect> MinimapPopup;   ///< becomes square, or twice as high as wide for a tall map
    Ref<Rect> MinimapMarker;  ///< a child, which is put on the start

    /// A map is tall when its roads run more than half as far again along z as along x.
    static bool IsTall(Vec2 extent);

    void Render(const ZoneRace& race);

private:
    struct Line {
        std::vector<Vec2> points;  ///< x and z in the world
        float width = 0;           ///< interface units
        Color first;
        Color last;
    };

    void BuildMesh(FlatMesh& mesh, float pixelsPerUnit) override;

    static std::vector<Vec2> Trace(const Track& track, float from, float to);
    Vec2 Place(Vec2 point) const;

    std::vector<Line> lines;
    Box2 world;
};

}  // namespace vt
