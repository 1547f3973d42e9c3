/*
 * Creates the shared texture on waking and points the listed cameras at it; a further call
 * replaces it to fit the screen's current shape.
 */
#include "rendering/screen/MainRenderTexture.h"

#include <utility>

#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/Screen.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace vt {

VT_CLASS(MainRenderTexture, Component, width, cameras);

void MainRenderTexture::SetRenderTextureResolution() const {
    // Multiplying first keeps the ratio in integer arithmetic: 1024 * 1080 / 1920 is 576, while
    // 1080 / 1920 alone would be 0.
    const int height = width * Screen::Height() / Screen::Width();
    Destroy(std::exchange(Texture, Assets::Create<RenderTexture>(width, height)));
    for (const Ref<Camera>& camera : cameras) {
        camera->target = Texture;
    }
    Console::Info("Setting render texture resolution: ({},{})", width, height);
}

const bool MainRenderTexture::forgotten = Engine::RestoreAtEnd(Texture);

}  // namespace vt
