#pragma once

namespace vt {

// TODO(lobby): the diagnostics popup itself.
/// The diagnostics popup. Its switches clear parts of the race's display away, for filming.
class PopupDebugs {
public:
    static inline bool DrivingUIShown = true;
    static inline bool ControlsUIShown = true;
    static inline bool EmojiShown = true;
};

}  // namespace vt
