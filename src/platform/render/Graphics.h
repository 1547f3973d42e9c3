#pragma once

#include <functional>
#include <span>

#include "platform/render/Picture.h"
#include "platform/render/material/ShaderValues.h"
#include "platform/render/scene/Lighting.h"
#include "platform/scene/Ref.h"

namespace vt {

class Camera;
class Drawable;
class Mesh;

/// What a device can afford.
struct Quality {
    bool shadows = true;
    float shadowDistance = 200;  ///< from the camera, in scene units
    float renderScale = 1;       ///< of cameras that draw to the screen; overlays keep every pixel
    /// The samples a pixel that a texture made for this quality asks for (RenderTexture::antiAliasing). The screen is
    /// drawn with one, which a software renderer could not afford twice over.
    int antiAliasing = 4;
};

/// Draws each frame: cameras with a target texture, then those of the screen, then the overlays.
/// All of its state lives on the CPU, so everything but Screenshot can be used with no Window.
class Graphics {
public:
    /// Whether a Window is open.
    static bool CanDraw();

    /// Draws the screen as it is now. Throws with no Window.
    static Picture Screenshot();

    /// Copies meshes to the device at once where a Window is open, so that those that leave their vertices to the
    /// device hold them only there from now on, and gives the memory that they no longer need back to the system.
    /// Otherwise each is copied when it is first drawn.
    static void Prepare(std::span<const Ref<Mesh>> meshes);

    /// The draw calls of the last frame, or of the last screenshot.
    static int DrawCalls();

    static Quality& GetQuality();
    static Lighting& GetLighting();
    /// Values and keywords for every shader. A material's own value wins.
    static ShaderValues& Globals();

    /// The listener is called before each camera draws, as long as the engine lives. It may change lighting and
    /// globals.
    static void WhenCameraBegins(std::function<void(Camera&)> listener);

    /// A component adds itself when it is enabled, and removes itself when it is disabled.
    static void Add(Drawable& drawable);
    static void Remove(Drawable& drawable);
};

}  // namespace vt
