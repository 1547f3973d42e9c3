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

    /// Null stands for the window. These may change which framebuffer is bound.
    GLuint FramebufferOf(const RenderTexture* texture);
    GLuint ShadowFramebuffer(int resolution);

    Picture Read(const RenderTexture& texture);

    /// Frees the copies of destroyed textures.
    void Sweep();

private:
    struct Surface {
        GlFramebuffer framebuffer;
        GlRenderbuffer depth;
    };

    struct Copy {
        GlTextureName name;
        Vec2 size;
        std::optional<std::pair<Texture::Filter, Texture::Wrap>> sampling;
        bool hasMipmaps = false;
        std::optional<Surface> surface;
    };

    struct ShadowMap {
        GlTextureName depth;
        GlFramebuffer framebuffer;
    };

    Copy& BindCopyOf(const Texture& texture);
    static void FollowPixels(Copy& copy, Texture& texture);
    /// For a texture that leaves its pixels to the device.
    static void FollowPatches(Copy& copy, Texture& texture);
    static void FollowSize(Copy& copy, const RenderTexture& texture);
    static void FollowSampling(Copy& copy, const Texture& texture);

    GlTextureName white;
    std::map<ObjectId, Copy> copies;
    std::map<int, ShadowMap> shadowMaps;  ///< by resolution
    GLuint lastShadowMap = 0;
};

}  // namespace vt
