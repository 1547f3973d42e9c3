/*
 * Passes calls on to the Stage, which holds the drawables, listeners and settings, and to the
 * current Gpu, which is null while nothing can be drawn. Prepare and DrawCalls then do nothing or
 * give 0.
 */
#include "platform/render/Graphics.h"

#include <malloc.h>

#include "platform/render/draw/Gpu.h"
#include "platform/render/draw/Stage.h"
#include "platform/render/mesh/Mesh.h"

namespace vt {

bool Graphics::CanDraw() {
    return Gpu::Current() != nullptr;
}

Picture Graphics::Screenshot() {
    return Stage::Get().Screenshot();
}

void Graphics::Prepare(std::span<const Ref<Mesh>> meshes) {
    Gpu* gpu = Gpu::Current();
    if (gpu == nullptr) {
        return;
    }

    for (const Ref<Mesh>& mesh : meshes) {
        gpu->Prepare(*mesh);
    }
    // The vertices were many small blocks among others, which the heap keeps for itself unless asked.
    malloc_trim(0);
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

// The stage keeps the bare address, so a drawable has to be removed before it is destroyed. Adding
// it twice would list it twice, while Remove takes out every entry.
void Graphics::Add(Drawable& drawable) {
    Stage::Get().drawables.push_back(&drawable);
}

void Graphics::Remove(Drawable& drawable) {
    std::erase(Stage::Get().drawables, &drawable);
}

}  // namespace vt
