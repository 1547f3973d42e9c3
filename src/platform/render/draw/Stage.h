#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/core/math/Box2.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Engine.h"

namespace vt {

class RenderTexture;

/// Everything that takes part in drawing, and the order of a frame. Other folders reach it through Graphics.
class Stage final : public System {
public:
    static Stage& Get() { return Engine::Use<Stage>(); }

    Quality quality;
    Lighting lighting;
    ShaderValues globals;
    std::vector<std::function<void(Camera&)>> cameraListeners;

    // The running ones, in the order in which they were enabled.
    std::vector<Drawable*> drawables;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Light>> lights;

    /// The pixels of a window of this size that show the screen.
    static Box2 ScreenPlaceIn(Vec2 windowSize);

    void Draw() override;
    void DrawToTexture(Camera& camera);
    Picture Screenshot();
    /// Brings the texture up to date and reads it. Needs a Window.
    Picture ReadBack(RenderTexture& texture);

    void RemoveCamera(Camera& camera);

private:
    /// What a picture that is needed only during a frame is for.
    enum class Use { Screen, Camera };

    struct Scratch {
        Use use;
        Ref<RenderTexture> texture;
        int lastFrame = 0;
    };

    void DrawTextureCameras();
    void StartTextureCameras();
    void DrawWindow(Vec2 windowSize);
    void DrawScreen(const RenderTexture* destination);
    void DrawCamera(Camera& camera, const RenderTexture* destination, float scale);
    void DrawOverlay(const RenderTexture* destination);

    RenderTexture& ScratchFor(Use use, Vec2 size);
    void DropIdleScratches();

    std::unordered_map<Ref<Camera>, Ref<RenderTexture>> startedTargets;
    std::vector<Scratch> scratches;
};

}  // namespace vt
