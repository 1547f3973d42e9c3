#pragma once

namespace vt {

class Host;
class Window;

/// Hands the window's waiting events to the phone: the mouse is the finger, minimising pauses, and closing quits.
/// While the app is paused it sleeps until there is one.
void PumpWindowEvents(const Window& window, Host& host);

}  // namespace vt
