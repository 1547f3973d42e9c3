#pragma once

#include <optional>
#include <span>

#include "platform/core/math/Box2.h"
#include "platform/render/Picture.h"
#include "platform/render/draw/DrawList.h"
#include "platform/render/material/Shader.h"

namespace vt {

class Mesh;
class RenderTexture;

/// What holds for every draw between two Gpu::Begin calls.
struct Pass {
    const RenderTexture* target = nullptr;  ///< the window when null
    std::optional<Color> clearColor;
    bool clearsDepth = true;
    bool usesDepth = true;
    Mat4 worldToClip;
    ShaderValues values;  ///< of the camera and its lighting
};

/// The graphics context, as the rest of the drawing code sees it. It copies assets to the device when they are first
/// drawn or have changed.
class Gpu {
public:
    /// Null while no Window is open.
    static Gpu* Current() { return current; }

    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    /// The size of a visible window, in pixels.
    virtual std::optional<glm::ivec2> WindowSize() const = 0;

    /// Fills the map that later passes read their shadows from.
    virtual void DrawShadowMap(int resolution, const Mat4& worldToClip, std::span<const DrawList::Item> casters) = 0;

    virtual void Begin(Pass pass) = 0;
    virtual void Draw(std::span<const DrawList::Item> items) = 0;
    /// Covers the target with one triangle at the far plane.
    virtual void Fill(const Material& material, Ref<Texture> mainTexture) = 0;

    /// Stretches a whole picture over a rectangle of another. Null stands for the window.
    virtual void Copy(const RenderTexture* from, const RenderTexture* to, Box2 pixels) = 0;
    virtual Picture Read(const RenderTexture& texture) = 0;

    /// Copies a mesh to the device now, rather than when it is first drawn.
    virtual void Prepare(const Mesh& mesh) = 0;

    /// Throws the compiler's messages as a ContentError.
    virtual void Compile(const Shader& shader, Shader::Variant variant) = 0;
    /// Once a frame: frees the copies of assets that have been destroyed, and what idle ones need only to be drawn.
    virtual void Sweep() = 0;

    int drawCalls = 0;

protected:
    Gpu() { current = this; }
    ~Gpu() { current = nullptr; }

private:
    static inline Gpu* current = nullptr;
};

}  // namespace vt
