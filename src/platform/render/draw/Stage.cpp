#include "platform/render/draw/Stage.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/math/Scalar.h"
#include "platform/render/Screen.h"
#include "platform/render/draw/CameraView.h"
#include "platform/render/draw/Gpu.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

constexpr int kScratchIdleFrames = 120;
constexpr float kLeastRenderScale = 0.1f;
/// Overlays have no depth, but a tilted one must not be cut off.
constexpr float kOverlayDepthPixels = 10000;

}  // namespace

Box2 Stage::ScreenPlaceIn(Vec2 windowSize) {
    const Vec2 ratio = windowSize / Screen::Size();
    const Vec2 size = glm::round(Screen::Size() * std::min(ratio.x, ratio.y));
    return Box2::FromSize(glm::floor((windowSize - size) / 2.f), size);
}

void Stage::Draw() {
    Gpu* gpu = Gpu::Current();
    if (gpu == nullptr) {
        return;
    }

    gpu->drawCalls = 0;
    DropIdleScratches();
    gpu->Sweep();

    if (const std::optional<glm::ivec2> windowSize = gpu->WindowSize()) {
        DrawTextureCameras();
        DrawWindow(*windowSize);
    } else {
        StartTextureCameras();
    }
}

// The texture counts the drawing even with no Window, so that the game runs alike with one and without.
void Stage::DrawToTexture(Camera& camera) {
    if (!camera.target) {
        return;
    }
    camera.target->MarkDrawn();
    if (Graphics::CanDraw()) {
        DrawCamera(camera, camera.target.Get(), 1);
    }
}

Picture Stage::Screenshot() {
    Gpu* gpu = Gpu::Current();
    if (gpu == nullptr) {
        throw std::logic_error("A screenshot needs a Window");
    }

    gpu->drawCalls = 0;
    DrawTextureCameras();
    const RenderTexture& screen = ScratchFor(Use::Screen, Screen::Size());
    DrawScreen(&screen);

    // A display shows no transparency, whatever the cameras have left in that channel.
    Picture picture = gpu->Read(screen);
    for (size_t end = Picture::kBytesPerPixel; end <= picture.pixels.size(); end += Picture::kBytesPerPixel) {
        picture.pixels[end - 1] = UINT8_MAX;
    }
    return picture;
}

Picture Stage::ReadBack(RenderTexture& texture) {
    if (!Gpu::Current()->WindowSize()) {
        for (const Ref<Camera>& camera : Camera::All()) {
            if (camera->target.Get() == &texture) {
                DrawToTexture(*camera);
            }
        }
    }
    return Gpu::Current()->Read(texture);
}

void Stage::RemoveCamera(Camera& camera) {
    std::erase(cameras, Ref<Camera>(camera));
    startedTargets.erase(camera);
}

void Stage::DrawTextureCameras() {
    for (const Ref<Camera>& camera : Camera::All()) {
        DrawToTexture(*camera);
    }
}

// With nobody watching, a camera's later frames wait until a screenshot or a read-back asks for them. Its first is
// drawn now, because it may be the only one.
void Stage::StartTextureCameras() {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (std::exchange(startedTargets[camera], camera->target) != camera->target) {
            DrawToTexture(*camera);
        }
    }
}

void Stage::DrawWindow(Vec2 windowSize) {
    if (windowSize == Screen::Size()) {
        return DrawScreen(nullptr);
    }

    const RenderTexture& screen = ScratchFor(Use::Screen, Screen::Size());
    DrawScreen(&screen);
    Gpu::Current()->Begin({.clearColor = kBlack});
    Gpu::Current()->Copy(&screen, nullptr, ScreenPlaceIn(windowSize));
}

void Stage::DrawScreen(const RenderTexture* destination) {
    std::vector<Ref<Camera>> screenCameras = Camera::All();
    std::erase_if(screenCameras, [](const Ref<Camera>& camera) { return static_cast<bool>(camera->target); });

    if (screenCameras.empty() || !screenCameras.front()->WipesColor()) {
        Gpu::Current()->Begin({.target = destination, .clearColor = kBlack});
    }
    for (const Ref<Camera>& camera : screenCameras) {
        // A camera that draws over another's picture would blur that picture by scaling it.
        const float scale = camera->WipesColor() ? Clamp(quality.renderScale, kLeastRenderScale, 1) : 1;
        DrawCamera(*camera, destination, scale);
    }
    DrawOverlay(destination);
}

void Stage::DrawCamera(Camera& camera, const RenderTexture* destination, float scale) {
    for (size_t i = 0; i < cameraListeners.size(); ++i) {
        camera.Guard([&] { cameraListeners[i](camera); });
    }
    if (scale == 1 && !camera.effect) {
        return CameraView(*this, camera).DrawInto(destination);
    }

    Gpu& gpu = *Gpu::Current();
    RenderTexture& scratch = ScratchFor(Use::Camera, camera.PixelSize() * scale);
    // An effect that reads the picture pixel for pixel needs no blending of neighbours, which costs a software
    // renderer three reads more.
    scratch.filter = scale == 1 ? Texture::Filter::Nearest : Texture::Filter::Smooth;
    if (!camera.WipesColor()) {
        gpu.Begin({.target = &scratch});
        gpu.Copy(destination, &scratch, {{}, scratch.Size()});
    }
    CameraView(*this, camera).DrawInto(&scratch);

    if (camera.effect) {
        gpu.Begin({.target = destination, .usesDepth = false});
        gpu.Fill(*camera.effect, scratch);
    } else {
        // Copied before the pass begins, so that a software renderer draws the pass's clearing along with what comes
        // next, in place of a round of its own.
        gpu.Copy(&scratch, destination, {{}, camera.PixelSize()});
        gpu.Begin({.target = destination, .usesDepth = false});
    }
}

void Stage::DrawOverlay(const RenderTexture* destination) {
    const Vec2 size = Screen::Size();
    Pass pass{.target = destination, .clearsDepth = false, .usesDepth = false};
    pass.worldToClip = glm::ortho(0.f, size.x, 0.f, size.y, -kOverlayDepthPixels, kOverlayDepthPixels);

    DrawList list(nullptr, pass.worldToClip);
    for (Drawable* drawable : drawables) {
        drawable->DrawOverlay(list);
    }

    Gpu::Current()->Begin(std::move(pass));
    Gpu::Current()->Draw(list.Sorted());
}

RenderTexture& Stage::ScratchFor(Use use, Vec2 size) {
    const Vec2 pixels = glm::max(glm::round(size), 1.f);
    auto found = std::ranges::find_if(
        scratches, [&](const Scratch& scratch) { return scratch.use == use && scratch.texture->Size() == pixels; });
    if (found == scratches.end()) {
        found =
            scratches.insert(found, {use, Assets::Create<RenderTexture>(RoundToInt(pixels.x), RoundToInt(pixels.y))});
    }

    found->lastFrame = Time::Frame();
    return *found->texture;
}

void Stage::DropIdleScratches() {
    for (const Scratch& scratch : scratches) {
        if (Time::Frame() - scratch.lastFrame > kScratchIdleFrames) {
            DestroyNow(scratch.texture);
        }
    }
    std::erase_if(scratches, [](const Scratch& scratch) { return !scratch.texture; });
}

}  // namespace vt
