#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/draw/DrawList.h"

namespace vt {

/// Tells apart the casters of a shadow map that stand still from those that move, so that a map of the still ones can
/// be kept while the map stays in place, and only the moving ones are drawn into it each frame. A caster counts as
/// still once it is drawn as it was in the frame before.
class StillCasters {
public:
    struct Split {
        /// Whether the kept map must be drawn again, from `still`; if not, it holds them as they are.
        bool redrawsStill = false;
        std::vector<const DrawList::Item*> still;
        std::vector<const DrawList::Item*> moving;
    };

    /// Of this frame's casters, for a map that `worldToClip` places. Another place starts the kept map afresh.
    Split Sort(const Mat4& worldToClip, std::span<const DrawList::Item> casters);

private:
    /// All that makes a caster throw the same shadow.
    struct Pose {
        ObjectId mesh;
        uint32_t revision = 0;
        size_t part = 0;
        size_t indexCount = 0;
        std::array<float, 16> toWorld{};

        explicit Pose(const DrawList::Item& item);
        auto operator<=>(const Pose&) const = default;
    };

    static bool Holds(const std::vector<Pose>& sorted, const Pose& pose);

    Mat4 keptPlace{0};
    std::vector<Pose> kept;       ///< in the kept map, sorted
    std::vector<Pose> lastFrame;  ///< sorted
};

}  // namespace vt
