#pragma once

#include <functional>
#include <map>

#include "platform/render/draw/Gpu.h"
#include "platform/render/draw/StillCasters.h"
#include "platform/render/gl/GlGeometry.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextures.h"

namespace vt {

/// Draws with the current OpenGL ES 3.0 context, which must outlive it.
class GlGpu final : public Gpu {
public:
    explicit GlGpu(std::function<std::optional<glm::ivec2>()> measureWindow);

    std::optional<glm::ivec2> WindowSize() const override { return measureWindow(); }

    void DrawShadowMap(int resolution, const Mat4& worldToClip, std::span<const DrawList::Item> casters) override;
    void Begin(Pass next) override;
    void Draw(std::span<const DrawList::Item> items) override;
    void Fill(const Material& material, Ref<Texture> mainTexture) override;
    void Copy(const RenderTexture* from, const RenderTexture* to, Box2 pixels) override;
    Picture Read(const RenderTexture& texture) override;
    void Prepare(const Mesh& mesh) override { CopyOf(mesh); }
    void Compile(const Shader& shader, Shader::Variant variant) override;
    void Sweep() override;

private:
    /// Draws with the same look share the work of setting it up.
    struct Look {
        const Material* material = nullptr;
        Texture* mainTexture = nullptr;
        bool receivesShadows = false;
        bool isMask = false;

        bool operator==(const Look&) const = default;
    };

    struct MeshCopy {
        GlGeometry geometry;
        uint32_t revision = 0;
        bool isSound = false;
    };

    void Start(GLuint framebuffer, glm::ivec2 size, Pass next);
    /// A multisampled texture's picture is finished when the pass that draws into it ends: when the next begins, or
    /// when something is copied or read.
    void ResolveLastTarget();
    glm::ivec2 SizeOf(const RenderTexture* texture) const;

    /// The device's copy of the mesh as it is now.
    const MeshCopy& CopyOf(const Mesh& mesh);
    void DrawMesh(const DrawList::Item& item, const Material& material);
    /// Into a shadow map: the casters that share a mesh's part and a turn go in as few calls as the shader allows.
    void DrawCasters(std::span<const DrawList::Item* const> casters);
    void DrawBatches(const Batches& batches, const Mat4& toWorld);
    void DrawRun(const GlGeometry& geometry, size_t run, const Look& look, const Mat4& toWorld,
                 size_t indexCount = SIZE_MAX);
    /// Counts a call that drew so many indices, and flushes every kIndicesPerFlush.
    void CountDrawn(size_t indices);
    void ClipTo(const std::optional<Box2>& clip, const Mat4& toWorld) const;

    /// The program of the look, put on unless it is already worn. Null when the look's shader is missing or broken.
    GlProgram* Wearing(const Look& look);
    GlProgram* Wear(const Look& look);
    Shader::Variant VariantFor(const Look& look) const;

    std::function<std::optional<glm::ivec2>()> measureWindow;

    GlTextures textures;
    std::map<ObjectId, MeshCopy> meshes;
    std::map<std::pair<ObjectId, Shader::Variant>, GlProgram> programs;
    std::map<int, StillCasters> stillCasters;  ///< of the shadow map of each resolution
    std::vector<const DrawList::Item*> castersInTurn;
    std::vector<Mat4> copiesToWorld;
    GlGeometry batchStream;
    GlGeometry coveringTriangle;

    Pass pass;
    Ref<RenderTexture> unresolved;  ///< the multisampled target of the pass that runs
    Vec2 targetSize;
    Look wornLook;
    GlProgram* wornProgram = nullptr;
    bool hasCompiled = false;  ///< since the last sweep
    size_t indicesSinceFlush = 0;
};

}  // namespace vt
