/*
 * Drains SDL's event queue and turns its events into calls on Input, Host, the current Device or
 * the game itself. Handle sorts them by type and drops those it has no case for. Mouse positions
 * go through Window::ToScreen before Input gets them. Quitting only sets a flag, which the main
 * loop tests before its next frame.
 */
#include "desktop/WindowEvents.h"

#include <map>

#include <SDL.h>

#include "desktop/Host.h"
#include "desktop/phone/NativeMessages.h"
#include "platform/input/Input.h"
#include "platform/render/Window.h"

namespace vt {
namespace {

// Looked up by SDL's key symbol, which follows the keyboard layout and not the key's place. Both
// Enter keys share one Key, so letting go of either releases it.
const std::map<SDL_Keycode, Key> kKeys{
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_c, Key::C},
    {SDLK_g, Key::G},
    {SDLK_r, Key::R},
    {SDLK_TAB, Key::Tab},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_v, Key::V},
    {SDLK_1, Key::Digit1},
    {SDLK_2, Key::Digit2},
    {SDLK_3, Key::Digit3},
    {SDLK_4, Key::Digit4},
};

void HandleKey(const SDL_KeyboardEvent& event) {
    const auto key = kKeys.find(event.keysym.sym);
    if (key == kKeys.end()) {
        return;
    }

    // SDL repeats key-down events while a key is held, and the repeats are passed on as further
    // presses.
    if (event.state == SDL_PRESSED) {
        Input::PressKey(key->second);
    } else {
        Input::ReleaseKey(key->second);
    }
}

void HandleButton(const SDL_MouseButtonEvent& event, const Window& window) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }

    if (event.state == SDL_PRESSED) {
        Input::PressFinger(window.ToScreen({event.x, event.y}));
    } else {
        Input::LiftFinger();
    }
}

void HandleWheel(const SDL_MouseWheelEvent& event, const Window& window) {
    glm::ivec2 mouse;
    SDL_GetMouseState(&mouse.x, &mouse.y);
    Input::TurnWheel(event.preciseY, window.ToScreen(mouse));
}

// Minimising or restoring can bring several of these events, so the host may be told the same
// value twice.
void HandleWindow(const SDL_WindowEvent& event, Host& host) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return host.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return host.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Input is interrupted without a pause, since the release of a held key may now go to
            // another window.
            return Input::Interrupt();
    }
}

void Handle(const SDL_Event& event, const Window& window, Host& host) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleButton(event.button, window);
        case SDL_MOUSEMOTION:
            // Sent whether or not the button is down.
            return Input::MoveFinger(window.ToScreen({event.motion.x, event.motion.y}));
        case SDL_MOUSEWHEEL:
            return HandleWheel(event.wheel, window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return Input::TypeText(event.text.text);
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window, host);
        case SDL_APP_LOWMEMORY:
            SendToGame("OnReceivedMemoryWarning");
            return;
        case SDL_QUIT:
            Device::Current().wantsToQuit = true;
            return;
    }
}

}  // namespace

void PumpWindowEvents(const Window& window, Host& host) {
    if (host.IsPaused()) {
        // With a null argument SDL waits but leaves the event in the queue, so the loop below
        // still handles it.
        SDL_WaitEvent(nullptr);
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event, window, host);
    }
}

}  // namespace vt
