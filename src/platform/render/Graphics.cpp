#include "platform/render/Graphics.h"

#include "platform/render/draw/Gpu.h"
#include "platform/render/draw/Stage.h"

namespace vt {

bool Graphics::CanDraw() {
    return Gpu::Current() != nullptr;
}

Picture Graphics::Screenshot() {
    return Stage::Get().Screenshot();
}

int Graphics::DrawCalls() {
    return CanDraw() ? Gpu::Current()->drawCalls : 0;
}

Quality& Graphics::GetQuality() {
    return Stage::Get().quality;
}

Lighting& Graphics::GetLighting() {
    return Stage::Get().lighting;
}

ShaderValues& Graphics::Globals() {
    return Stage::Get().globals;
}

void Graphics::WhenCameraBegins(std::function<void(Camera&)> listener) {
    Stage::Get().cameraListeners.push_back(std::move(listener));
}

void Graphics::Add(Drawable& drawable) {
    Stage::Get().drawables.push_back(&drawable);
}

void Graphics::Remove(Drawable& drawable) {
    std::erase(Stage::Get().drawables, &drawable);
}

}  // namespace vt
