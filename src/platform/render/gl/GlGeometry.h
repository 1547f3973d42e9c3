#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/draw/Batches.h"
#include "platform/render/gl/GlName.h"
#include "platform/render/mesh/MeshData.h"

namespace vt {

/// The device's copy of a mesh or of batches, as runs of triangles that are drawn one at a time.
/// Each object takes only one of the two kinds.
class GlGeometry {
public:
    /// Sets what shaders read for the vertex values that a mesh leaves out.
    static void SetFallbackValues();

    /// Whether vertices that the device would see as the same are searched for and kept once. The search pays for
    /// itself in a mesh that is drawn many times, not in one that changes every frame.
    enum class Sharing { AsGiven, SameVertices };

    /// The mesh must be sound.
    void Upload(const MeshData& mesh, Sharing sharing = Sharing::AsGiven);
    void Upload(const Batches& batches);

    /// Draws a part of the mesh, or one of the batches: at most `indexCount` of its indices, from its first, `copies`
    /// times over. Gives the number drawn.
    size_t Draw(size_t run, size_t indexCount = SIZE_MAX, int copies = 1) const;

private:
    struct Run {
        size_t firstIndex;
        size_t indexCount;
    };

    void Bind() const;
    /// Gives the new place of each vertex where some are kept once; otherwise nothing.
    std::vector<uint32_t> UploadVertices(const MeshData& mesh, Sharing sharing);
    void UploadParts(const MeshData& mesh, const std::vector<uint32_t>& places);

    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    std::vector<Run> runs;
};

}  // namespace vt
