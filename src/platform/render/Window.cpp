#include "platform/render/Window.h"

#include <optional>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/render/Screen.h"
#include "platform/render/draw/Stage.h"
#include "platform/render/gl/GlGpu.h"

namespace vt {
namespace {

constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

[[noreturn]] void ThrowNoGraphics(std::string_view reason) {
    throw std::runtime_error(
        fmt::format("Velotrax needs a display with OpenGL ES 3.0 and could not open one ({}).", reason));
}

template <class Handle>
Handle* Checked(Handle* handle) {
    if (handle == nullptr) {
        ThrowNoGraphics(SDL_GetError());
    }
    return handle;
}

/// SDL's video, for as long as this lives.
class Video {
public:
    explicit Video(Window::Kind kind) {
        if (kind == Window::Kind::Offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody reads the events of such a window, so an interrupt must not be turned into one.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else {
            // A phone has no tap that only brings the app forward, so every press is a touch. Left to itself, SDL
            // drops a press that it reads together with the window's gaining the focus, and one slow frame does that.
            SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
            if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
                // Wayland cannot be there, and its library would print a complaint of its own on being tried.
                SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
            }
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ThrowNoGraphics(SDL_GetError());
        }
    }

    ~Video() { SDL_Quit(); }

    /// With no display SDL falls back on a driver whose windows nobody can see.
    static bool IsBlindFallback() {
        return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" &&
               SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
    }
};

SDL_Window* OpenWindow(const Window::Options& options) {
    if (Video::IsBlindFallback()) {
        ThrowNoGraphics("there is no display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    return Checked(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
}

}  // namespace

struct Window::Parts {
    explicit Parts(const Options& options)
        : video(options.kind),
          window(OpenWindow(options), SDL_DestroyWindow),
          context(Checked(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext),
          gpu([this, kind = options.kind] {
              return kind == Kind::Visible ? std::optional(PixelSize()) : std::nullopt;
          }) {}

    glm::ivec2 PixelSize() const {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    GlGpu gpu;
};

Window::Window(const Options& options) : parts(std::make_unique<Parts>(options)) {
    Screen::SetSize(options.width, options.height);
    // Frames are drawn from now on, even while there is nothing in them.
    Stage::Get();
}

Window::~Window() = default;

void Window::Present() {
    SDL_GL_SwapWindow(parts->window.get());
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    glm::ivec2 size;
    SDL_GetWindowSize(parts->window.get(), &size.x, &size.y);

    const Box2 place = Stage::ScreenPlaceIn(size);
    return (Vec2(windowPoint.x, size.y - windowPoint.y) - place.min) / place.Size() * Screen::Size();
}

}  // namespace vt
