#pragma once

#include <map>
#include <optional>

#include "platform/render/gl/GlName.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/render/texture/VolumeTexture.h"

namespace vt {

/// The device's copies of textures, and the surfaces that are drawn into. The Bind calls use the active texture unit.
class GlTextures {
public:
    GlTextures();

    /// Null stands for plain white.
    void Bind(Texture* texture);
    void BindVolume(const VolumeTexture* volume);
    /// The map that was drawn last.
    void BindShadowMap() const;

    /// What is drawn into: null stands for the window. These may change which framebuffer is bound.
    GLuint FramebufferOf(const RenderTexture* texture);
    GLuint ShadowFramebuffer(int resolution);
    /// Holds what stands still in a shadow map of this resolution, to be copied into it each frame.
    GLuint KeptShadowFramebuffer(int resolution);
    /// What holds the finished picture of a texture, for copying and reading: a multisampled one's resolved pixels.
    GLuint ResolvedFramebufferOf(const RenderTexture* texture);

    /// A multisampled texture is drawn into a surface of its own, whose samples are blended into the texture only
    /// here: call it once a pass into the texture has ended, before it is read.
    void Resolve(const RenderTexture& texture);

    Picture Read(const RenderTexture& texture);

    /// Once a frame, after the last pass has been resolved: frees the copies of destroyed textures, and the samples
    /// of multisampled ones that have gone undrawn for a while. A pass into a texture whose samples were let go
    /// starts from new ones, so it clears them.
    void Sweep();

private:
    /// The samples of a multisampled texture, which are drawn into in its place.
    struct Samples {
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
        GlRenderbuffer depth;
    };

    struct Surface {
        GlFramebuffer framebuffer;
        GlRenderbuffer depth;
        std::optional<Samples> samples;
    };

    struct Copy {
        GlTextureName name;
        Vec2 size;
        std::optional<std::pair<Texture::Filter, Texture::Wrap>> sampling;
        bool hasMipmaps = false;
        int antiAliasing = 1;
        std::optional<Surface> surface;
        int idleFrames = 0;  ///< since it was last drawn into
    };

    struct ShadowMap {
        GlTextureName depth;
        GlFramebuffer framebuffer;
    };
    struct KeptShadowMap {
        GlRenderbuffer depth;
        GlFramebuffer framebuffer;
    };

    Copy& BindCopyOf(const Texture& texture);
    /// The texture's copy, with a framebuffer that draws into it.
    Copy& SurfaceOf(const RenderTexture& texture);
    /// As many samples as the device affords, up to those asked for.
    int SamplesFor(const RenderTexture& texture) const;
    static void FollowPixels(Copy& copy, Texture& texture);
    /// For a texture that leaves its pixels to the device.
    static void FollowPatches(Copy& copy, Texture& texture);
    static void FollowSize(Copy& copy, const RenderTexture& texture);
    static void FollowSampling(Copy& copy, const Texture& texture);

    GlTextureName white;
    std::map<ObjectId, Copy> copies;
    std::map<int, ShadowMap> shadowMaps;  ///< by resolution
    std::map<int, KeptShadowMap> keptShadowMaps;
    GLuint lastShadowMap = 0;
    int mostSamples = 1;
};

}  // namespace vt
