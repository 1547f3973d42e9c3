/*
 * Keeps a device-side copy of each texture that is bound or drawn into, and brings it up to date
 * when it is used. Bind uploads the changed rows or patches of an ordinary texture, while a
 * RenderTexture gets storage and, through SurfaceOf, framebuffers. Copies are found by object id,
 * and Sweep drops them once nothing refers to that id. The Follow helpers work on the bound
 * texture, so BindCopyOf must run first; callers should expect the active unit's texture, and
 * often the framebuffer, to be bound anew. Shadow maps are kept apart, one per resolution, and are
 * not swept.
 */
#include "platform/render/gl/GlTextures.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

namespace vt {
namespace {

/// A large picture goes up in bands, so that it is never in memory a third time.
constexpr int kUploadRows = 64;
/// How many frames a multisampled texture may go undrawn before its samples are let go.
constexpr int kIdleFramesOfSamples = 120;

void SetSampling(GLenum target, GLint shrinking, GLint growing, GLint wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, growing);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(target, axis, wrap);
    }
}

// Replaces the storage of the bound texture. With null pixels the contents are undefined until
// something is uploaded. Four bytes per pixel make every row fit OpenGL's default row alignment of
// 4.
void Allocate(int width, int height, const void* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// Pictures start at the top, and OpenGL at the bottom.
Picture UpsideDown(const Picture& picture, Texture::Rows rows) {
    Picture turned{picture.width, rows.end - rows.begin};
    turned.pixels.reserve(turned.OffsetOf(0, turned.height));
    // Rows {2, 5} come out in the order 4, 3, 2. The end is exclusive, as in the bands that
    // callers pass.
    for (int y = rows.end - 1; y >= rows.begin; --y) {
        const auto row = picture.pixels.begin() + picture.OffsetOf(0, y);
        turned.pixels.insert(turned.pixels.end(), row, row + picture.OffsetOf(0, 1));
    }
    return turned;
}

/// A picture of `size`, with `painted` put into it with its top left corner at `left`, `top`.
Picture Cut(const Picture& painted, int left, int top, glm::ivec2 size) {
    Picture inside = Picture::Filled(size.x, size.y, {});
    inside.Paste(painted, left, top);
    return inside;
}

// Tests the framebuffer bound at the moment, so it has to run before another is bound.
void CheckFramebuffer(int width, int height) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics device cannot draw into {} x {} pixels", width, height));
    }
}

}  // namespace

GlTextures::GlTextures() {
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const ColorBytes pixel = kWhite.ToBytes();
    glBindTexture(GL_TEXTURE_2D, white);
    Allocate(1, 1, &pixel);
    // Without this the texture could not be sampled: OpenGL's default filter expects mipmaps, and
    // this texture has one level.
    SetSampling(GL_TEXTURE_2D, GL_NEAREST, GL_NEAREST, GL_REPEAT);
}

void GlTextures::Bind(Texture* texture) {
    if (texture == nullptr) {
        return glBindTexture(GL_TEXTURE_2D, white);
    }

    Copy& copy = BindCopyOf(*texture);
    // A RenderTexture gets its picture from drawing, so only its size is followed; uploading
    // pixels would overwrite what was drawn.
    if (const auto* drawn = dynamic_cast<RenderTexture*>(texture)) {
        FollowSize(copy, *drawn);
    } else {
        FollowPixels(copy, *texture);
    }
    // Comes last, because it may build mipmaps, and these must be made from the pixels that were
    // just brought up to date.
    FollowSampling(copy, *texture);
}

void GlTextures::BindVolume(const VolumeTexture* volume) {
    if (volume == nullptr) {
        return glBindTexture(GL_TEXTURE_3D, 0);
    }

    const auto [copy, isNew] = copies.try_emplace(volume->Id());
    glBindTexture(GL_TEXTURE_3D, copy->second.name);
    // The texels go up once, when the volume's id is first seen; later binds reuse that copy.
    if (isNew) {
        const int size = volume->Size();
        glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, size, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     volume->Texels().data());
        SetSampling(GL_TEXTURE_3D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
}

void GlTextures::BindShadowMap() const {
    glBindTexture(GL_TEXTURE_2D, lastShadowMap);
}

// For a target that is about to be drawn into: null stands for the window's framebuffer, 0. Asking
// marks the mipmaps as outdated, so that the next Bind rebuilds them, and restarts the count of
// idle frames.
GLuint GlTextures::FramebufferOf(const RenderTexture* texture) {
    if (texture == nullptr) {
        return 0;
    }

    Copy& copy = SurfaceOf(*texture);
    copy.hasMipmaps = false;
    copy.idleFrames = 0;
    return copy.surface->samples ? copy.surface->samples->framebuffer : copy.surface->framebuffer;
}

// The framebuffer of the texture itself, even when drawing goes to separate samples. It leaves the
// mipmaps and the idle count as they are, so it does not suit a caller that draws.
GLuint GlTextures::ResolvedFramebufferOf(const RenderTexture* texture) {
    return texture != nullptr ? SurfaceOf(*texture).surface->framebuffer : 0;
}

void GlTextures::Resolve(const RenderTexture& texture) {
    const Surface& surface = *SurfaceOf(texture).surface;
    if (!surface.samples) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.samples->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface.framebuffer);
    // Blending samples into a plain framebuffer requires equal rectangles on both sides, so no
    // scaling is possible here. Afterwards reading and drawing are bound to different
    // framebuffers, and the next pass must bind its own.
    glBlitFramebuffer(0, 0, texture.Width(), texture.Height(), 0, 0, texture.Width(), texture.Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

GLuint GlTextures::ShadowFramebuffer(int resolution) {
    const auto [entry, isNew] = shadowMaps.try_emplace(resolution);
    const ShadowMap& map = entry->second;
    if (isNew) {
        glBindTexture(GL_TEXTURE_2D, map.depth);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution, resolution);
        SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        // Makes a read return the result of a depth comparison instead of the depth, as a
        // sampler2DShadow needs; the linear filter then lets the device blend neighbouring
        // results.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.depth, 0);
        CheckFramebuffer(resolution, resolution);
    }

    // Set on every call, not only for a new map: BindShadowMap binds the map whose framebuffer was
    // asked for last.
    lastShadowMap = map.depth;
    return map.framebuffer;
}

// Its depth lies in a renderbuffer, which no shader can sample, so `lastShadowMap` is left alone.
// The depth format equals that of ShadowFramebuffer, which OpenGL demands before it copies depth
// from one to the other.
GLuint GlTextures::KeptShadowFramebuffer(int resolution) {
    const auto [entry, isNew] = keptShadowMaps.try_emplace(resolution);
    const KeptShadowMap& map = entry->second;
    if (isNew) {
        glBindRenderbuffer(GL_RENDERBUFFER, map.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, resolution, resolution);
        glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, map.depth);
        CheckFramebuffer(resolution, resolution);
    }
    return map.framebuffer;
}

Picture GlTextures::Read(const RenderTexture& texture) {
    Picture picture = Picture::Filled(texture.Width(), texture.Height(), {});
    // glReadPixels cannot read multisampled framebuffers, so this reads the texture's own. Resolve
    // must have run beforehand, or the picture lacks what was drawn since the last one.
    glBindFramebuffer(GL_FRAMEBUFFER, ResolvedFramebufferOf(&texture));
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return UpsideDown(picture, {0, picture.height});
}

void GlTextures::Sweep() {
    // Erasing an entry also deletes its OpenGL objects, so the context must be current.
    std::erase_if(copies, [](const auto& entry) { return !AnyRef(entry.first); });

    // A picture that is drawn now and then, such as a car in a menu, is blended into its texture after each pass:
    // between passes, its samples hold nothing that is needed, yet take several times the picture's memory.
    for (Copy& copy : std::views::values(copies)) {
        // Each sweep counts as one frame, and FramebufferOf sets the count back to 0, so the 121st
        // sweep in a row without drawing frees the samples. The texture keeps its picture, and
        // SurfaceOf builds a new surface when one is needed.
        if (copy.surface && copy.surface->samples && ++copy.idleFrames > kIdleFramesOfSamples) {
            copy.surface.reset();
        }
    }
}

GlTextures::Copy& GlTextures::BindCopyOf(const Texture& texture) {
    Copy& copy = copies[texture.Id()];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    return copy;
}

GlTextures::Copy& GlTextures::SurfaceOf(const RenderTexture& texture) {
    Copy& copy = BindCopyOf(texture);
    // Runs before the surface is looked at: a new size gives the texture new storage and discards
    // the surface, whose depth and samples have the old size.
    FollowSize(copy, texture);
    const int samples = SamplesFor(texture);
    // The count kept is the one in use, not the one asked for. On a device with at most 4 samples,
    // a change from 8 to 16 gives 4 both times and rebuilds nothing.
    if (std::exchange(copy.antiAliasing, samples) != samples) {
        copy.surface.reset();
    }
    if (copy.surface) {
        return copy;
    }

    const int width = texture.Width();
    const int height = texture.Height();
    Surface& surface = copy.surface.emplace();
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
    if (samples == 1) {
        glBindRenderbuffer(GL_RENDERBUFFER, surface.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, surface.depth);
        CheckFramebuffer(width, height);
        return copy;
    }

    // The texture itself only receives the blended samples, so it needs no depth of its own.
    CheckFramebuffer(width, height);
    // Drawing goes to this second framebuffer, and Resolve blends it into the first. Its colour
    // and depth need the same number of samples, or the framebuffer would be incomplete.
    const Samples& drawn = surface.samples.emplace();
    glBindRenderbuffer(GL_RENDERBUFFER, drawn.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, drawn.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawn.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, drawn.depth);
    CheckFramebuffer(width, height);
    return copy;
}

int GlTextures::SamplesFor(const RenderTexture& texture) const {
    // 0 and 1 both mean a single sample, and 8 becomes 4 on a device that offers 4. The inner
    // maximum keeps the result at 1 or more even if the device reports 0.
    return texture.antiAliasing < 2 ? 1 : std::min(texture.antiAliasing, std::max(mostSamples, 1));
}

void GlTextures::FollowPixels(Copy& copy, Texture& texture) {
    if (texture.LeavesToDevice()) {
        return FollowPatches(copy, texture);
    }

    const Picture& picture = texture.Pixels();
    // Taken even when the size has changed and the rows are about to be replaced by the whole
    // picture, which covers them.
    Texture::Rows rows = texture.TakeChangedRows();
    if (std::exchange(copy.size, texture.Size()) != texture.Size()) {
        Allocate(picture.width, picture.height, nullptr);
        // New storage holds nothing defined, so every row must go up, whichever ones were marked
        // as changed.
        rows = {0, picture.height};
    }

    for (int begin = rows.begin; begin < rows.end; begin += kUploadRows) {
        const int end = std::min(begin + kUploadRows, rows.end);
        const Picture band = UpsideDown(picture, {begin, end});
        // OpenGL counts rows from the bottom. In a picture 200 high, changed rows {10, 100} go up
        // as {10, 74} at height 126 and {74, 100} at height 100.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, picture.height - end, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.pixels.data());
        copy.hasMipmaps = false;
    }
}

void GlTextures::FollowPatches(Copy& copy, Texture& texture) {
    const glm::ivec2 size(texture.Width(), texture.Height());
    const bool isNew = std::exchange(copy.size, texture.Size()) != texture.Size();
    if (isNew) {
        Allocate(size.x, size.y, nullptr);
        // One band of zeros is used again for every part of the texture, so clearing a large one
        // needs little memory. At a height of 150 the bands have 64, 64 and 22 rows.
        const Bytes transparent(static_cast<size_t>(size.x) * kUploadRows * Picture::kBytesPerPixel);
        for (int bottom = 0; bottom < size.y; bottom += kUploadRows) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bottom, size.x, std::min(kUploadRows, size.y - bottom), GL_RGBA,
                            GL_UNSIGNED_BYTE, transparent.data());
        }
    }

    // The texture is told whether the storage is new, because new storage has lost all that
    // earlier patches painted.
    for (const Texture::Patch& patch : texture.TakePatchesForDevice(isNew)) {
        const Picture painted = patch.paint();
        const glm::ivec2 topLeft = glm::max(glm::ivec2(patch.left, patch.top), 0);
        const glm::ivec2 bottomRight =
            glm::min(glm::ivec2(patch.left + painted.width, patch.top + painted.height), size);
        // Nothing of the patch lies inside the texture, and a width or height of zero or less must
        // not reach the code below.
        if (glm::any(glm::lessThanEqual(bottomRight, topLeft))) {
            continue;
        }

        // A patch that hangs over an edge is cut to fit first. One that fits, such as a whole page painted again,
        // goes up in bands, so that a large one is never in memory a third time.
        const bool fits = topLeft == glm::ivec2(patch.left, patch.top) &&
                          bottomRight - topLeft == glm::ivec2(painted.width, painted.height);
        // The offsets are zero or negative. A patch 30 wide at left -10 starts at 0 and ends at
        // 20, so it is pasted at -10 into a picture 20 wide, which keeps its right part.
        const Picture inside =
            fits ? Picture{} : Cut(painted, patch.left - topLeft.x, patch.top - topLeft.y, bottomRight - topLeft);
        const Picture& source = fits ? painted : inside;
        for (int begin = 0; begin < source.height; begin += kUploadRows) {
            const int end = std::min(begin + kUploadRows, source.height);
            const Picture band = UpsideDown(source, {begin, end});
            // For a patch 32 high at top 16 in a texture 256 high, the single band lands at 256 -
            // 16 - 32 = 208, counted from the bottom.
            glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, size.y - topLeft.y - end, band.width, band.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, band.pixels.data());
        }
        copy.hasMipmaps = false;
    }
}

void GlTextures::FollowSize(Copy& copy, const RenderTexture& texture) {
    if (std::exchange(copy.size, texture.Size()) != texture.Size()) {
        // Cleared, so that a texture read before anything is drawn into it shows transparent
        // pixels and not undefined ones. A change of size loses the old picture.
        const Bytes transparent(static_cast<size_t>(texture.Width()) * texture.Height() * Picture::kBytesPerPixel);
        Allocate(texture.Width(), texture.Height(), transparent.data());
        copy.surface.reset();
    }
}

void GlTextures::FollowSampling(Copy& copy, const Texture& texture) {
    const bool isMipmapped = texture.filter == Texture::Filter::Mipmapped;
    // OpenGL keeps these settings with the texture, so they are sent only when the filter or the
    // wrap has changed.
    if (const std::pair sampling(texture.filter, texture.wrap); std::exchange(copy.sampling, sampling) != sampling) {
        const GLint filter = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
        // Blending between two levels would double the cost of each read in a software renderer.
        SetSampling(GL_TEXTURE_2D, isMipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter, filter,
                    texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // The flag is cleared when pixels go up or the texture is handed out for drawing, so many
    // binds of an unchanged texture build its mipmaps once.
    if (isMipmapped && !std::exchange(copy.hasMipmaps, true)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace vt
