#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/math/Box2.h"
#include "platform/core/math/Color.h"
#include "platform/scene/Ref.h"

namespace vt {

class Material;
class Texture;

/// A vertex of the interface, or of any other geometry that is made on the CPU and not lit.
struct FlatVertex {
    Vec3 position;
    ColorBytes color;
    Vec2 uv;
    Vec2 uv2;
};

/// A mask is drawn with Push, then what it masks at one more `maskDepth`, then the mask again with Pop.
/// Push and Pop show nothing, and leave out the texture's transparent pixels.
enum class MaskStep { None, Push, Pop };

/// What triangles must share to be drawn by one call.
struct BatchState {
    Ref<Material> material;    ///< "interface" when there is none
    Ref<Texture> texture;      ///< the material's own main texture, or white, when there is none
    std::optional<Box2> clip;  ///< in the vertices' own space, at z = 0
    MaskStep maskStep = MaskStep::None;
    int maskDepth = 0;  ///< how many masks lie around the triangles, not counting the one that they push or pop

    bool operator==(const BatchState&) const = default;
};

/// Triangles to be drawn in the order in which they were added. Their owner keeps them from frame to frame.
class Batches {
public:
    struct Batch {
        BatchState state;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// Keeps the memory.
    void Clear();

    /// `triangles` index into `corners`. They join the last batch when it has the same state.
    void Add(const BatchState& state, std::span<const FlatVertex> corners, std::span<const uint32_t> triangles);
    /// An upright rectangle at z = 0.
    void AddQuad(const BatchState& state, Box2 box, Box2 uv, ColorBytes color);

    const std::vector<Batch>& All() const { return batches; }
    const std::vector<FlatVertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }

private:
    std::vector<Batch> batches;
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace vt
