/*
 * Carries out drawing passes with OpenGL. Begin and DrawShadowMap go through Start, which sets the
 * target and the pass values that later draws read. Meshes, batches and fills then reach DrawRun,
 * while casters are drawn in groups by DrawCasters; both take their program from Wearing, which
 * changes device state only when the look changes. Device copies of meshes and programs are made
 * on first use and stay until Sweep finds their owners gone. A multisampled target is resolved
 * late, when the next pass, copy, read or sweep needs it.
 */
#include "platform/render/gl/GlGpu.h"

#include <algorithm>
#include <array>
#include <tuple>

#include <malloc.h>

#include "platform/core/log/Console.h"
#include "platform/core/math/Scalar.h"
#include "platform/render/Graphics.h"
#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

/// A renderer that fills pixels on threads of its own starts on the triangles that it has been given only when they
/// are flushed. Left to the frame's end, those threads would wait while the frame is given out, and the frame while
/// they draw; a flush now and then lets both work at once, and costs a device that starts at once next to nothing.
/// Each flush wakes every one of those threads, so a race's frame is flushed about once before its end.
constexpr size_t kIndicesPerFlush = 24000;

/// A mirroring matrix turns the faces round, so their corners run the other way.
bool IsMirrored(const Mat4& toWorld) {
    // A scale of (-1, 1, 1) has determinant -1 and counts as mirrored; (-1, -1, 1) has 1, as two
    // mirrorings make a turn.
    return glm::determinant(glm::mat3(toWorld)) < 0;
}

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

/// The target's alpha always tells how much of it is covered, so that a render texture can be laid over something.
void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
        case Blend::Opaque:
            return;
        case Blend::Alpha:
            // Alpha has factors of its own so that coverage adds up: 0.5 drawn over 0.5 gives 0.5
            // + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Premultiplied:
            return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Additive:
            // The zero and one for alpha leave the target's coverage as it was, here and for
            // Multiply.
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::Multiply:
            return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    }
}

void SetSurface(const Material& material, bool usesDepth) {
    SetBlend(material.blend);

    Switch(GL_CULL_FACE, material.faces != Faces::Both);
    // Names the side to drop, not the side to show, so a material that shows its back faces culls
    // the front ones.
    glCullFace(material.faces == Faces::Back ? GL_FRONT : GL_BACK);

    // OpenGL writes no depth while the depth test is off. A material that writes without testing
    // therefore keeps the test on, with GL_ALWAYS letting every pixel through.
    Switch(GL_DEPTH_TEST, usesDepth && (material.depthTest || material.depthWrite));
    glDepthFunc(material.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(material.depthWrite);

    // A decal on ground that is seen at a slant needs an offset that grows with the slant.
    Switch(GL_POLYGON_OFFSET_FILL, material.depthOffset != 0);
    // The sign is the factor for the slant and the full value the constant part: -2 gives (-1,
    // -2), which pulls the surface nearer, and a positive value pushes it away.
    glPolygonOffset(Sign(material.depthOffset), material.depthOffset);
}

/// The stencil buffer counts the masks that cover each pixel.
void SetMasking(MaskStep step, int depth) {
    // With depth 0, Push raises the pixels it covers from 0 to 1, content at depth 1 draws only
    // where the count is 1, and Pop, given the depth that remains, 0, looks for 1 and lowers it to
    // 0. Masks write no colour.
    const bool shows = step == MaskStep::None;
    glColorMask(shows, shows, shows, shows);
    Switch(GL_STENCIL_TEST, !shows || depth > 0);
    glStencilFunc(GL_EQUAL, step == MaskStep::Pop ? depth + 1 : depth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, shows ? GL_KEEP : step == MaskStep::Push ? GL_INCR : GL_DECR);
}

void LiftLimits() {
    glDisable(GL_SCISSOR_TEST);
    SetMasking(MaskStep::None, 0);
}

}  // namespace

// Needs a current OpenGL context. The fallback values belong to the context, not to a vertex
// array, so setting them once serves every mesh.
GlGpu::GlGpu(std::function<std::optional<glm::ivec2>()> measureWindow) : measureWindow(std::move(measureWindow)) {
    GlGeometry::SetFallbackValues();
    // One triangle that reaches past the screen covers it without a diagonal seam. Its uv runs to
    // 2 so that the visible part gets 0 to 1: the screen corner (1, 1) reads uv (1, 1).
    coveringTriangle.Upload(MeshData{
        .positions = {{-1, -1, 1}, {-1, 3, 1}, {3, -1, 1}}, .uv = {{0, 0}, {0, 2}, {2, 0}}, .parts = {{0, 1, 2}}});
}

void GlGpu::DrawShadowMap(int resolution, const Mat4& worldToClip, std::span<const DrawList::Item> casters) {
    // The record of still casters and the kept framebuffer both go by resolution, so maps of the
    // same size share them.
    const StillCasters::Split split = stillCasters[resolution].Sort(worldToClip, casters);
    const bool hasStill = !split.still.empty();
    // Made only once something stands still: a scene whose casters all move never needs it.
    const GLuint kept = hasStill ? textures.KeptShadowFramebuffer(resolution) : 0;
    if (hasStill && split.redrawsStill) {
        Start(kept, glm::ivec2(resolution), {.worldToClip = worldToClip});
        DrawCasters(split.still);
    }

    // The still casters' depth is copied in first, then the moving ones are drawn over it with the
    // depth test. OpenGL accepts only GL_NEAREST when depth is copied.
    const GLuint map = textures.ShadowFramebuffer(resolution);
    if (hasStill) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, kept);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, map);
        glBlitFramebuffer(0, 0, resolution, resolution, 0, 0, resolution, resolution, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    // Clearing here would wipe out the depth just copied, so it happens only when there was
    // nothing to copy.
    Start(map, glm::ivec2(resolution), {.clearsDepth = !hasStill, .worldToClip = worldToClip});
    DrawCasters(split.moving);
}

void GlGpu::Begin(Pass next) {
    const RenderTexture* target = next.target;
    Start(textures.FramebufferOf(target), SizeOf(target), std::move(next));
    // Noted only after Start, which resolves the target noted before and would otherwise resolve
    // this one before anything is drawn.
    if (target != nullptr && target->antiAliasing > 1) {
        unresolved = const_cast<RenderTexture*>(target);
    }
}

void GlGpu::Draw(std::span<const DrawList::Item> items) {
    for (const DrawList::Item& item : items) {
        if (item.batches != nullptr) {
            DrawBatches(*item.batches, item.placement.toWorld);
        } else {
            DrawMesh(item, *item.material);
        }
    }
}

void GlGpu::Fill(const Material& material, Ref<Texture> mainTexture) {
    DrawRun(coveringTriangle, 0, {&material, mainTexture.Get()}, Mat4());
}

// Stretches the whole of `from` over `pixels`; null stands for the window. Both framebuffer
// bindings are changed, so further drawing needs a new Begin.
void GlGpu::Copy(const RenderTexture* from, const RenderTexture* to, Box2 pixels) {
    ResolveLastTarget();
    const GLuint source = textures.ResolvedFramebufferOf(from);
    const GLuint destination = textures.FramebufferOf(to);
    const glm::ivec2 size = SizeOf(from);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.x, size.y, pixels.min.x, pixels.min.y, pixels.max.x, pixels.max.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    ++drawCalls;
}

void GlGpu::Compile(const Shader& shader, Shader::Variant variant) {
    // The program is built only if the key is new. A failed one stays in the map too, so it is not
    // compiled again, but each call for it throws.
    const auto [entry, isNew] = programs.try_emplace({shader.Id(), variant}, shader, variant);
    hasCompiled |= isNew;
    const GlProgram& program = entry->second;
    if (!program.Failure().empty()) {
        throw ContentError(program.Failure());
    }
}

// Belongs between passes: `wornProgram` may point to a program erased here until Start clears
// `wornLook`.
void GlGpu::Sweep() {
    // Samples that are let go must have been blended into their texture first.
    ResolveLastTarget();
    textures.Sweep();
    std::erase_if(meshes, [](const auto& entry) { return !AnyRef(entry.first); });
    std::erase_if(programs, [](const auto& entry) { return !AnyRef(entry.first.first); });

    // Compiling a shader leaves many small blocks free among others, which the heap keeps for itself unless asked.
    if (std::exchange(hasCompiled, false)) {
        malloc_trim(0);
    }
}

Picture GlGpu::Read(const RenderTexture& texture) {
    ResolveLastTarget();
    return textures.Read(texture);
}

// The exchange empties `unresolved` first, so each target is resolved once however many callers
// ask.
void GlGpu::ResolveLastTarget() {
    if (const Ref<RenderTexture> texture = std::exchange(unresolved, nullptr)) {
        textures.Resolve(*texture);
    }
}

void GlGpu::Start(GLuint framebuffer, glm::ivec2 size, Pass next) {
    ResolveLastTarget();
    pass = std::move(next);
    pass.values.matrices["uWorldToClip"] = pass.worldToClip;
    pass.values.numbers["uTime"] = Time::Now();
    targetSize = size;
    // The new pass may bring other values and keywords, so even the same look must be put on
    // again.
    wornLook = {};

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the scissor box, the colour mask and the depth mask. Limits left by earlier
    // drawing would leave parts of the target uncleared.
    LiftLimits();
    glDepthMask(GL_TRUE);

    const Color color = pass.clearColor.value_or(kBlack);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear((pass.clearColor ? GL_COLOR_BUFFER_BIT : 0) |
            (pass.clearsDepth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

glm::ivec2 GlGpu::SizeOf(const RenderTexture* texture) const {
    // Without a window, `value()` throws std::bad_optional_access.
    return texture != nullptr ? glm::ivec2(texture->Size()) : WindowSize().value();
}

const GlGpu::MeshCopy& GlGpu::CopyOf(const Mesh& mesh) {
    MeshCopy& copy = meshes[mesh.Id()];
    // The revision is stored before the check, so an unsound mesh is reported once per revision
    // and not at each draw. Revision 0 marks a copy that was never filled.
    if (const uint32_t uploaded = std::exchange(copy.revision, mesh.Revision()); uploaded != mesh.Revision()) {
        copy.isSound = mesh.Data().IsSound();
        if (copy.isSound) {
            // A mesh that has changed since it was first drawn may change every frame.
            const bool isFirst = uploaded == 0;
            copy.geometry.Upload(mesh.Data(),
                                 isFirst ? GlGeometry::Sharing::SameVertices : GlGeometry::Sharing::AsGiven);
            if (mesh.LeavesToDevice()) {
                // The draw list holds meshes as constants, but they belong to the engine.
                const_cast<Mesh&>(mesh).ForgetVertices();
            }
        } else {
            Console::Error("The mesh \"{}\" uses vertices that it does not have", mesh.Name());
        }
    }
    return copy;
}

void GlGpu::DrawMesh(const DrawList::Item& item, const Material& material) {
    const MeshCopy& copy = CopyOf(*item.mesh);
    if (copy.isSound) {
        // Whether the item receives shadows is part of the look, since it selects another shader
        // variant.
        const Look look{.material = &material, .receivesShadows = item.placement.receivesShadows};
        DrawRun(copy.geometry, item.part, look, item.placement.toWorld, item.indexCount);
    }
}

void GlGpu::DrawCasters(std::span<const DrawList::Item* const> casters) {
    GlProgram* const program = Wearing({.material = Assets::Load<Material>("shadow").Get()});
    if (program == nullptr) {
        return;
    }

    // Casters share one instanced call only if all of this agrees. Mirroring is included because
    // the front face is set once for the whole call.
    const auto callOf = [](const DrawList::Item* item) {
        return std::tuple(item->mesh->Id(), item->part, item->indexCount, IsMirrored(item->placement.toWorld));
    };
    castersInTurn.assign(casters.begin(), casters.end());
    std::ranges::stable_sort(castersInTurn, {}, callOf);

    // At least 1, so that `first + 1` never passes the end of the search. With room for 4 copies,
    // 7 equal casters take calls of 4 and 3; a program without copies gets one caster per call.
    const ptrdiff_t atOnce = std::max(program->CopiesAtOnce(), 1);
    for (auto first = castersInTurn.begin(); first != castersInTurn.end();) {
        const DrawList::Item& item = **first;
        const auto end = std::find_if(first + 1, first + std::min(atOnce, castersInTurn.end() - first),
                                      [&](const DrawList::Item* other) { return callOf(other) != callOf(&item); });
        const MeshCopy& copy = CopyOf(*item.mesh);
        if (copy.isSound) {
            glFrontFace(IsMirrored(item.placement.toWorld) ? GL_CCW : GL_CW);
            if (program->CopiesAtOnce() > 0) {
                copiesToWorld.clear();
                for (auto caster = first; caster != end; ++caster) {
                    copiesToWorld.push_back((*caster)->placement.toWorld);
                }
                program->SetCopiesToWorld(copiesToWorld);
            } else {
                program->SetObjectToWorld(item.placement.toWorld);
            }
            CountDrawn(copy.geometry.Draw(item.part, item.indexCount, static_cast<int>(end - first)));
        }
        // Also passes over a group whose mesh is unsound.
        first = end;
    }
}

void GlGpu::DrawBatches(const Batches& batches, const Mat4& toWorld) {
    const Material& plain = *Assets::Load<Material>("interface");
    batchStream.Upload(batches);

    // Upload makes one run per batch in the same order, so a batch's index is also its run.
    for (size_t run = 0; run < batches.All().size(); ++run) {
        const BatchState& state = batches.All()[run].state;
        ClipTo(state.clip, toWorld);
        SetMasking(state.maskStep, state.maskDepth);

        const Look look{.material = state.material ? state.material.Get() : &plain,
                        .mainTexture = state.texture.Get(),
                        .isMask = state.maskStep != MaskStep::None};
        DrawRun(batchStream, run, look, toWorld);
    }
    // Without this, the last batch's clip and mask would also cut whatever is drawn next.
    LiftLimits();
}

void GlGpu::DrawRun(const GlGeometry& geometry, size_t run, const Look& look, const Mat4& toWorld, size_t indexCount) {
    GlProgram* const program = Wearing(look);
    if (program == nullptr) {
        return;
    }
    glFrontFace(IsMirrored(toWorld) ? GL_CCW : GL_CW);
    program->SetObjectToWorld(toWorld);
    CountDrawn(geometry.Draw(run, indexCount));
}

void GlGpu::CountDrawn(size_t indices) {
    ++drawCalls;
    // Counts on across passes, with copies included. Three draws of 10000 indices flush at 30000,
    // and the count restarts at 0, not at the 6000 left over.
    indicesSinceFlush += indices;
    if (indicesSinceFlush >= kIndicesPerFlush) {
        glFlush();
        indicesSinceFlush = 0;
    }
}

void GlGpu::ClipTo(const std::optional<Box2>& clip, const Mat4& toWorld) const {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) {
        return;
    }

    // Starts inside out, so that the first corner alone sets the box. A turned clip is cut by the
    // upright box around its corners.
    Box2 pixels{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2& corner : {clip->min, Vec2(clip->min.x, clip->max.y), clip->max, Vec2(clip->max.x, clip->min.y)}) {
        const Vec4 projected = pass.worldToClip * toWorld * Vec4(corner, 0, 1);
        // Goes from clip space to pixels: on a target 800 wide, x / w = -0.5 gives (-0.5 + 1) / 2
        // * 800 = 200.
        const Vec2 pixel = glm::round((Vec2(projected) / projected.w + 1.f) / 2.f * targetSize);
        pixels = pixels.Union({pixel, pixel});
    }

    pixels = pixels.Intersection({{}, targetSize});
    // The clip itself is tested too, because the corners of an inside-out one would still span an
    // ordinary box. glScissor rejects a negative size and would keep the former box.
    if (clip->IsEmpty() || pixels.IsEmpty()) {
        pixels = {};
    }
    glScissor(TruncateToInt(pixels.min.x), TruncateToInt(pixels.min.y), TruncateToInt(pixels.Width()),
              TruncateToInt(pixels.Height()));
}

GlProgram* GlGpu::Wearing(const Look& look) {
    // A null result is remembered as well, so draws in a row with a failing look do not try it
    // again.
    if (look != wornLook) {
        wornProgram = Wear(look);
        wornLook = look;
    }
    return wornProgram;
}

GlProgram* GlGpu::Wear(const Look& look) {
    const Shader* shader = look.material->shader.Get();
    if (shader == nullptr) {
        return nullptr;
    }

    const Shader::Variant variant = VariantFor(look);
    const auto [entry, isNew] = programs.try_emplace({shader->Id(), variant}, *shader, variant);
    hasCompiled |= isNew;
    GlProgram& program = entry->second;
    if (!program.Failure().empty()) {
        // A failed program stays in the map, so its error is logged once, while everything that
        // uses it is left out.
        if (isNew) {
            Console::Error("{}", program.Failure());
        }
        return nullptr;
    }

    const std::array<const ShaderValues*, 3> sources{look.material, &Graphics::Globals(), &pass.values};
    program.Use(sources, look.mainTexture, textures);
    SetSurface(*look.material, pass.usesDepth);
    return &program;
}

Shader::Variant GlGpu::VariantFor(const Look& look) const {
    const Material& material = *look.material;
    const Shader& shader = *material.shader;

    Shader::Variant variant = 0;
    // `std::as_const` gives all three addresses the same type, which a braced list in a range-for
    // needs.
    for (const auto* keywords :
         {&material.keywords, &std::as_const(Graphics::Globals()).keywords, &pass.values.keywords}) {
        for (const std::string& keyword : *keywords) {
            variant |= shader.BitOf(keyword);
        }
    }

    // Comes after the keywords are gathered, so that an item can refuse shadows that a global
    // keyword turns on. If shadows were bit 4, keywords 1 | 4 would become 1.
    if (!look.receivesShadows) {
        variant &= ~shader.BitOf(Shader::kShadows);
    }
    if (look.mainTexture != nullptr || material.TextureOf(Material::kMainTexture)) {
        variant |= shader.BitOf(Shader::kTextured);
    }
    return look.isMask ? variant | shader.BitOf(Shader::kMasking) : variant;
}

}  // namespace vt
